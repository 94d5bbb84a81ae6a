#pragma once
// Where a popup window may go: positions that would leave it mostly off the
// screen go back to (48, 48), and sizes never exceed the screen. No window needed.

struct tesk_popup_place
{
  int x = 0, y = 0;
  int moved_x = 0, moved_y = 0;   // 1 where the position was replaced
};

constexpr int tesk_popup_home = 48;          // the place of a window never seen before
constexpr int tesk_popup_bottom_reserve = 20;
constexpr int tesk_popup_min_side = 24;

// The position for a window of width w on a screen_w x screen_h screen: x kept while
// 1 - w/2 <= x < screen_w - w/2, y while 0 <= y < screen_h - 20, else 48.
tesk_popup_place tesk_popup_fix_position(int x, int y, int w, int screen_w, int screen_h);
// A side brought into tesk_popup_min_side .. screen (the screen's side when that is smaller).
int tesk_popup_clamp_side(int side, int screen);
