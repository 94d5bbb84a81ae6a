#include "support/log_capture.h"
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const tesk_color ink = tesk_RED;
const tesk_color paper = tesk_BLACK;

// One character per pixel, rows separated by '|': the character of the first listed
// colour the pixel has, '.' for any other colour.
std::string picture(const tesk_bitmap& b, const std::vector<std::pair<tesk_color, char>>& keys)
{
  std::string out;
  for (int y = 0; y < b.GetHeight(); y++) {
    if (y)
      out += '|';
    for (int x = 0; x < b.GetWidth(); x++) {
      char c = '.';
      for (const auto& key : keys)
        if (b.GetColor(x, y) == key.first) {
          c = key.second;
          break;
        }
      out += c;
    }
  }
  return out;
}

std::string picture(const tesk_bitmap& b)
{
  return picture(b, {{ink, '#'}});
}

tesk_bitmap blank(int w, int h)
{
  tesk_bitmap b(w, h);
  b.Clear(paper);
  return b;
}

// A bitmap with the given alpha everywhere and colour (x * 40, y * 40, 200).
tesk_bitmap with_alpha(int w, int h, unsigned char alpha)
{
  wxImage image(w, h);
  image.InitAlpha();
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      image.SetRGB(x, y, (unsigned char)(x * 40), (unsigned char)(y * 40), 200);
      image.SetAlpha(x, y, alpha);
    }
  return tesk_bitmap(image);
}

bool same_pixels(const tesk_bitmap& a, const tesk_bitmap& b)
{
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
    return false;
  for (int y = 0; y < a.GetHeight(); y++)
    for (int x = 0; x < a.GetWidth(); x++)
      if (a.GetColor(x, y) != b.GetColor(x, y) || a.GetAlpha(x, y) != b.GetAlpha(x, y))
        return false;
  return true;
}

struct drawing_case
{
  const char* name;
  int width;
  int height;
  std::function<void(tesk_bitmap&)> draw;
  const char* expected;
};

void check_cases(const std::vector<drawing_case>& cases)
{
  for (const drawing_case& c : cases) {
    tesk_bitmap b = blank(c.width, c.height);
    c.draw(b);
    EXPECT_EQ(c.expected, picture(b)) << c.name;
  }
}

}  // namespace

TEST(BitmapMaking, SizedBitmapsAreOpaqueAndRefusedSizesEmpty)
{
  tesk_bitmap made;
  EXPECT_EQ(16, made.GetWidth());
  EXPECT_EQ(16, made.GetHeight());
  EXPECT_EQ(255, made.GetAlpha(15, 15));

  struct { const char* name; int w, h, ok; } cases[] = {
      {"3x2", 3, 2, 1},           {"zero width", 0, 5, 0},   {"negative height", 5, -1, 0},
      {"side too long", tesk_bitmap::max_side + 1, 1, 0},
      {"area too large", tesk_bitmap::max_side, tesk_bitmap::max_side, 0},
  };
  for (const auto& c : cases) {
    tesk_bitmap b(c.w, c.h);
    EXPECT_EQ(c.ok, b.IsOk()) << c.name;
    EXPECT_EQ(c.ok ? c.w : 0, b.GetWidth()) << c.name;
    if (c.ok) {
      EXPECT_EQ(255, b.GetAlpha(c.w - 1, c.h - 1)) << c.name;
    }
  }
}

TEST(BitmapMaking, EmptyBitmapDrawsNothingAndSaysWhy)
{
  log_capture log(2);
  tesk_bitmap empty(0, 0);
  tesk_bitmap source(2, 2);
  empty.Clear(ink);
  empty.DrawFilledRectangle(0, 0, 5, 5, ink);
  empty.DrawBitmapIgnoreAlpha(source, 0, 0);
  source.DrawBitmapUseAlpha(empty, 0, 0);
  empty.DrawLine(0, 0, 3, 3, ink);
  EXPECT_EQ(0, empty.GetWidth());
  EXPECT_EQ("Error in tesk_bitmap::Clear(), pixel data failed?\n"
            "Error in tesk_bitmap::DrawFilledRectangle(), pixel data failed?\n"
            "Error in tesk_bitmap::DrawBitmapIgnoreAlpha(), pixel data dest failed?\n"
            "Error in tesk_bitmap::DrawBitmapUseAlpha(), pixel data src failed?\n",
            log.text());
}

