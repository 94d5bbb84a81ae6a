#include "tools/practice_server/soak.h"

// A round of the practice grounds: into the crypt and back with a fight on the
// way, words on every channel, the popups, the training dummy, and a few walks
// into walls.
const char* const practice_soak_driver::script[] = {
  "look",        "east",          "north",        "say Anyone up for a fight?", "score",
  "east",        "south",         "kill",         "gtell Skeleton down.",       "west",
  "inventory",   "northwest",     "who",          "north",                      "west",
  "south",       "kill dummy",    "say Take that, dummy!", "look",              "help",
  "north",       "'Back to the yard.", "southwest", "recall",
};
const int practice_soak_driver::script_length = sizeof script / sizeof script[0];

practice_soak_driver::practice_soak_driver(int rate)
{
  if (rate > practice_soak_max_rate)
    rate = practice_soak_max_rate;
  gap_us_ = rate > 0 ? 1000000 / rate : 0;
}

const char* practice_soak_driver::due(int64_t now_us)
{
  if (gap_us_ == 0)
    return nullptr;
  if (next_us_ == 0)
    next_us_ = now_us + gap_us_;
  if (now_us < next_us_)
    return nullptr;
  // Far behind (the server was stalled): the backlog beyond a few commands is dropped.
  const int64_t oldest_kept = now_us - (int64_t)(max_catch_up - 1) * gap_us_;
  if (next_us_ < oldest_kept)
    next_us_ = oldest_kept;
  next_us_ += gap_us_;
  const char* command = script[position_];
  position_ = (position_ + 1) % script_length;
  given_++;
  return command;
}
