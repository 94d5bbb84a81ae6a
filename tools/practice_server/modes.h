#pragma once
// What the server plays besides the plain game, as the command line chose: the
// benchmark's flood, the hostile period and the soak. Handed to the world, which
// every session asks; all off by default.

#include <cstdint>

struct practice_modes
{
  int64_t flood_bytes = 0;      // after log-in each session is flooded with this many bytes (0: none)
  uint32_t flood_seed = 1;      // which stream the flood sends
  int hostile_seconds = 0;      // how long sessions get malformed streams (0: never)
  uint32_t hostile_seed = 1;    // fixes the hostile streams
  int soak_rate = 0;            // commands a second each logged-in session plays by itself (0: none)
};