TEST(BitmapMaking, CopiesShareNoPixels)
{
  tesk_bitmap a = blank(3, 3);
  tesk_bitmap b(a);
  tesk_bitmap c(1, 1);
  c = a;
  a.DrawPixel(1, 1, ink);
  EXPECT_EQ(ink, a.GetColor(1, 1));
  EXPECT_EQ(paper, b.GetColor(1, 1));
  EXPECT_EQ(paper, c.GetColor(1, 1));
  EXPECT_EQ(3, c.GetWidth());
}

TEST(BitmapMaking, ImageAlphaIsKeptAndMaskBecomesTransparent)
{
  tesk_bitmap translucent = with_alpha(2, 1, 77);
  EXPECT_EQ(77, translucent.GetAlpha(1, 0));
  EXPECT_EQ(tesk_color(40, 0, 200), translucent.GetColor(1, 0));

  wxImage masked(2, 1);
  masked.SetRGB(0, 0, 1, 2, 3);
  masked.SetRGB(1, 0, 9, 9, 9);
  masked.SetMaskColour(1, 2, 3);
  tesk_bitmap from_mask(masked);
  EXPECT_EQ(0, from_mask.GetAlpha(0, 0));
  EXPECT_EQ(255, from_mask.GetAlpha(1, 0));

  wxImage plain(1, 1);
  EXPECT_EQ(255, tesk_bitmap(plain).GetAlpha(0, 0));
}

TEST(BitmapPixels, OnlyPixelsInsideChangeAndAlphaStays)
{
  struct { const char* name; int x, y; const char* expected; } cases[] = {
      {"top-left", 0, 0, "#..|..."},       {"bottom-right", 2, 1, "...|..#"},
      {"x = width", 3, 0, "...|..."},      {"y = height", 0, 2, "...|..."},
      {"negative x", -1, 0, "...|..."},    {"negative y", 0, -1, "...|..."},
      {"INT_MIN", INT_MIN, INT_MIN, "...|..."},
  };
  for (const auto& c : cases) {
    tesk_bitmap b = with_alpha(3, 2, 9);
    b.DrawPixel(c.x, c.y, ink);
    EXPECT_EQ(c.expected, picture(b)) << c.name;
    EXPECT_EQ(9, b.GetAlpha(0, 0)) << c.name;
    EXPECT_EQ(9, b.GetAlpha(2, 1)) << c.name;
  }
}

TEST(BitmapPixels, ComponentsKeepTheirLowEightBits)
{
  tesk_bitmap b = blank(1, 1);
  b.DrawPixel(0, 0, 256 + 7, -1, 511);
  EXPECT_EQ(tesk_color(7, 255, 255), b.GetColor(0, 0));
}

TEST(BitmapPixels, ClearSetsColourAndFullAlpha)
{
  tesk_bitmap b = with_alpha(2, 2, 0);
  b.Clear(tesk_CYAN);
  EXPECT_EQ(tesk_CYAN, b.GetColor(1, 1));
  EXPECT_EQ(255, b.GetAlpha(1, 1));
}

TEST(BitmapPixels, InitClearAlphaKeepsColour)
{
  tesk_bitmap b = with_alpha(2, 1, 3);
  b.InitClearAlpha();
  EXPECT_EQ(255, b.GetAlpha(1, 0));
  EXPECT_EQ(tesk_color(40, 0, 200), b.GetColor(1, 0));
}

