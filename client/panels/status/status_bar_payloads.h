#pragma once
// The status bar's tag payloads, "skystate" and "icons", and its ping average:
// bytes in, plain values out, no window.

#include "client/panels/status/sky_drawing.h"

constexpr int tesk_icon_count = 5;              // not wielding, asleep, three spells
constexpr int tesk_time_text_capacity = 6000;   // at most 5999 characters

// The outcome of a "skystate" payload.
enum tesk_skystate_result
{
  TESK_SKYSTATE_OK = 1,
  TESK_SKYSTATE_BAD_TERRAIN = 0,
  TESK_SKYSTATE_BAD_MINUTE = -1,
};

// Parses "<flags> <terrain> <minute> <time text>": up to three "0"/"1" flags
// (outside, sky visible, overcast), two integers, then the rest of the line. On
// TESK_SKYSTATE_OK view and time_text (of tesk_time_text_capacity bytes) are set;
// otherwise neither is touched. Null data is empty data.
int tesk_parse_skystate(const char* data, tesk_sky_view* view, char* time_text);

// "1" switches an icon on, anything else or a missing character off.
void tesk_parse_icons(const char* data, int icons[tesk_icon_count]);

// The last four round-trip times and their average.
class tesk_ping_average
{
public:
  static constexpr int slots = 4;

  void record(int milliseconds);
  void reset();
  int count() const { return count_; }
  // Integer mean of the recorded samples; 0 before the first.
  int average() const;

private:
  int pings_[slots] = {};
  int next_ = 0;
  int count_ = 0;
};
