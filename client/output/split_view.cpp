#include "client/output/split_view.h"

#include <algorithm>

tesk_split_geometry tesk_split_layout(int height, int line_height)
{
  tesk_split_geometry g;
  if (line_height <= 0 || height <= 0)
    return g;
  const int lines = height / line_height;
  const int live = std::max(lines / tesk_split_live_share, tesk_split_min_live_lines);
  const int old_room = height - live * line_height - tesk_split_divider_pixels;
  if (old_room < tesk_split_min_old_lines * line_height)
    return g;
  g.split = 1;
  g.live_lines = live;
  g.live_top = height - live * line_height;
  g.divider_height = tesk_split_divider_pixels;
  g.divider_y = g.live_top - tesk_split_divider_pixels;
  g.old_bottom = g.divider_y;
  return g;
}