TEST(BitmapRectangle, FillsInclusiveCornersClipped)
{
  check_cases({
      {"inside", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(1, 1, 3, 2, ink); },
       "......|.###..|.###..|......"},
      {"corners reversed", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(3, 2, 1, 1, ink); },
       "......|.###..|.###..|......"},
      {"one pixel", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(0, 0, 0, 0, ink); },
       "#.....|......|......|......"},
      {"past left", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(-3, 1, 1, 1, ink); },
       "......|##....|......|......"},
      {"past right and bottom", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(4, 2, 99, 99, ink); },
       "......|......|....##|....##"},
      {"whole int range", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX, ink); },
       "######|######|######|######"},
      {"starts at width", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(6, 0, 9, 3, ink); },
       "......|......|......|......"},
      {"starts at height", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(0, 4, 5, 9, ink); },
       "......|......|......|......"},
      {"ends left of 0", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(-5, 0, -1, 3, ink); },
       "......|......|......|......"},
      {"ends above 0", 6, 4, [](tesk_bitmap& b) { b.DrawFilledRectangle(0, -5, 5, -1, ink); },
       "......|......|......|......"},
  });
}

TEST(BitmapCircle, RowsFollowTheRoundedHalfWidth)
{
  check_cases({
      {"radius 0", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 2, 0, ink); },
       ".....|.....|..#..|.....|....."},
      {"negative radius as 0", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 2, -7, ink); },
       ".....|.....|..#..|.....|....."},
      {"radius 1 is a 3x3 block", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 2, 1, ink); },
       ".....|.###.|.###.|.###.|....."},
      {"radius 2 rows 3 5 5 5 3", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 2, 2, ink); },
       ".###.|#####|#####|#####|.###."},
      {"centre on the corner", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(0, 0, 2, ink); },
       "###..|###..|##...|.....|....."},
      {"just below", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 7, 2, ink); },
       ".....|.....|.....|.....|....."},
      {"touches the bottom row", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 6, 2, ink); },
       ".....|.....|.....|.....|.###."},
      {"just left", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(-3, 2, 2, ink); },
       ".....|.....|.....|.....|....."},
      {"huge radius", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(2, 2, INT_MAX, ink); },
       "#####|#####|#####|#####|#####"},
      {"far centre huge radius", 5, 5, [](tesk_bitmap& b) { b.DrawFilledCircle(INT_MIN, INT_MAX, INT_MAX, ink); },
       ".....|.....|.....|.....|....."},
  });
}

TEST(BitmapGradient, RampStartsOneStepInAndNeverReachesTheEnd)
{
  struct { const char* name; int width, x1, x2; tesk_color first, second; std::vector<int> red; } cases[] = {
      // step = (second - first) * 256 / (span + 2)
      {"one column", 1, 0, 0, tesk_BLACK, tesk_WHITE, {127}},
      {"four columns", 4, 0, 3, tesk_BLACK, tesk_WHITE, {51, 102, 153, 204}},
      {"corners reversed", 4, 3, 0, tesk_BLACK, tesk_WHITE, {51, 102, 153, 204}},
      {"falling", 4, 0, 3, tesk_WHITE, tesk_BLACK, {204, 153, 102, 51}},
      {"clipped left restarts at the first visible column", 4, -2, 3, tesk_BLACK, tesk_WHITE, {36, 72, 109, 145}},
      {"clipped right", 2, 0, 3, tesk_BLACK, tesk_WHITE, {51, 102}},
  };
  for (const auto& c : cases) {
    tesk_bitmap across = blank(c.width, 2);
    across.DrawXGradientRectangle(c.x1, 0, c.x2, 1, c.first, c.second);
    tesk_bitmap down = blank(1, c.width);
    down.DrawYGradientRectangle(0, c.x1, 0, c.x2, c.first, c.second);
    for (int i = 0; i < c.width; i++) {
      EXPECT_EQ(c.red[i], across.GetColor(i, 0).red) << c.name << " column " << i;
      EXPECT_EQ(c.red[i], across.GetColor(i, 1).red) << c.name << " column " << i << " second row";
      EXPECT_EQ(c.red[i], down.GetColor(0, i).red) << c.name << " row " << i;
    }
  }
}

