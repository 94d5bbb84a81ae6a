#pragma once
// Where the two parts of a split output go. While the player reads old text, the bottom
// of the pane keeps showing the newest lines below a divider, so nothing new is missed.

// The parts of a pane of the given height; all in pixels from the pane's top.
struct tesk_split_geometry
{
  int split = 0;           // 1 when the pane is split; 0 when it is too small to be
  int old_bottom = 0;      // the old text ends above this (the divider's top)
  int divider_y = 0;
  int divider_height = 0;
  int live_top = 0;        // the newest text starts here and runs to the pane's bottom
  int live_lines = 0;      // lines of newest text shown
};

constexpr int tesk_split_divider_pixels = 3;
constexpr int tesk_split_min_live_lines = 3;
constexpr int tesk_split_min_old_lines = 3;
constexpr int tesk_split_live_share = 4;   // the newest text takes a quarter of the lines

// The split of a pane height pixels high with lines line_height high.
tesk_split_geometry tesk_split_layout(int height, int line_height);
