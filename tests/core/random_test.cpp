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

// Stirring by v: x1 = v * 1664525 + 1013904223 and each next x from the one before
// (32-bit wrap-around); word k takes x(k+1), so x1 goes into word 0, then eight steps.
// The expansions below were worked out by hand (from 0 the expansion is the well-known
// 1013904223, 1196435762, ...), and the three draws after the stir from them.
TEST(Random, StirMixesTheExpansionFromItsFirstValue)
{
  struct row
  {
    uint32_t v;
    uint32_t x[Random::lag];
    uint32_t draws[3];
  } rows[] = {
    {0,
     {0x3c6ef35f, 0x47502932, 0xd1ccf6e9, 0xaaf95334, 0x6252e503, 0x9f2ec686, 0x57fe6c2d, 0xa3d95fa8},
     {0x8da64c0e, 0x305a536d, 0x44a0511b}},
    {1,
     {0x3c88596c, 0x5e8885db, 0x8116017e, 0xb4733ac5, 0x0cf06d60, 0x5e98c13f, 0xc656dd92, 0x8e625fc9},
     {0xed26ea2c, 0xd35291fd, 0xd62b0d6a}},
    {12345,
     {0x05391c44, 0x043c7ad3, 0x8b0c4216, 0xa289127d, 0xe8f7b1b8, 0x1cca49b7, 0x7ef29baa, 0x8c609701},
     {0xdb199697, 0x46789749, 0x59819f9f}},
  };
  const uint32_t defaults[Random::lag] = {0x075BCD15, 0x36DBBB70, 0xE036180F, 0x863B2622,
                                          0x57F36F19, 0x8B808DA4, 0x5F697CB3, 0x49F49A76};
  for (const row& r : rows) {
    // The same arithmetic written out: xor the expansion in, then eight plain steps.
    uint32_t q[Random::lag];
    uint32_t carry = 362436;
    for (int k = 0; k < Random::lag; k++)
      q[k] = defaults[k] ^ r.x[k];
    for (int k = 0; k < Random::lag; k++) {
      uint64_t t = (uint64_t)q[k] * 809430660u + carry;
      carry = (uint32_t)(t >> 32);
      q[k] = (uint32_t)t;
    }
    uint32_t next = (uint32_t)((uint64_t)q[0] * 809430660u + carry);
    EXPECT_EQ(r.draws[0], next) << "v " << r.v;

    Random stirred;
    stirred.stir(r.v);
    for (uint32_t expected : r.draws)
      EXPECT_EQ(expected, stirred.rnd()) << "v " << r.v;
  }
}