TEST(BitmapGradient, ChannelsRampIndependently)
{
  tesk_bitmap b = blank(4, 1);
  b.DrawXGradientRectangle(0, 0, 3, 0, tesk_color(0, 100, 255), tesk_color(255, 100, 0));
  EXPECT_EQ(tesk_color(51, 100, 204), b.GetColor(0, 0));
  EXPECT_EQ(tesk_color(204, 100, 51), b.GetColor(3, 0));
}

TEST(BitmapGradient, OffBitmapChangesNothing)
{
  tesk_bitmap b = blank(3, 3);
  b.DrawXGradientRectangle(3, 0, 9, 2, tesk_WHITE, tesk_WHITE);
  b.DrawYGradientRectangle(0, -9, 2, -1, tesk_WHITE, tesk_WHITE);
  b.DrawXGradientRectangle(INT_MIN, INT_MIN, -1, INT_MAX, tesk_WHITE, tesk_WHITE);
  EXPECT_EQ("...|...|...", picture(b, {{tesk_WHITE, 'w'}}));
}

TEST(BitmapGradient, WholeIntRangeDoesNotOverflow)
{
  tesk_bitmap b = blank(3, 1);
  b.DrawXGradientRectangle(INT_MIN, 0, INT_MAX, 0, tesk_BLACK, tesk_WHITE);
  // 65280 / (2^32 + 1) is 0: every column keeps the first colour.
  EXPECT_EQ(tesk_BLACK, b.GetColor(2, 0));
}

TEST(BitmapLine, PixelsDoNotDependOnEndPointOrder)
{
  check_cases({
      {"shallow", 6, 3, [](tesk_bitmap& b) { b.DrawLine(0, 0, 5, 2, ink); }, "##....|..##..|....##"},
      {"shallow reversed", 6, 3, [](tesk_bitmap& b) { b.DrawLine(5, 2, 0, 0, ink); }, "##....|..##..|....##"},
      {"diagonal", 4, 4, [](tesk_bitmap& b) { b.DrawLine(0, 0, 3, 3, ink); }, "#...|.#..|..#.|...#"},
      {"diagonal reversed", 4, 4, [](tesk_bitmap& b) { b.DrawLine(3, 3, 0, 0, ink); }, "#...|.#..|..#.|...#"},
      {"steep", 3, 4, [](tesk_bitmap& b) { b.DrawLine(0, 0, 1, 3, ink); }, "#..|#..|.#.|.#."},
      {"one point", 3, 2, [](tesk_bitmap& b) { b.DrawLine(1, 1, 1, 1, ink); }, "...|.#."},
      {"one point outside", 3, 2, [](tesk_bitmap& b) { b.DrawLine(3, 1, 3, 1, ink); }, "...|..."},
      {"clipped both ends", 4, 2, [](tesk_bitmap& b) { b.DrawLine(-5, 1, 9, 1, ink); }, "....|####"},
      {"row reversed", 4, 2, [](tesk_bitmap& b) { b.DrawLine(3, 0, 1, 0, ink); }, ".###|...."},
      {"row below", 4, 2, [](tesk_bitmap& b) { b.DrawLine(0, 2, 3, 2, ink); }, "....|...."},
      {"row left of it", 4, 2, [](tesk_bitmap& b) { b.DrawLine(-9, 1, -1, 1, ink); }, "....|...."},
      {"whole int range", 4, 2, [](tesk_bitmap& b) { b.DrawLine(INT_MIN, 0, INT_MAX, 0, ink); }, "####|...."},
      {"far diagonal", 4, 4, [](tesk_bitmap& b) { b.DrawLine(-1000000000, -1000000000, 1000000000, 1000000000, ink); },
       "#...|.#..|..#.|...#"},
      {"far steep", 2, 3, [](tesk_bitmap& b) { b.DrawLine(0, INT_MIN, 0, INT_MAX, ink); }, "#.|#.|#."},
      {"misses the bitmap", 4, 4, [](tesk_bitmap& b) { b.DrawLine(-9, 5, 9, 9, ink); }, "....|....|....|...."},
  });
}

