#pragma once
// The flood: after log-in, a seeded stream of coloured game text of a chosen size,
// sent as fast as the client takes it, for measuring the client end to end. Lines of
// about 80 characters in six colours (one-value colour sequences), a status tag every
// ~20 lines and now and then a literal ";" (doubled on the wire). It ends with the line
// practice_flood_end_line.

#include <cstdint>

class practice_output;

constexpr const char* practice_flood_end_line = "End of the flood.";
constexpr int64_t practice_flood_max_bytes = 2000000000;

class practice_flood
{
public:
  static constexpr int line_chars = 80;
  static constexpr int colours_per_line = 6;
  static constexpr int tag_every_lines = 20;       // on average
  static constexpr int max_piece_bytes = 512;      // wire bytes of one line and its tag

  // Starts a flood of bytes (clamped to practice_flood_max_bytes; 0: none) with the
  // stream seed gives (0 counts as 1).
  void start(int64_t bytes, uint32_t seed);
  int running() const { return remaining_ > 0 || !ended_; }
  // Appends whole lines while out keeps reserve bytes free; 1 when something was added.
  int fill(practice_output& out, int reserve);
  int64_t lines() const { return lines_; }
  int64_t bytes() const { return sent_; }

private:
  uint32_t next();
  int below(int n) { return (int)(next() % (uint32_t)n); }
  int append_line(practice_output& out);

  uint32_t state_ = 1;
  int64_t remaining_ = 0;
  int64_t sent_ = 0;
  int64_t lines_ = 0;
  int until_tag_ = 0;
  int ended_ = 1;
};
