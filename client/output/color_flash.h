#pragma once
// Background colour flashes asked for by the server: each flash fades from a start
// colour through a list of colours, a given number of frames each. Several flashes
// combine channel by channel by the brightest value.

#include "tesk_video/color.h"

#include <deque>
#include <vector>

// The colour written as six hex digits at the start of word (RRGGBB); black, with a log
// line at debug level 2, when the word is shorter or not hex.
tesk_color GetColorFromHexString(const char* word);

class tesk_color_flash_list
{
public:
  static constexpr int max_flashes = 32;        // older flashes are dropped beyond this
  static constexpr int max_segments = 256;      // further colour pairs of one request are ignored
  static constexpr int max_duration = 100000;   // frames of one segment, larger values are cut

  // Starts a flash from "start colour duration [colour duration]...". Durations below 1
  // count as 1. Returns the frames the flash needs, or 0 when the request was refused.
  int parse(const char* args);
  // One frame: the combined colour of the running flashes (base when none was evaluated),
  // then every evaluated flash steps on.
  tesk_color evaluate(const tesk_color& base);
  int running() const { return flashes_.empty() ? 0 : 1; }
  int count() const { return (int)flashes_.size(); }
  void clear() { flashes_.clear(); }

private:
  struct segment
  {
    tesk_color target;
    int duration;
  };
  struct flash
  {
    tesk_color current;
    int elapsed = 0;
    std::deque<segment> segments;
  };

  std::deque<flash> flashes_;                   // newest first
};