namespace {

// The line walk taken literally, one pixel per step, with no clipping shortcuts.
void reference_line(tesk_bitmap& b, int x1, int y1, int x2, int y2, const tesk_color& c)
{
  if (x1 == x2 && y1 == y2) {
    b.DrawPixel(x1, y1, c);
    return;
  }
  int dx = abs(x1 - x2), dy = abs(y1 - y2);
  if (dy < dx) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    int error = dx / 2, y = y1;
    for (int x = x1; x <= x2; x++) {
      b.DrawPixel(x, y, c);
      error -= dy;
      if (error < 0) {
        y += y2 > y1 ? 1 : -1;
        error += dx;
      }
    }
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    int error = dy / 2, x = x1;
    for (int y = y1; y <= y2; y++) {
      b.DrawPixel(x, y, c);
      error -= dx;
      if (error < 0) {
        x += x2 > x1 ? 1 : -1;
        error += dy;
      }
    }
  }
}

void reference_gradient_line(tesk_bitmap& b, int x1, int y1, int x2, int y2, const tesk_color& first,
                             const tesk_color& second)
{
  int dx = abs(x2 - x1), dy = abs(y2 - y1);
  int x_major = dy < dx;
  int major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  int r = first.red * 256, g = first.green * 256, bl = first.blue * 256;
  int step_r = (second.red - first.red) * 256 / (major + 1);
  int step_g = (second.green - first.green) * 256 / (major + 1);
  int step_b = (second.blue - first.blue) * 256 / (major + 1);
  int error = -(major / 2), x = x1, y = y1;
  for (int i = 0; i <= major; i++) {
    b.DrawPixel(x, y, r >> 8, g >> 8, bl >> 8);
    r += step_r;
    g += step_g;
    bl += step_b;
    if (x_major)
      x += sx;
    else
      y += sy;
    error += minor;
    if (error >= 0) {
      if (x_major)
        y += sy;
      else
        x += sx;
      error -= major;
    }
  }
}

}  // namespace

TEST(BitmapLine, ClippedWalkMatchesTheFullWalk)
{
  srand(4);
  for (int i = 0; i < 400; i++) {
    int spread = i % 2 ? 60 : 3000;
    int p[4];
    for (int& v : p)
      v = rand() % (2 * spread + 1) - spread + 10;
    tesk_bitmap fast = blank(20, 15), slow = blank(20, 15);
    fast.DrawLine(p[0], p[1], p[2], p[3], ink);
    reference_line(slow, p[0], p[1], p[2], p[3], ink);
    ASSERT_EQ(picture(slow), picture(fast)) << p[0] << "," << p[1] << " - " << p[2] << "," << p[3];
  }
}

TEST(BitmapGradientLine, WalksFromTheFirstPointWithItsColour)
{
  tesk_bitmap b = blank(4, 2);
  b.DrawGradientLine(0, 0, 3, 0, tesk_BLACK, tesk_WHITE);
  b.DrawGradientLine(3, 1, 0, 1, tesk_BLACK, tesk_WHITE);
  // step = 65280 / 4 = 16320 per pixel
  int forward[4] = {0, 63, 127, 191};
  for (int x = 0; x < 4; x++) {
    EXPECT_EQ(forward[x], b.GetColor(x, 0).green) << x;
    EXPECT_EQ(forward[3 - x], b.GetColor(x, 1).green) << x;
  }
}

TEST(BitmapGradientLine, ClippedWalkMatchesTheFullWalk)
{
  srand(5);
  for (int i = 0; i < 400; i++) {
    int spread = i % 2 ? 40 : 2000;
    int p[4];
    for (int& v : p)
      v = rand() % (2 * spread + 1) - spread + 8;
    tesk_color first(rand() % 256, rand() % 256, rand() % 256), second(rand() % 256, rand() % 256, rand() % 256);
    tesk_bitmap fast = blank(16, 12), slow = blank(16, 12);
    fast.DrawGradientLine(p[0], p[1], p[2], p[3], first, second);
    reference_gradient_line(slow, p[0], p[1], p[2], p[3], first, second);
    ASSERT_TRUE(same_pixels(slow, fast)) << p[0] << "," << p[1] << " - " << p[2] << "," << p[3];
  }
}

