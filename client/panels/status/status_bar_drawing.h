#pragma once
// Drawing and pointer areas of the status bar's own contents (the sky is its child
// window), apart from the window so they can be checked from fixed input.

#include "client/panels/status/status_bar_layout.h"
#include "client/panels/status/status_bar_payloads.h"
#include "tesk_wx/bitmap.h"

class tesk_font;

constexpr int tesk_icon_left = 2;
constexpr int tesk_icon_top = 2;
constexpr int tesk_icon_step = 18;
constexpr tesk_color tesk_time_text_colour(192, 192, 192);

// What the status bar shows besides the sky.
struct tesk_status_bar_view
{
  int ping_count = 0;               // samples recorded; no ping text before the first
  int ping_average = 0;
  const char* time_text = "";
  int icons[tesk_icon_count] = {};
  int frozen = 0;                   // the main output does not follow new text
};

// Ping time, time of day, padlock and icons over what the bitmap holds.
void tesk_draw_status_bar(tesk_bitmap& bitmap, const tesk_status_bar_layout& layout,
                          const tesk_status_bar_view& view, tesk_font* font);

// A rectangle of the bar in layout pixels.
struct tesk_status_bar_area
{
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// At most one area each for the icons, the ping time, the time of day and the padlock.
constexpr int tesk_status_bar_max_changes = 4;

// The areas of a bar width x height that must be painted again when what it shows goes
// from before to after: each covers the old and the new picture of one item, so an
// unchanged view needs none. Fills areas and answers how many.
int tesk_status_bar_changes(const tesk_status_bar_layout& layout, const tesk_status_bar_view& before,
                            const tesk_status_bar_view& after, tesk_font* font, int width, int height,
                            tesk_status_bar_area areas[tesk_status_bar_max_changes]);

// The tooltip at x, or null for none.
const char* tesk_status_bar_tooltip(const tesk_status_bar_layout& layout, const tesk_status_bar_view& view, int x);
// 1 when a left click at x unlocks the frozen output.
int tesk_status_bar_unlocks(const tesk_status_bar_layout& layout, const tesk_status_bar_view& view, int x);
