#include "client/panels/status/status_bar_layout.h"

#include <algorithm>

tesk_status_bar_layout tesk_compute_status_bar_layout(int width, int height, int padlock_width, int ping_width,
                                                      int ping_height, int time_width)
{
  using L = tesk_status_bar_layout;
  L l;
  l.usable_width = width;
  l.padlock_x = width - padlock_width;
  l.text_y = (height - ping_height) / 2;
  l.ping_x = l.padlock_x - L::gap - ping_width;
  l.time_right = l.ping_x - L::gap;
  l.time_left = l.ping_x - time_width - L::gap;
  int sky_right = l.time_left - L::gap;
  if (sky_right - L::sky_left < L::min_sky_width) {
    // Too narrow: keep the sky and let the right-hand items run past the edge.
    sky_right = L::sky_left + L::min_sky_width;
    const int shift = sky_right + L::gap + time_width + L::gap - l.ping_x;
    l.time_left = sky_right + L::gap;
    l.time_right = l.time_left + time_width;
    l.ping_x += shift;
    l.padlock_x += shift;
    l.usable_width += shift;
  }
  l.sky_width = sky_right - L::sky_left;
  l.sky_height = std::max(height - 2, 1);
  return l;
}
