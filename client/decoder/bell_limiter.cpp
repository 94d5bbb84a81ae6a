#include "client/decoder/bell_limiter.h"

int tesk_bell_limiter::admit(int64_t now_us)
{
  if (last_ring_us_ != INT64_MIN && now_us - last_ring_us_ < min_interval_us)
    return 0;
  last_ring_us_ = now_us;
  return 1;
}
