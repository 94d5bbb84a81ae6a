#include "tesk_client_core/log_repeat_limiter.h"

#include <cstdio>

void tesk_log_repeat_limiter::summarise(slot& s, report_function report)
{
  if (s.left_out > 0 && report)
    report(s.label, s.left_out);
  s.left_out = 0;
}

void tesk_log_repeat_limiter::flush(int64_t now_us, report_function report)
{
  if (now_us < next_flush_)
    return;
  int64_t earliest_end = INT64_MAX;
  for (slot& s : slots_) {
    if (!s.key)
      continue;
    int64_t end = s.window_start + window_us;
    if (now_us >= end) {
      summarise(s, report);
      s.key = 0;
    } else if (end < earliest_end) {
      earliest_end = end;
    }
  }
  next_flush_ = earliest_end;
}

int tesk_log_repeat_limiter::admit(uintptr_t key, const char* label, int64_t now_us,
                                   report_function report)
{
  flush(now_us, report);
  slot* found = nullptr;
  slot* oldest = &slots_[0];
  for (slot& s : slots_) {
    if (s.key == key) {
      found = &s;
      break;
    }
    if (!s.key || (oldest->key && s.window_start < oldest->window_start))
      oldest = &s;
  }
  if (!found) {
    // Every slot busy: the kind seen longest ago gives its place, with its summary.
    found = oldest;
    if (found->key)
      summarise(*found, report);
    found->key = key;
    found->window_start = now_us;
    found->written = 0;
    found->left_out = 0;
    snprintf(found->label, sizeof found->label, "%s", label ? label : "");
    if (now_us + window_us < next_flush_)
      next_flush_ = now_us + window_us;
  }
  if (found->written < allowance) {
    found->written++;
    return 1;
  }
  found->left_out++;
  return 0;
}

void tesk_log_repeat_limiter::reset()
{
  for (slot& s : slots_)
    s = slot{};
  next_flush_ = 0;
}
