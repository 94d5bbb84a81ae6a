#pragma once
// Pseudo-random numbers: a lag-8 multiply-with-carry generator with a fixed
// default state, seeding by integers, and helpers for ranges and floats.

#include <cstdint>

class Random
{
public:
  static constexpr int lag = 8;   // words in the state

  Random() { init(); }

  // Back to the fixed default state, live and saved alike.
  void init();
  // Replays from the state saved by the last seed (or the default state).
  void reset();
  // Default state stirred by each value in order; the result is saved for reset().
  void seed(uint32_t a);
  void seed(uint32_t a, uint32_t b);
  void seed(uint32_t a, uint32_t b, uint32_t c);
  // Mixes v into the live state.
  void stir(uint32_t v);
  // One step of the generator; returns the new word.
  uint32_t iterate();
  uint32_t rnd() { return iterate(); }
  // 1..n.
  uint32_t rnd(uint32_t n);
  // [0, 1).
  double frnd();

private:
  void save();

  int index_;
  int saved_index_;
  uint32_t saved_q_[lag];
  uint32_t q_[lag];
  uint32_t saved_carry_;
  uint32_t carry_;
};

// The process-wide generator behind the free functions below.
extern Random system_random_generator;

uint32_t xrand();
// 0..n-1 (0 for n 0).
uint32_t xrand(uint32_t n);
// [0, 1).
float frand();
void xrand_stir(uint32_t v);
// Stirs the process-wide generator with the current time; called once at start-up.
void xrand_initialize();
// Puts the process-wide generator back into its default state.
void xrand_test_reset();
