#include "client/widgets/backgrounds.h"
#include "client/widgets/themes.h"
#include "tesk_core/random.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Distinct colours, so every check knows which one it sees.
const tesk_background_theme test_theme = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}};

tesk_bitmap painted(int style, int width, int height)
{
  tesk_bitmap bitmap(width, height);
  bitmap.Clear(tesk_WHITE);
  paint_background_style(style, &bitmap, width, height, test_theme);
  return bitmap;
}

// The generator value of maze cell (j, i), drawn the way the pattern's own rows are seeded.
uint32_t maze_value(int i, int j)
{
  Random r;
  r.stir((uint32_t)i);
  uint32_t c = 0;
  for (int k = 0; k <= j / maze_cell; k++)
    c = r.rnd();
  return c;
}

struct circle
{
  int cx, cy, r;
};

// The rings of one layer in drawing order.
std::vector<circle> circles_of_layer(int k, int width, int height)
{
  std::vector<circle> out;
  for (int y0 = 0; y0 < height; y0 += circle_band) {
    Random r;
    r.stir(((uint32_t)k + circle_seed_base) * ((uint32_t)y0 + circle_band_offset));
    for (int x0 = -circle_band; x0 < width; x0 += circle_band) {
      uint32_t a = r.rnd(), b = r.rnd(), c = r.rnd();
      out.push_back({x0 + (int)(a % circle_band), y0 + (int)(b % circle_band), (int)((c >> 2) % 4)});
    }
  }
  return out;
}

int same_pixels(const tesk_bitmap& a, const tesk_bitmap& b, int width, int height)
{
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      if (a.GetColor(x, y) != b.GetColor(x, y))
        return 0;
  return 1;
}

}  // namespace

TEST(Backgrounds, NoneIsBlackAndSolidIsTheTertiaryColour)
{
  tesk_bitmap none = painted(background_style_none, 37, 23);
  tesk_bitmap solid = painted(background_style_solid, 37, 23);
  for (int y = 0; y < 23; y++)
    for (int x = 0; x < 37; x++) {
      ASSERT_EQ(none.GetColor(x, y), tesk_BLACK);
      ASSERT_EQ(solid.GetColor(x, y), test_theme.tertiary);
      ASSERT_EQ(solid.GetAlpha(x, y), 255);
    }
}

TEST(Backgrounds, OrthogonalMazeStrokesFollowTheirCellValues)
{
  // Right and down strokes are covered by a later left or up stroke of the next cell, if
  // that cell lies in the bitmap; left and up strokes are drawn last over what they cover.
  const int w = 83, h = 61;
  for (int style : {background_style_maze1, background_style_maze2}) {
    SCOPED_TRACE(style);
    tesk_bitmap bitmap = painted(style, w, h);
    int strokes = 0, primary = 0;
    for (int i = 0; i < h; i += maze_cell)
      for (int j = 0; j < w; j += maze_cell) {
        uint32_t c = maze_value(i, j);
        int dx = 0, dy = 0;
        uint32_t winner = c;
        switch (c & 3) {
          case 0: dx = 1; if (j + maze_cell < w && (maze_value(i, j + maze_cell) & 3) == 2) winner = maze_value(i, j + maze_cell); break;
          case 1: dy = 1; if (i + maze_cell < h && (maze_value(i + maze_cell, j) & 3) == 3) winner = maze_value(i + maze_cell, j); break;
          case 2: dx = -1; break;
          default: dy = -1; break;
        }
        tesk_color want = test_theme.secondary;
        if (style == background_style_maze2 && !(winner & 0x1C))
          want = test_theme.primary;
        for (int t = 1; t < maze_cell; t++) {
          int x = j + t * dx, y = i + t * dy;
          if (x < 0 || y < 0 || x >= w || y >= h)
            continue;
          ASSERT_EQ(bitmap.GetColor(x, y), want) << "cell " << j << "," << i << " pixel " << x << "," << y;
          strokes++;
          primary += want == test_theme.primary;
        }
      }
    EXPECT_GT(strokes, 400);
    if (style == background_style_maze2) {
      EXPECT_GT(primary, 0);
    }
    // Everything off the grid lines stays black.
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (x % maze_cell && y % maze_cell) {
          ASSERT_EQ(bitmap.GetColor(x, y), tesk_BLACK) << x << "," << y;
        }
  }
}

