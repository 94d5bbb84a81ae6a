#pragma once
// Where the buttons of each bar go inside the rectangle the frame gives the bar.

#include "client/layout/mw_layout.h"
#include "client/panels/buttons/button_payloads.h"

constexpr int tesk_fkey_bar_gap = 3;         // around and between function keys
constexpr int tesk_fkey_bar_trim = 5;        // height minus this is a key's side
constexpr int tesk_hint_button_width = 97;
constexpr int tesk_hint_button_height = 26;
constexpr int tesk_hint_button_step = 33;    // from one button's top to the next's
constexpr int tesk_hint_run_gap = 16;        // before every run of shown buttons
constexpr int tesk_direction_count = 11;
constexpr int tesk_direction_width = 97;
constexpr int tesk_direction_height = 130;

// The width the function-key bar needs at a height: height x 8 - 10.
int tesk_fkey_bar_min_width(int height);
// Key i (0 for F1) in a bar at (x, y) of the height: squares of max(h - 5, 1).
tesk_rect tesk_fkey_button_rect(int x, int y, int height, int i);

// The hint column from (x, y): enabled[i] buttons shown one under the other,
// hidden ones taking no room, each run of shown buttons after a 16-pixel gap.
struct tesk_hint_layout
{
  tesk_rect rect[tesk_hint_count];
  int shown[tesk_hint_count] = {};
};
tesk_hint_layout tesk_layout_hint_buttons(int x, int y, const int enabled[tesk_hint_count]);

// Direction button i (in the order NW N NE W Out E SW S SE Up Down) at (x, y).
tesk_rect tesk_direction_button_rect(int x, int y, int i);