TEST(BitmapGradientLine, ExtremeEndPointsStayInside)
{
  tesk_bitmap b = blank(3, 3);
  b.DrawGradientLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, tesk_WHITE, tesk_WHITE);
  b.DrawGradientLine(INT_MAX, 1, INT_MIN, 1, tesk_WHITE, tesk_WHITE);
  EXPECT_EQ("w..|www|..w", picture(b, {{tesk_WHITE, 'w'}}));
}

TEST(BitmapPolygon, FillsEvenOddUnderTheOutline)
{
  const tesk_color outline = tesk_GREEN, fill = tesk_BLUE;
  struct { const char* name; std::vector<wxPoint> points; int dx, dy; const char* expected; } cases[] = {
      {"rectangle", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 0, 0, ".......|.oooo..|.offo..|.oooo..|.......|......."},
      {"rectangle moved", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 1, 1, ".......|.oooo..|.offo..|.oooo..|.......|......."},
      {"triangle", {{1, 1}, {5, 1}, {3, 5}}, 0, 0, ".......|.ooooo.|.offfo.|..ofo..|..ofo..|...o..."},
      {"flat triangle is outline only", {{1, 2}, {3, 2}, {5, 2}}, 0, 0,
       ".......|.......|.ooooo.|.......|.......|......."},
      {"covers the bitmap", {{-1000000000, -1000000000}, {1000000000, -1000000000}, {1000000000, 1000000000},
                             {-1000000000, 1000000000}}, 0, 0,
       "fffffff|fffffff|fffffff|fffffff|fffffff|fffffff"},
      {"offsets past the int range", {{INT_MAX, INT_MAX}, {INT_MAX, 0}, {0, INT_MAX}}, INT_MAX, INT_MAX,
       ".......|.......|.......|.......|.......|......."},
  };
  for (auto& c : cases) {
    tesk_bitmap b = blank(7, 6);
    b.DrawPolygon((int)c.points.size(), c.points.data(), c.dx, c.dy, outline, fill);
    EXPECT_EQ(c.expected, picture(b, {{outline, 'o'}, {fill, 'f'}})) << c.name;
  }
}

TEST(BitmapPolygon, RefusesTooFewAndTooManyPoints)
{
  std::vector<wxPoint> many;
  for (int i = 0; i < tesk_bitmap::max_polygon_points; i++)
    many.push_back(wxPoint(i % 7, (i / 7) % 6));
  log_capture log(1);
  tesk_bitmap b = blank(7, 6);
  b.DrawPolygon(2, many.data(), 0, 0, ink, ink);
  b.DrawPolygon(tesk_bitmap::max_polygon_points, many.data(), 0, 0, ink, ink);
  EXPECT_EQ(".......|.......|.......|.......|.......|.......", picture(b));
  EXPECT_EQ("Error in tesk_bitmap::DrawPolygon(), only got 2 points, need a minimum of 3.\n"
            "Error in tesk_bitmap::DrawPolygon(), got 1000 points, max is 1000.\n",
            log.text());
  b.DrawPolygon(tesk_bitmap::max_polygon_points - 1, many.data(), 0, 0, ink, ink);
  EXPECT_NE(".......|.......|.......|.......|.......|.......", picture(b));
}

