#pragma once
// Where the status bar puts the sky, the time of day, the ping time and the padlock:
// right-aligned items, the sky taking what is left but never less than its minimum.

struct tesk_status_bar_layout
{
  static constexpr int sky_left = 100;      // the icons take the room before it
  static constexpr int min_sky_width = 21;
  static constexpr int gap = 10;

  int text_y = 0;
  int ping_x = 0;
  int time_left = 0;
  int time_right = 0;
  int padlock_x = 0;
  int usable_width = 0;      // where the padlock's click area ends
  int sky_x = sky_left;
  int sky_y = 1;
  int sky_width = min_sky_width;
  int sky_height = 1;
};

// The layout for a drawing area of width x height, a padlock padlock_width wide,
// "00000 ms" ping_width x ping_height and "00:00 pm" time_width wide.
tesk_status_bar_layout tesk_compute_status_bar_layout(int width, int height, int padlock_width, int ping_width,
                                                      int ping_height, int time_width);
