#pragma once
// The soak mode: the session plays by itself at a steady rate, walking the yard
// and the crypt, fighting, chatting and opening the popups, so a client can be
// left running against realistic traffic for an hour. Pure timing logic; the
// session runs the commands it hands out.

#include <cstdint>

constexpr int practice_soak_max_rate = 1000;   // commands per second at most

class practice_soak_driver
{
public:
  // rate: commands per second (0: off).
  explicit practice_soak_driver(int rate);

  // The next command when one is due at now_us, else null. A late caller gets at
  // most max_catch_up commands at once, never the whole backlog.
  const char* due(int64_t now_us);
  // When the next command is due (0 while off or before the first call).
  int64_t next_us() const { return next_us_; }
  int commands_given() const { return given_; }

  static constexpr int max_catch_up = 4;
  // The commands in the order played, over and over.
  static const char* const script[];
  static const int script_length;

private:
  int64_t gap_us_ = 0;
  int64_t next_us_ = 0;
  int position_ = 0;
  int given_ = 0;
};