TEST(BitmapBlit, CopiesTheClippedRectangleWithAlpha)
{
  struct { const char* name; int x, y; } cases[] = {
      {"inside", 1, 1},         {"past left", -1, 0},       {"past top", 2, -1},
      {"last pixel only", 3, 2}, {"at width", 4, 0},         {"at height", 0, 3},
      {"far left", INT_MIN, 0}, {"far right", INT_MAX, INT_MAX},
  };
  tesk_bitmap source = with_alpha(2, 2, 60);
  for (const auto& c : cases) {
    tesk_bitmap plain = blank(4, 3), blended = blank(4, 3);
    plain.DrawBitmapIgnoreAlpha(source, c.x, c.y);
    blended.DrawBitmapUseAlpha(source, c.x, c.y);
    for (int y = 0; y < 3; y++)
      for (int x = 0; x < 4; x++) {
        long long sx = (long long)x - c.x, sy = (long long)y - c.y;
        bool covered = sx >= 0 && sx < 2 && sy >= 0 && sy < 2;
        tesk_color s = source.GetColor((int)sx, (int)sy);
        EXPECT_EQ(covered ? s : paper, plain.GetColor(x, y)) << c.name << " " << x << "," << y;
        EXPECT_EQ(covered ? 60 : 255, plain.GetAlpha(x, y)) << c.name << " " << x << "," << y;
        tesk_color scaled(s.red * 60 >> 8, s.green * 60 >> 8, s.blue * 60 >> 8);
        EXPECT_EQ(covered ? scaled : paper, blended.GetColor(x, y)) << c.name << " " << x << "," << y;
        EXPECT_EQ(255, blended.GetAlpha(x, y)) << c.name << " " << x << "," << y;
      }
  }
}

TEST(BitmapBlit, AlphaBlitIgnoresTheOldColour)
{
  tesk_bitmap b(2, 1);
  b.Clear(tesk_WHITE);
  b.DrawBitmapUseAlpha(with_alpha(1, 1, 0), 0, 0);
  b.DrawBitmapUseAlpha(with_alpha(1, 1, 255), 1, 0);
  EXPECT_EQ(tesk_BLACK, b.GetColor(0, 0));
  EXPECT_EQ(tesk_color(0, 0, 199), b.GetColor(1, 0));
}

TEST(BitmapBlit, OverlappingCopyOfItselfReadsTheOldPixels)
{
  tesk_bitmap b = with_alpha(5, 5, 255);
  tesk_bitmap expected(b);
  tesk_bitmap before(b);
  expected.DrawBitmapIgnoreAlpha(before, 1, 1);
  b.DrawBitmapIgnoreAlpha(b, 1, 1);
  EXPECT_TRUE(same_pixels(expected, b));
}

namespace {

// A glyph whose green channel holds the given coverage values, one row.
tesk_bitmap coverage_glyph(const std::vector<int>& coverage)
{
  wxImage image((int)coverage.size(), 1);
  for (int x = 0; x < (int)coverage.size(); x++)
    image.SetRGB(x, 0, 0, (unsigned char)coverage[x], 0);
  return tesk_bitmap(image);
}

}  // namespace

TEST(BitmapGlyph, OpaqueBlendUsesBackgroundWithoutInk)
{
  tesk_bitmap glyph = coverage_glyph({0, 255, 128});
  tesk_bitmap b = with_alpha(3, 1, 5);
  b.DrawTextGlyph(glyph, 0, 0, tesk_color(255, 200, 0), tesk_color(10, 100, 20));
  EXPECT_EQ(tesk_color(10, 100, 20), b.GetColor(0, 0));
  // (l * fg + (255 - l) * bg) / 255, rounded: full ink is exactly the foreground.
  EXPECT_EQ(tesk_color(255, 200, 0), b.GetColor(1, 0));
  EXPECT_EQ(tesk_color(133, 150, 10), b.GetColor(2, 0));
  EXPECT_EQ(5, b.GetAlpha(2, 0));
}

TEST(BitmapGlyph, TransparentBlendKeepsUninkedPixels)
{
  tesk_bitmap glyph = coverage_glyph({0, 255, 128});
  tesk_bitmap b(3, 1);
  b.Clear(tesk_color(10, 100, 20));
  b.DrawTextGlyphTransparent(glyph, 0, 0, tesk_color(255, 200, 0));
  EXPECT_EQ(tesk_color(10, 100, 20), b.GetColor(0, 0));
  EXPECT_EQ(tesk_color(255, 200, 0), b.GetColor(1, 0));
  EXPECT_EQ(tesk_color(133, 150, 10), b.GetColor(2, 0));
}

