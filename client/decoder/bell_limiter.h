#pragma once
// Spaces out the bell: a stream of BEL bytes rings it a few times a second at most,
// not once per byte. Pure logic on the caller's clock.

#include <cstdint>

class tesk_bell_limiter
{
public:
  static constexpr int64_t min_interval_us = 250000;   // at most four rings a second

  // 1 when the bell may ring at now_us (and it is then counted as rung).
  int admit(int64_t now_us);

private:
  int64_t last_ring_us_ = INT64_MIN;
};
