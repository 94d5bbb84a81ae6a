#pragma once
// Splits a byte stream into text lines ended by CR, LF, CR LF or LF CR. A lone
// CR or LF completes its line only when the next byte shows it is not a pair.

constexpr int tesk_http_max_line_length = 5999;

class tesk_http_line_reader
{
public:
  // Consumes bytes until a line is complete; *used gets the bytes taken (it may be
  // 0 when a pending terminator is settled by a byte that belongs to what follows).
  // 1 when line() holds a complete line, 0 when more bytes are needed.
  int feed(const char* data, int length, int* used);
  const char* line() const { return line_; }
  int length() const { return length_; }
  // The line was longer than tesk_http_max_line_length; its tail was dropped.
  int overflowed() const { return overflow_; }
  void clear();

private:
  char line_[tesk_http_max_line_length + 1] = {0};
  int length_ = 0;
  int overflow_ = 0;
  int done_ = 0;                 // the last feed returned a complete line
  char previous_char_ = 0;       // a terminator waiting for its possible partner
};
