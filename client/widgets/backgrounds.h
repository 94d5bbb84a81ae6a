#pragma once
// The backdrop's patterns. Each generator is reseeded per row or band, so a pattern
// depends only on the position: a larger bitmap shows a smaller one's pattern in the
// same places, on every run.

#include "client/widgets/themes.h"
#include "tesk_core/random.h"
#include "tesk_wx/bitmap.h"

// Background styles as stored in the character settings (theme_bg_setting).
enum tesk_background_style
{
  background_style_none = 0,       // black
  background_style_solid = 1,      // the tertiary colour
  background_style_maze1 = 2,
  background_style_maze2 = 3,
  background_style_circles = 4,    // "Bubbles" in the menu
  background_style_maze3 = 5,
  default_background_style = background_style_maze2
};

constexpr int maze_cell = 5;            // maze grid step in pixels
constexpr int circle_band = 16;         // circle grid step in pixels
constexpr int circle_layers = 4;
constexpr uint32_t circle_seed_base = 1234567;
constexpr uint32_t circle_band_offset = 137;

// Only ever reset to its default state and stirred, never seeded.
extern Random background_prng;

void paint_black_background(tesk_bitmap* bitmap, int width, int height);
void paint_solid_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme);
// Short secondary-colour strokes, one per 5-pixel cell.
void paint_maze1_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme);
// As maze 1, one stroke in eight in the primary colour.
void paint_maze2_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme);
// Diagonal strokes in the primary and secondary colours.
void paint_maze3_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme);
// Four layers of small rings.
void paint_circles_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme);

// Paints the given style; unknown styles paint maze 2.
void paint_background_style(int style, tesk_bitmap* bitmap, int width, int height,
                            const tesk_background_theme& theme);
