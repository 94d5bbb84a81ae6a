#include "client/widgets/backgrounds.h"

#include "tesk_video/colors.h"

Random background_prng;

namespace {

// Which colour a maze 2 stroke takes: the primary one for about one cell in eight.
constexpr uint32_t maze2_plain_bits = 0x1C;

// Runs stroke(j, i, c) for every maze cell, one fresh sequence per row.
template <typename Stroke>
void for_each_maze_cell(int width, int height, Stroke stroke)
{
  for (int i = 0; i < height; i += maze_cell) {
    background_prng.reset();
    background_prng.stir((uint32_t)i);
    for (int j = 0; j < width; j += maze_cell)
      stroke(j, i, background_prng.rnd());
  }
}

void maze_orthogonal_stroke(tesk_bitmap* bitmap, int j, int i, uint32_t c, const tesk_color& colour)
{
  switch (c & 3) {
    case 0: bitmap->DrawLine(j, i, j + maze_cell, i, colour); break;
    case 1: bitmap->DrawLine(j, i, j, i + maze_cell, colour); break;
    case 2: bitmap->DrawLine(j, i, j - maze_cell, i, colour); break;
    default: bitmap->DrawLine(j, i, j, i - maze_cell, colour); break;
  }
}

}  // namespace

void paint_black_background(tesk_bitmap* bitmap, int, int)
{
  bitmap->Clear(tesk_BLACK);
}

void paint_solid_background(tesk_bitmap* bitmap, int, int, const tesk_background_theme& theme)
{
  bitmap->Clear(theme.tertiary);
}

void paint_maze1_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme)
{
  bitmap->Clear(tesk_BLACK);
  for_each_maze_cell(width, height, [&](int j, int i, uint32_t c) {
    maze_orthogonal_stroke(bitmap, j, i, c, theme.secondary);
  });
}

void paint_maze2_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme)
{
  bitmap->Clear(tesk_BLACK);
  for_each_maze_cell(width, height, [&](int j, int i, uint32_t c) {
    maze_orthogonal_stroke(bitmap, j, i, c, (c & maze2_plain_bits) ? theme.secondary : theme.primary);
  });
}

void paint_maze3_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme)
{
  bitmap->Clear(tesk_BLACK);
  for_each_maze_cell(width, height, [&](int j, int i, uint32_t c) {
    const tesk_color& colour = (c & 2) ? theme.secondary : theme.primary;
    if (c & 1)
      bitmap->DrawLine(j, i, j + maze_cell, i + maze_cell, colour);
    else
      bitmap->DrawLine(j + maze_cell, i, j, i + maze_cell, colour);
  });
}

void paint_circles_background(tesk_bitmap* bitmap, int width, int height, const tesk_background_theme& theme)
{
  const tesk_color* layer_colour[circle_layers] = {&theme.tertiary, &theme.tertiary, &theme.secondary,
                                                   &theme.primary};
  bitmap->Clear(tesk_BLACK);
  for (int k = 0; k < circle_layers; k++) {
    for (int y0 = 0; y0 < height; y0 += circle_band) {
      background_prng.reset();
      background_prng.stir(((uint32_t)k + circle_seed_base) * ((uint32_t)y0 + circle_band_offset));
      for (int x0 = -circle_band; x0 < width; x0 += circle_band) {
        uint32_t a = background_prng.rnd();
        uint32_t b = background_prng.rnd();
        uint32_t c = background_prng.rnd();
        int cx = x0 + (int)(a & (circle_band - 1));
        int cy = y0 + (int)(b & (circle_band - 1));
        int r = (int)((c >> 2) & 3);
        bitmap->DrawFilledCircle(cx, cy, r + 2, *layer_colour[k]);
        bitmap->DrawFilledCircle(cx, cy, r + 1, tesk_BLACK);
      }
    }
  }
}

void paint_background_style(int style, tesk_bitmap* bitmap, int width, int height,
                            const tesk_background_theme& theme)
{
  switch (style) {
    case background_style_none: paint_black_background(bitmap, width, height); break;
    case background_style_solid: paint_solid_background(bitmap, width, height, theme); break;
    case background_style_maze1: paint_maze1_background(bitmap, width, height, theme); break;
    case background_style_circles: paint_circles_background(bitmap, width, height, theme); break;
    case background_style_maze3: paint_maze3_background(bitmap, width, height, theme); break;
    default: paint_maze2_background(bitmap, width, height, theme); break;
  }
}
