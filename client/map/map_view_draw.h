#pragma once
// Composes the visible map view on every repaint: the drawn map shifted by the
// animation, the area squares while zooming, the player's marker and, while the
// pointer is over the view, the exit arrows.

#include "tesk_video/color.h"

class tesk_automap_model;
class tesk_bitmap;
class tesk_font;

// What the pointer is doing over the view.
struct tesk_map_pointer
{
  int inside = 0;             // 1 while the pointer is over the view
  int sector = 0;             // the sector under it (map_sector.h)
};

// Paints the whole view_size x view_size view; font labels the arrows (null: no labels).
void tesk_map_draw_view(tesk_bitmap& view, const tesk_automap_model& model, const tesk_map_pointer& pointer,
                        tesk_font* font);

// An arrow of seven corners around (x, y), pointing at angle degrees (0 up, clockwise),
// with a one-pixel black halo.
void tesk_map_draw_arrow(tesk_bitmap& view, int x, int y, int angle, int size, const tesk_color& outline,
                         const tesk_color& fill);
