#include "client/panels/popups/popup_placement.h"

#include <algorithm>

tesk_popup_place tesk_popup_fix_position(int x, int y, int w, int screen_w, int screen_h)
{
  tesk_popup_place p;
  p.x = x;
  p.y = y;
  if (x < 1 - w / 2 || x >= screen_w - w / 2) {
    p.x = tesk_popup_home;
    p.moved_x = 1;
  }
  if (y < 0 || y >= screen_h - tesk_popup_bottom_reserve) {
    p.y = tesk_popup_home;
    p.moved_y = 1;
  }
  return p;
}

int tesk_popup_clamp_side(int side, int screen)
{
  const int high = std::max(screen, 1);
  return std::min(std::max(side, std::min(tesk_popup_min_side, high)), high);
}
