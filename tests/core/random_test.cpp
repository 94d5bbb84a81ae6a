#include "tesk_core/random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<uint32_t> draws(Random& r, int count)
{
  std::vector<uint32_t> out;
  for (int i = 0; i < count; i++)
    out.push_back(r.rnd());
  return out;
}

}  // namespace

TEST(Random, FirstValueFromTheDefaultState)
{
  Random r;
  uint64_t expected = 123456789ull * 809430660ull + 362436ull;
  EXPECT_EQ((uint32_t)expected, r.rnd());
  // The second step uses the second word and the carry left by the first.
  uint64_t second = 0x36DBBB70ull * 809430660ull + (expected >> 32);
  EXPECT_EQ((uint32_t)second, r.rnd());
}

TEST(Random, InitRestoresTheDefaultState)
{
  Random fresh;
  Random used;
  draws(used, 20);
  used.init();
  EXPECT_EQ(draws(fresh, 20), draws(used, 20));
}

TEST(Random, SeedIsDeterministicAndResetReplays)
{
  Random a;
  Random b;
  a.seed(5);
  b.seed(5);
  std::vector<uint32_t> first = draws(a, 30);
  EXPECT_EQ(first, draws(b, 30));
  draws(a, 7);
  a.reset();
  EXPECT_EQ(first, draws(a, 30));

  Random c;
  c.seed(6);
  EXPECT_NE(first, draws(c, 30));
  Random plain;
  EXPECT_NE(first, draws(plain, 30));
}

TEST(Random, SeedArgumentsAreStirredInOrder)
{
  Random ab, ba, abc;
  ab.seed(1, 2);
  ba.seed(2, 1);
  abc.seed(1, 2, 3);
  std::vector<uint32_t> first = draws(ab, 10);
  EXPECT_NE(first, draws(ba, 10));
  EXPECT_NE(first, draws(abc, 10));

  Random by_hand;
  by_hand.stir(1);
  by_hand.stir(2);
  ab.reset();
  EXPECT_EQ(draws(by_hand, 10), draws(ab, 10));
}

TEST(Random, RangesStayInsideTheirBounds)
{
  const uint32_t limits[] = {1, 2, 3, 10000, 10001, 1000000, 4294967295u};
  Random r;
  r.seed(99);
  for (uint32_t n : limits) {
    SCOPED_TRACE(n);
    for (int i = 0; i < 2000; i++) {
      uint32_t v = r.rnd(n);
      EXPECT_GE(v, 1u);
      EXPECT_LE(v, n);
      double f = r.frnd();
      EXPECT_GE(f, 0.0);
      EXPECT_LT(f, 1.0);
    }
  }
  for (int i = 0; i < 100; i++) {
    EXPECT_EQ(1u, r.rnd(1));
    EXPECT_EQ(0u, xrand(1));
    float f = frand();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
}

TEST(Random, RndUsesTheHighHalfAndXrandTheLowHalf)
{
  const uint32_t limits[] = {6, 100, 10000};
  for (uint32_t n : limits) {
    SCOPED_TRACE(n);
    Random r;
    Random twin;
    xrand_test_reset();
    for (int i = 0; i < 50; i++) {
      uint32_t raw = twin.rnd();
      EXPECT_EQ((uint32_t)((uint64_t)n * (raw >> 16) / 65536) + 1, r.rnd(n));
      EXPECT_EQ((uint32_t)(((uint64_t)(raw & 0xFFFF) * n) >> 16), xrand(n));
    }
  }
}

TEST(Random, LargeRangesTakeTwoSteps)
{
  Random r;
  Random twin;
  r.rnd(10001);
  twin.rnd();
  twin.rnd();
  EXPECT_EQ(twin.rnd(), r.rnd());
}

TEST(Random, SystemGeneratorResetsAndStirs)
{
  xrand_test_reset();
  Random fresh;
  EXPECT_EQ(fresh.rnd(), xrand());
  xrand_test_reset();
  xrand_stir(12345);
  Random stirred;
  stirred.stir(12345);
  EXPECT_EQ(stirred.rnd(), xrand());
  xrand_test_reset();
  xrand_initialize();
  Random plain;
  EXPECT_NE(plain.rnd(), xrand());
}