TEST(BitmapGlyph, ClippedAtEveryEdge)
{
  tesk_bitmap glyph = coverage_glyph({255, 255, 255});
  struct { const char* name; int x, y; const char* expected; } cases[] = {
      {"inside", 1, 1, "....|.###|...."},    {"past left", -2, 0, "#...|....|...."},
      {"past right", 3, 2, "....|....|...#"}, {"above", 0, -1, "....|....|...."},
      {"below", 0, 3, "....|....|...."},     {"far", INT_MAX, INT_MAX, "....|....|...."},
  };
  for (const auto& c : cases) {
    tesk_bitmap b = blank(4, 3);
    b.DrawTextGlyph(glyph, c.x, c.y, tesk_WHITE, tesk_BLACK);
    EXPECT_EQ(c.expected, picture(b, {{tesk_WHITE, '#'}})) << c.name;
  }
}

TEST(BitmapBorders, ThinBorderHasBlackCorners)
{
  tesk_bitmap b(5, 4);
  b.Clear(tesk_GREY);
  draw_thin_border(b, tesk_WHITE, 5, 4);
  EXPECT_EQ("kwwwk|w...w|w...w|kwwwk", picture(b, {{tesk_WHITE, 'w'}, {tesk_BLACK, 'k'}}));
}

TEST(BitmapBorders, StrongBorderSides)
{
  const tesk_color gold(200, 160, 0);
  struct { const char* name; int sides; const tesk_color* colour; const char* expected; } cases[] = {
      {"left", 8, nullptr, "wg...|wg...|wg..."},
      {"right", 2, nullptr, "...ww|...ww|...ww"},
      {"top", 1, nullptr, "wwwww|.....|....."},
      {"bottom", 4, nullptr, ".....|.....|wwwww"},
      {"all in gold", 15, &gold, "yyyyy|yy.yy|yyyyy"},
  };
  for (const auto& c : cases) {
    tesk_bitmap b = blank(5, 3);
    draw_strong_border(b, 5, 3, c.sides, c.colour);
    EXPECT_EQ(c.expected, picture(b, {{tesk_WHITE, 'w'}, {tesk_GREY, 'g'}, {gold, 'y'}})) << c.name;
  }
}

TEST(BitmapToolkit, PaintCopyKeepsEveryChannelInPlace)
{
  tesk_bitmap b(3, 2);
  b.Clear(tesk_color(1, 2, 3));
  b.DrawPixel(2, 1, 250, 120, 7);
  wxBitmap target;
  ASSERT_EQ(1, b.CopyToWxBitmap(target));
  wxImage back = target.ConvertToImage();
  EXPECT_EQ(3, back.GetWidth());
  EXPECT_EQ(250, back.GetRed(2, 1));
  EXPECT_EQ(120, back.GetGreen(2, 1));
  EXPECT_EQ(7, back.GetBlue(2, 1));
  EXPECT_EQ(3, back.GetBlue(0, 0));

  tesk_bitmap larger(5, 4);
  larger.Clear(tesk_RED);
  ASSERT_EQ(1, larger.CopyToWxBitmap(target));
  EXPECT_EQ(5, target.GetWidth());
  EXPECT_EQ(255, target.ConvertToImage().GetRed(4, 3));
}

TEST(BitmapToolkit, PaintOntoADeviceContextPlacesEveryChannel)
{
  tesk_bitmap b(3, 2);
  b.Clear(tesk_color(250, 120, 7));
  b.DrawPixel(2, 1, 1, 2, 3);
  wxBitmap canvas(6, 4, 24);
  wxBitmap scratch;
  {
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    ASSERT_EQ(1, b.PaintOnto(dc, 2, 1, scratch));
  }
  wxImage shown = canvas.ConvertToImage();
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 6; x++) {
      tesk_color expected = x >= 2 && x < 5 && y >= 1 && y < 3 ? b.GetColor(x - 2, y - 1) : tesk_WHITE;
      EXPECT_EQ(expected, tesk_color(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)))
          << x << "," << y;
    }
}

TEST(BitmapToolkit, ImageRoundTripKeepsAlpha)
{
  tesk_bitmap b = with_alpha(3, 2, 33);
  tesk_bitmap back(b.ConvertToImage());
  EXPECT_TRUE(same_pixels(b, back));
}
