#include "support/poll_until.h"

#include "tesk_core/tesk_time.h"

#include <cstdint>

bool poll_until(const std::function<void()>& tick, const std::function<bool()>& done, int limit_ms,
                int pause_ms)
{
  int64_t deadline = tesk_monotonic_useconds() + (int64_t)limit_ms * 1000;
  while (!done()) {
    if (tesk_monotonic_useconds() > deadline)
      return false;
    tick();
    tesk_sleep_ms(pause_ms);
  }
  return true;
}
