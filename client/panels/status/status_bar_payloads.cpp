#include "client/panels/status/status_bar_payloads.h"

#include "tesk_core/words.h"

namespace {

constexpr int flag_count = 3;

}  // namespace

int tesk_parse_skystate(const char* data, tesk_sky_view* view, char* time_text)
{
  if (!data)
    data = "";
  int flags[flag_count] = {};
  for (int i = 0; i < flag_count && (data[i] == '0' || data[i] == '1'); i++)
    flags[i] = data[i] == '1';
  const char* terrain_word = next_arg(data);
  int terrain = 0;
  if (!terrain_word || !is_int(terrain_word, &terrain))
    return TESK_SKYSTATE_BAD_TERRAIN;
  const char* minute_word = next_arg(terrain_word);
  int minute = 0;
  if (!minute_word || !is_int(minute_word, &minute))
    return TESK_SKYSTATE_BAD_MINUTE;
  const char* text = next_arg(minute_word);
  int n = 0;
  if (text)
    for (; text[n] && text[n] != '\n' && n < tesk_time_text_capacity - 1; n++)
      time_text[n] = text[n];
  time_text[n] = 0;
  view->outside = flags[0];
  view->sky_visible = flags[1];
  view->overcast = flags[2];
  view->terrain = terrain;
  view->minute = tesk_sky_minute(minute);
  return TESK_SKYSTATE_OK;
}

void tesk_parse_icons(const char* data, int icons[tesk_icon_count])
{
  int ended = !data;
  for (int i = 0; i < tesk_icon_count; i++) {
    if (!ended && data[i] == 0)
      ended = 1;
    icons[i] = !ended && data[i] == '1';
  }
}

void tesk_ping_average::record(int milliseconds)
{
  pings_[next_] = milliseconds;
  next_ = (next_ + 1) % slots;
  if (count_ < slots)
    count_++;
}

void tesk_ping_average::reset()
{
  next_ = 0;
  count_ = 0;
}

int tesk_ping_average::average() const
{
  if (count_ == 0)
    return 0;
  long long sum = 0;
  for (int i = 0; i < count_; i++)
    sum += pings_[i];
  return (int)(sum / count_);
}
