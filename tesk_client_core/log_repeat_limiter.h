#pragma once
// Bounds how often one kind of log message is written: a few of each kind per
// window, the rest counted and reported as one summary line once the window ends.
// Pure logic driven by the caller's clock, so that tests can drive it.

#include <cstdint>

class tesk_log_repeat_limiter
{
public:
  static constexpr int slots = 32;                   // kinds tracked at once
  static constexpr int allowance = 20;               // messages of one kind written per window
  static constexpr int64_t window_us = 1000000;      // one second
  static constexpr int label_capacity = 96;          // bytes of a kind's description kept

  // A summary line for kind label: count messages were left out.
  typedef void (*report_function)(const char* label, int count);

  // 1 when a message of kind key (described by label) may be written at now_us;
  // otherwise it is counted for the summary. Ended windows are summarised first.
  int admit(uintptr_t key, const char* label, int64_t now_us, report_function report);
  // Summarises every kind whose window ended by now_us with messages left out.
  void flush(int64_t now_us, report_function report);
  // Forgets every kind without summarising (a new log file starts afresh).
  void reset();

private:
  struct slot
  {
    uintptr_t key;
    int64_t window_start;
    int written;
    int left_out;
    char label[label_capacity];
  };

  void summarise(slot& s, report_function report);

  slot slots_[slots] = {};
  int64_t next_flush_ = 0;    // no window ends before this time
};
