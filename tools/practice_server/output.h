#pragma once
// Bounded queue of bytes waiting to be sent to one player. Appends are all or
// nothing, so a tag or an escape sequence is never cut in half.

// Room every player's output keeps for the answer to their own next line: what
// others say, the flood and the fight's steps are held back or dropped before it.
constexpr int practice_reply_reserve = 20000;

class practice_output
{
public:
  static constexpr int capacity = 65536;

  practice_output() = default;
  practice_output(const practice_output&) = delete;
  practice_output& operator=(const practice_output&) = delete;

  // Appends count bytes; 1 on success, 0 (nothing appended) when they do not fit.
  int append(const char* bytes, int count);
  // Appends a NUL-terminated text; 1 on success, 0 when it does not fit.
  int append(const char* text);
  // Drops the first count bytes (they were sent); the rest moves to the front.
  void consume(int count);
  void clear() { length_ = 0; }
  int room() const { return capacity - length_; }
  int length() const { return length_; }
  const char* data() const { return bytes_; }

private:
  char bytes_[capacity];
  int length_ = 0;
};
