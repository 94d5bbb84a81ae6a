#pragma once
// The large bar of the status display: a white frame open at the top and bottom,
// a middle line, and the filled part with brighter top and bottom rows.

#include "tesk_wx/bitmap.h"

// The frame: white lines at x and x + width + 1 over rows y .. y + height + 1, and the
// middle line from x to x + width on row y + height / 2 + 1.
void tesk_draw_large_bar_bounds(tesk_bitmap& bitmap, int x, int y, int width, int height);

// The frame, then length pixels filled from x + 1 (length 0 or less: none); the end
// of a bar shorter than width is notched with two black pixels.
void tesk_draw_large_bar(tesk_bitmap& bitmap, int x, int y, int width, int height, int length,
                         const tesk_color& fill, const tesk_color& edge);
