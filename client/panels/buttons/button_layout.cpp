#include "client/panels/buttons/button_layout.h"

#include <algorithm>

namespace {

constexpr int fkey_bar_count = 8;
constexpr int fkey_bar_shortfall = 10;
constexpr int compass_side = 31;
constexpr int compass_step = 33;
constexpr int vertical_width = 48;          // "Down" and "Up" side by side on top
constexpr int vertical_up_x = 49;

tesk_rect make_rect(int x, int y, int width, int height)
{
  tesk_rect r;
  r.x = x;
  r.y = y;
  r.width = width;
  r.height = height;
  return r;
}

}  // namespace

int tesk_fkey_bar_min_width(int height)
{
  return height * fkey_bar_count - fkey_bar_shortfall;
}

tesk_rect tesk_fkey_button_rect(int x, int y, int height, int i)
{
  const int side = std::max(height - tesk_fkey_bar_trim, 1);
  return make_rect(x + tesk_fkey_bar_gap + i * (side + tesk_fkey_bar_gap), y + tesk_fkey_bar_gap, side, side);
}

tesk_hint_layout tesk_layout_hint_buttons(int x, int y, const int enabled[tesk_hint_count])
{
  tesk_hint_layout layout;
  int current = y;
  int previous_shown = 0;
  for (int i = 0; i < tesk_hint_count; i++) {
    if (!enabled[i]) {
      previous_shown = 0;
      continue;
    }
    if (!previous_shown)
      current += tesk_hint_run_gap;
    layout.rect[i] = make_rect(x, current, tesk_hint_button_width, tesk_hint_button_height);
    layout.shown[i] = 1;
    current += tesk_hint_button_step;
    previous_shown = 1;
  }
  return layout;
}

tesk_rect tesk_direction_button_rect(int x, int y, int i)
{
  if (i == 10)   // Down
    return make_rect(x, y, vertical_width, compass_side);
  if (i == 9)    // Up
    return make_rect(x + vertical_up_x, y, vertical_width, compass_side);
  if (i < 0 || i > 10)
    return make_rect(x, y, compass_side, compass_side);
  const int row = i / 3;
  const int column = i % 3;
  return make_rect(x + column * compass_step, y + compass_step * (row + 1), compass_side, compass_side);
}
