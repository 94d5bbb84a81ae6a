#pragma once
// Clocks and sleeping. Wall-clock time is for stamps; intervals (ping times,
// time limits) use the monotonic clock so a clock change cannot distort them.

#include <cstdint>

// Seconds * 1000000 + microseconds of the wall clock; 0 if the clock fails.
int64_t tesk_gettimeofday_useconds();
// Microseconds of a clock that never goes backwards; for measuring intervals.
int64_t tesk_monotonic_useconds();
// Sleeps ms milliseconds (nothing for ms <= 0).
void tesk_sleep_ms(int ms);