TEST(Backgrounds, DiagonalMazeStrokesFollowTheirCellValues)
{
  const int w = 64, h = 47;
  tesk_bitmap bitmap = painted(background_style_maze3, w, h);
  int checked = 0, primary = 0, secondary = 0;
  for (int i = 0; i < h; i += maze_cell)
    for (int j = 0; j < w; j += maze_cell) {
      uint32_t c = maze_value(i, j);
      tesk_color want = (c & 2) ? test_theme.secondary : test_theme.primary;
      // A stroke's inner pixels lie strictly inside its own cell: nothing else draws there.
      for (int t = 1; t < maze_cell; t++) {
        int x = (c & 1) ? j + t : j + maze_cell - t;
        int y = i + t;
        if (x >= w || y >= h)
          continue;
        ASSERT_EQ(bitmap.GetColor(x, y), want) << "cell " << j << "," << i;
        int other_x = (c & 1) ? j + maze_cell - t : j + t;
        if (other_x != x && other_x < w) {
          ASSERT_EQ(bitmap.GetColor(other_x, y), tesk_BLACK) << "cell " << j << "," << i;
        }
        checked++;
      }
      (c & 2) ? secondary++ : primary++;
    }
  EXPECT_GT(checked, 300);
  EXPECT_GT(primary, 0);
  EXPECT_GT(secondary, 0);
}

TEST(Backgrounds, LastLayerRingsSitWhereTheirValuesPutThem)
{
  const int w = 150, h = 100;
  tesk_bitmap bitmap = painted(background_style_circles, w, h);
  std::vector<circle> top = circles_of_layer(circle_layers - 1, w, h);
  int checked = 0;
  for (size_t n = 0; n < top.size(); n++) {
    const circle& c = top[n];
    int ring_x = c.cx + c.r + 2;
    if (c.cx < 0 || c.cy >= h || ring_x >= w)
      continue;
    int overdrawn = 0;
    for (size_t m = n + 1; m < top.size(); m++) {
      int reach = c.r + top[m].r + 5;
      if (std::abs(top[m].cx - c.cx) <= reach && std::abs(top[m].cy - c.cy) <= reach)
        overdrawn = 1;
    }
    if (overdrawn)
      continue;
    EXPECT_EQ(bitmap.GetColor(ring_x, c.cy), test_theme.primary) << c.cx << "," << c.cy;
    EXPECT_EQ(bitmap.GetColor(c.cx, c.cy), tesk_BLACK) << c.cx << "," << c.cy;
    EXPECT_EQ(bitmap.GetColor(c.cx + c.r + 1, c.cy), tesk_BLACK) << c.cx << "," << c.cy;
    checked++;
  }
  EXPECT_GE(checked, 5);
}

TEST(Backgrounds, CirclesUseEveryLayerColourOnBlack)
{
  tesk_bitmap bitmap = painted(background_style_circles, 200, 120);
  int black = 0, tertiary = 0, secondary = 0, primary = 0;
  for (int y = 0; y < 120; y++)
    for (int x = 0; x < 200; x++) {
      tesk_color c = bitmap.GetColor(x, y);
      black += c == tesk_BLACK;
      tertiary += c == test_theme.tertiary;
      secondary += c == test_theme.secondary;
      primary += c == test_theme.primary;
    }
  EXPECT_EQ(black + tertiary + secondary + primary, 200 * 120);
  EXPECT_GT(black, 0);
  EXPECT_GT(tertiary, 0);
  EXPECT_GT(secondary, 0);
  EXPECT_GT(primary, 0);
}

TEST(Backgrounds, PatternsDependOnlyOnPosition)
{
  // A larger bitmap shows the smaller one's pattern; only strokes and rings from cells
  // beyond the smaller edge (at most 5 pixels in) may differ.
  const int styles[] = {background_style_maze1, background_style_maze2, background_style_maze3,
                        background_style_circles};
  for (int style : styles) {
    SCOPED_TRACE(style);
    tesk_bitmap small = painted(style, 120, 70);
    tesk_bitmap large = painted(style, 517, 263);
    tesk_bitmap again = painted(style, 120, 70);
    EXPECT_TRUE(same_pixels(small, large, 120 - 6, 70 - 6));
    EXPECT_TRUE(same_pixels(small, again, 120, 70));
  }
}

TEST(Backgrounds, UnknownStylesPaintMazeTwo)
{
  tesk_bitmap maze2 = painted(background_style_maze2, 90, 50);
  for (int style : {3, 6, -1, 1000}) {
    SCOPED_TRACE(style);
    EXPECT_TRUE(same_pixels(painted(style, 90, 50), maze2, 90, 50));
  }
  EXPECT_FALSE(same_pixels(painted(background_style_maze1, 90, 50), maze2, 90, 50));
}

TEST(Backgrounds, TinyAndEmptyBitmapsAreSafe)
{
  for (int style = background_style_none; style <= background_style_maze3; style++) {
    tesk_bitmap one = painted(style, 1, 1);
    EXPECT_EQ(one.GetAlpha(0, 0), 255);
    tesk_bitmap empty(0, 0);
    paint_background_style(style, &empty, 0, 0, test_theme);
  }
}
