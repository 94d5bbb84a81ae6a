#include "client/panels/status/status_bar_drawing.h"

#include "client/widgets/images.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* const icon_tips[tesk_icon_count] = {
  "You are not wielding anything.", "You are asleep.", "Spell 'burning hands'", "Spell 'shocking grasp'",
  "Spell 'sickening touch'",
};

void format_ping(int average, char* text, int size)
{
  snprintf(text, (size_t)size, "%5d ms", average);
}

int text_width(tesk_font* font, const char* text)
{
  int w = 0;
  if (font && text && text[0])
    font->GetTextSize(text, &w, nullptr);
  return w;
}

// Adds the columns left..right - 1 over the whole height, cut to the bar; nothing when empty.
void add_columns(int left, int right, int width, int height, tesk_status_bar_area* areas, int* count)
{
  left = std::max(left, 0);
  right = std::min(right, width);
  if (left >= right || height <= 0)
    return;
  tesk_status_bar_area& a = areas[(*count)++];
  a.x = left;
  a.y = 0;
  a.width = right - left;
  a.height = height;
}

}  // namespace

int tesk_status_bar_changes(const tesk_status_bar_layout& l, const tesk_status_bar_view& before,
                            const tesk_status_bar_view& after, tesk_font* font, int width, int height,
                            tesk_status_bar_area areas[tesk_status_bar_max_changes])
{
  int count = 0;
  if (!std::equal(before.icons, before.icons + tesk_icon_count, after.icons))
    add_columns(tesk_icon_left, tesk_icon_left + tesk_icon_step * tesk_icon_count, width, height, areas, &count);

  const int ping_before = before.ping_count > 0;
  const int ping_after = after.ping_count > 0;
  if (ping_before != ping_after || (ping_after && before.ping_average != after.ping_average)) {
    char text[32];
    int w = 0;
    if (ping_before) {
      format_ping(before.ping_average, text, sizeof text);
      w = text_width(font, text);
    }
    if (ping_after) {
      format_ping(after.ping_average, text, sizeof text);
      w = std::max(w, text_width(font, text));
    }
    add_columns(l.ping_x, l.ping_x + w, width, height, areas, &count);
  }

  const char* time_before = before.time_text ? before.time_text : "";
  const char* time_after = after.time_text ? after.time_text : "";
  if (strcmp(time_before, time_after) != 0) {
    const int w = std::max(text_width(font, time_before), text_width(font, time_after));
    add_columns(l.time_right - w, l.time_right, width, height, areas, &count);
  }

  if (before.frozen != after.frozen)
    add_columns(l.padlock_x, l.padlock_x + (lock_bitmap ? lock_bitmap->GetWidth() : lock_side), width, height,
                areas, &count);
  return count;
}

void tesk_draw_status_bar(tesk_bitmap& bitmap, const tesk_status_bar_layout& l, const tesk_status_bar_view& v,
                          tesk_font* font)
{
  if (font && v.ping_count > 0) {
    char ping[32];
    format_ping(v.ping_average, ping, sizeof ping);
    bitmap.RenderTextTransparent(font, ping, l.ping_x, l.text_y, tesk_GREEN);
  }
  if (font && v.time_text && v.time_text[0]) {
    int w = 0;
    int h = 0;
    font->GetTextSize(v.time_text, &w, &h);
    bitmap.RenderTextTransparent(font, v.time_text, l.time_right - w, l.text_y, tesk_time_text_colour);
  }
  if (v.frozen && lock_bitmap)
    bitmap.DrawBitmapUseAlpha(*lock_bitmap, l.padlock_x, 0);
  for (int i = 0; i < tesk_icon_count; i++)
    if (v.icons[i] && icon_bitmaps[i])
      bitmap.DrawBitmapUseAlpha(*icon_bitmaps[i], tesk_icon_left + tesk_icon_step * i, tesk_icon_top);
}

int tesk_status_bar_unlocks(const tesk_status_bar_layout& l, const tesk_status_bar_view& v, int x)
{
  return v.frozen && x >= l.padlock_x && x <= l.usable_width;
}

const char* tesk_status_bar_tooltip(const tesk_status_bar_layout& l, const tesk_status_bar_view& v, int x)
{
  for (int i = 0; i < tesk_icon_count; i++) {
    const int left = tesk_icon_left + tesk_icon_step * i;
    if (x >= left && x <= left + tesk_icon_step - 1)
      return v.icons[i] ? icon_tips[i] : nullptr;
  }
  if (x >= l.ping_x && x <= l.padlock_x - tesk_status_bar_layout::gap)
    return "This is the round trip server ping time.\nValues above 500 ms indicate network lag.";
  if (x >= l.time_left && x <= l.time_right)
    return "This is the in-game time of day.";
  if (v.frozen && x >= l.padlock_x && x <= l.usable_width)
    return "Scrolling is locked (click to unlock).";
  return nullptr;
}
