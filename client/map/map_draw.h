#pragma once
// Draws the automap grid into its bitmap: terrain squares with blended seams,
// diagonal passages, roads and trails, room markers, walls and doors, in that
// order, so later features lie over earlier ones. All texture randomness is
// reseeded from the rooms' seeds: the same grid always gives the same pixels.

#include "client/map/map_grid.h"

class tesk_bitmap;

// Side in pixels of the bitmap for a cell size: 23 cells plus one pixel.
int tesk_map_bitmap_side(int cell_size);

// Clears bitmap to black and, when playing, draws grid at cell_size (odd, at least 5)
// with the grid's top-left at (0, 0). Pixels outside the bitmap are clipped.
void tesk_map_draw(const tesk_map_grid& grid, int cell_size, int playing, tesk_bitmap& bitmap);
