#include "client/decoder/bell_limiter.h"

#include <gtest/gtest.h>

// A flood of BEL bytes rings a few times a second, not once per byte.
TEST(BellLimiter, RingsAtMostOncePerInterval)
{
  tesk_bell_limiter bell;
  const int64_t start = 1000000;
  int rung = 0;
  // Ten thousand bells within one second.
  for (int i = 0; i < 10000; i++)
    rung += bell.admit(start + i * 100);
  EXPECT_EQ(4, rung);
  EXPECT_EQ(1, bell.admit(start + 2000000));
  EXPECT_EQ(0, bell.admit(start + 2000000 + tesk_bell_limiter::min_interval_us - 1));
  EXPECT_EQ(1, bell.admit(start + 2000000 + tesk_bell_limiter::min_interval_us));
}

TEST(BellLimiter, FirstBellRingsWhateverTheClock)
{
  for (int64_t now : {(int64_t)0, (int64_t)-5, INT64_MAX}) {
    tesk_bell_limiter bell;
    EXPECT_EQ(1, bell.admit(now)) << now;
  }
}
