#include "client/panels/status/status_bar_drawing.h"

#include "client/widgets/images.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <cstdio>

namespace {

const char* const icon_tips[tesk_icon_count] = {
  "You are not wielding anything.", "You are asleep.", "Spell 'burning hands'", "Spell 'shocking grasp'",
  "Spell 'sickening touch'",
};

}  // namespace

void tesk_draw_status_bar(tesk_bitmap& bitmap, const tesk_status_bar_layout& l, const tesk_status_bar_view& v,
                          tesk_font* font)
{
  if (font && v.ping_count > 0) {
    char ping[32];
    snprintf(ping, sizeof ping, "%5d ms", v.ping_average);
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
