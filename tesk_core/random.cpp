#include "tesk_core/random.h"

#include <cstring>
#include <ctime>

namespace {

constexpr uint32_t default_q[Random::lag] = {0x075BCD15u, 0x36DBBB70u, 0xE036180Fu, 0x863B2622u,
                                             0x57F36F19u, 0x8B808DA4u, 0x5F697CB3u, 0x49F49A76u};
constexpr uint32_t default_carry = 362436u;
constexpr uint64_t multiplier = 809430660u;
constexpr uint32_t lcg_multiplier = 1664525u;
constexpr uint32_t lcg_increment = 1013904223u;
// Above this range rnd(n) takes a second step: 16 bits cannot cover it evenly.
constexpr uint32_t small_range = 10000u;

}  // namespace

Random system_random_generator;

void Random::init()
{
  memcpy(q_, default_q, sizeof q_);
  carry_ = default_carry;
  index_ = 0;
  save();
}

void Random::save()
{
  memcpy(saved_q_, q_, sizeof q_);
  saved_carry_ = carry_;
  saved_index_ = index_;
}

void Random::reset()
{
  memcpy(q_, saved_q_, sizeof q_);
  carry_ = saved_carry_;
  index_ = saved_index_;
}

void Random::seed(uint32_t a)
{
  init();
  stir(a);
  save();
}

void Random::seed(uint32_t a, uint32_t b)
{
  init();
  stir(a);
  stir(b);
  save();
}

void Random::seed(uint32_t a, uint32_t b, uint32_t c)
{
  init();
  stir(a);
  stir(b);
  stir(c);
  save();
}

void Random::stir(uint32_t v)
{
  // Word k takes the (k + 1)-th value of the expansion: the first goes into word 0.
  uint32_t x = v * lcg_multiplier + lcg_increment;
  for (int k = 0; k < lag; k++) {
    q_[k] ^= x;
    x = x * lcg_multiplier + lcg_increment;
  }
  for (int k = 0; k < lag; k++)
    iterate();
}

uint32_t Random::iterate()
{
  uint64_t t = (uint64_t)q_[index_] * multiplier + carry_;
  carry_ = (uint32_t)(t >> 32);
  q_[index_] = (uint32_t)t;
  uint32_t result = q_[index_];
  index_ = (index_ + 1) & (lag - 1);
  return result;
}

uint32_t Random::rnd(uint32_t n)
{
  uint32_t h = iterate() >> 16;
  if (n <= small_range)
    return (uint32_t)(((uint64_t)n * h) / 65536u) + 1;
  uint32_t w = iterate();
  return (uint32_t)((double)n * (double)(h ^ w) / 4294967296.0) + 1;
}

double Random::frnd()
{
  return (double)(iterate() >> 1) * (1.0 / 2147483648.0);
}

uint32_t xrand()
{
  return system_random_generator.iterate();
}

uint32_t xrand(uint32_t n)
{
  uint64_t low = system_random_generator.iterate() & 0xFFFFu;
  return (uint32_t)((low * n) >> 16);
}

float frand()
{
  float value = (float)system_random_generator.frnd();
  // Rounding to float can reach 1.0; keep the promised half-open range.
  return value < 1.0f ? value : 0.99999994f;
}

void xrand_stir(uint32_t v)
{
  system_random_generator.stir(v);
}

void xrand_initialize()
{
  system_random_generator.stir((uint32_t)time(nullptr));
}

void xrand_test_reset()
{
  system_random_generator.init();
}
