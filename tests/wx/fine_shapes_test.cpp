// Fine shapes on a scaled bitmap: lines one layout pixel thick that step one device pixel
// at a time, circles and polygons at their true outline, all within their blocks; at
// scale 1 the switch changes nothing.
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <functional>
#include <vector>

namespace {

tesk_bitmap fine_bitmap(int width, int height, int scale)
{
  tesk_bitmap b(width, height, scale);
  b.SetFineShapes(1);
  b.Clear(tesk_BLACK);
  return b;
}

// The device columns lit (not black) in device row y.
std::vector<int> lit_in_row(const tesk_bitmap& b, int y)
{
  std::vector<int> lit;
  for (int x = 0; x < b.GetDeviceWidth(); x++)
    if (b.GetDeviceColor(x, y) != tesk_BLACK)
      lit.push_back(x);
  return lit;
}

std::vector<int> lit_in_column(const tesk_bitmap& b, int x)
{
  std::vector<int> lit;
  for (int y = 0; y < b.GetDeviceHeight(); y++)
    if (b.GetDeviceColor(x, y) != tesk_BLACK)
      lit.push_back(y);
  return lit;
}

bool same_pixels(const tesk_bitmap& a, const tesk_bitmap& b)
{
  if (a.GetDeviceWidth() != b.GetDeviceWidth() || a.GetDeviceHeight() != b.GetDeviceHeight())
    return false;
  for (int y = 0; y < a.GetDeviceHeight(); y++)
    for (int x = 0; x < a.GetDeviceWidth(); x++)
      if (a.GetDeviceColor(x, y) != b.GetDeviceColor(x, y))
        return false;
  return true;
}

}  // namespace

TEST(FineShapes, DiagonalIsTwoDevicePixelsWideAndStepsOnePixelPerRow)
{
  struct { const char* name; int x1, y1, x2, y2; int dir; } cases[] = {
      {"down to the right", 1, 1, 10, 10, 1},
      {"same line from its other end", 10, 10, 1, 1, 1},
      {"up to the right", 1, 10, 10, 1, -1},
  };
  for (const auto& c : cases) {
    tesk_bitmap b = fine_bitmap(12, 12, 2);
    b.DrawLine(c.x1, c.y1, c.x2, c.y2, tesk_WHITE);
    // Rows 2..21 are the blocks of layout rows 1..10.
    int previous = -1;
    for (int y = 2; y <= 21; y++) {
      std::vector<int> lit = lit_in_row(b, y);
      ASSERT_FALSE(lit.empty()) << c.name << " row " << y;
      const int last_row = c.dir > 0 ? 21 : 2;
      EXPECT_EQ(y == last_row ? 1u : 2u, lit.size()) << c.name << " row " << y;
      EXPECT_EQ(lit.size(), (size_t)(lit.back() - lit.front() + 1)) << c.name << " row " << y;
      if (previous >= 0) {
        EXPECT_EQ(previous + c.dir, lit.front()) << c.name << " row " << y;
      }
      previous = lit.front();
    }
    EXPECT_TRUE(lit_in_row(b, 1).empty()) << c.name;
    EXPECT_TRUE(lit_in_row(b, 22).empty()) << c.name;
  }
}

TEST(FineShapes, ShallowLineStaysInItsBlocksAndNeverJumps)
{
  tesk_bitmap b = fine_bitmap(20, 12, 2);
  b.DrawLine(1, 1, 17, 9, tesk_YELLOW);
  int previous = -1;
  for (int x = 0; x < b.GetDeviceWidth(); x++) {
    std::vector<int> lit = lit_in_column(b, x);
    if (x < 2 || x > 35) {
      EXPECT_TRUE(lit.empty()) << "column " << x;
      continue;
    }
    ASSERT_EQ(2u, lit.size()) << "column " << x;
    EXPECT_EQ(lit.front() + 1, lit.back()) << "column " << x;
    EXPECT_GE(lit.front(), 2) << "column " << x;
    EXPECT_LE(lit.back(), 19) << "column " << x;
    if (previous >= 0) {
      EXPECT_GE(lit.front(), previous) << "column " << x;
      EXPECT_LE(lit.front(), previous + 1) << "column " << x;
    }
    previous = lit.front();
  }
  EXPECT_EQ(2, lit_in_column(b, 2).front());
  EXPECT_EQ(18, lit_in_column(b, 35).front());
}

TEST(FineShapes, StraightLinesAndScaleOneAreUnchanged)
{
  struct { const char* name; int scale; std::function<void(tesk_bitmap&)> draw; } cases[] = {
      {"horizontal line at scale 2", 2, [](tesk_bitmap& b) { b.DrawLine(2, 3, 15, 3, tesk_RED); }},
      {"vertical line at scale 2", 2, [](tesk_bitmap& b) { b.DrawLine(4, 11, 4, 0, tesk_RED); }},
      {"diagonal line at scale 1", 1, [](tesk_bitmap& b) { b.DrawLine(1, 1, 17, 9, tesk_RED); }},
      {"gradient line at scale 1", 1, [](tesk_bitmap& b) { b.DrawGradientLine(2, 12, 15, 0, tesk_RED, tesk_BLUE); }},
      {"circle at scale 1", 1, [](tesk_bitmap& b) { b.DrawFilledCircle(9, 7, 5, tesk_CYAN); }},
      {"polygon at scale 1", 1, [](tesk_bitmap& b) {
         wxPoint points[] = {wxPoint(0, 0), wxPoint(10, 2), wxPoint(4, 11)};
         b.DrawPolygon(3, points, 3, 1, tesk_WHITE, tesk_PURPLE);
       }},
  };
  for (const auto& c : cases) {
    tesk_bitmap blocks(18, 13, c.scale);
    blocks.Clear(tesk_BLACK);
    tesk_bitmap fine = fine_bitmap(18, 13, c.scale);
    c.draw(blocks);
    c.draw(fine);
    EXPECT_TRUE(same_pixels(blocks, fine)) << c.name;
  }
}

TEST(FineShapes, GradientLineStepsItsColourPerDevicePixel)
{
  tesk_bitmap b = fine_bitmap(12, 4, 2);
  b.DrawGradientLine(0, 1, 9, 1, tesk_RED, tesk_BLUE);
  EXPECT_EQ(tesk_RED, b.GetDeviceColor(0, 2));
  EXPECT_EQ(tesk_RED, b.GetDeviceColor(0, 3));
  int previous_red = 256;
  for (int x = 0; x < 20; x++) {
    tesk_color c = b.GetDeviceColor(x, 2);
    EXPECT_LT(c.red, previous_red) << "column " << x;
    EXPECT_EQ(c, b.GetDeviceColor(x, 3)) << "column " << x;
    previous_red = c.red;
  }
  EXPECT_EQ(tesk_BLACK, b.GetDeviceColor(20, 2));
}

TEST(FineShapes, CircleIsRoundSymmetricAndOfTheRightArea)
{
  struct { const char* name; int radius; int expected; } cases[] = {
      {"radius 0 is one block", 0, 4},
      {"radius 5", 5, 380},     // pi (2 x 5.5)^2 device pixels, about
      {"radius 9", 9, 1134},
  };
  for (const auto& c : cases) {
    tesk_bitmap b = fine_bitmap(24, 24, 2);
    b.DrawFilledCircle(11, 11, c.radius, tesk_GREEN);
    int area = 0;
    for (int y = 0; y < b.GetDeviceHeight(); y++)
      for (int x = 0; x < b.GetDeviceWidth(); x++) {
        const int lit = b.GetDeviceColor(x, y) == tesk_GREEN;
        area += lit;
        // The centre of the block (11, 11) is the device corner (23, 23).
        EXPECT_EQ(lit, b.GetDeviceColor(45 - x, y) == tesk_GREEN) << c.name << " at " << x << "," << y;
        EXPECT_EQ(lit, b.GetDeviceColor(y, x) == tesk_GREEN) << c.name << " at " << x << "," << y;
      }
    EXPECT_NEAR(c.expected, area, c.expected / 20 + 1) << c.name;
    if (c.radius > 0) {
      // The topmost block row is lit, but narrower than the blocks the layout rule fills:
      // the outline curves inside the blocks instead of stepping by whole ones.
      tesk_bitmap blocks(24, 24, 2);
      blocks.Clear(tesk_BLACK);
      blocks.DrawFilledCircle(11, 11, c.radius, tesk_GREEN);
      const int top = (11 - c.radius) * 2;
      EXPECT_TRUE(lit_in_row(b, top - 1).empty()) << c.name;
      EXPECT_FALSE(lit_in_row(b, top).empty()) << c.name;
      EXPECT_LT(lit_in_row(b, top).size(), lit_in_row(blocks, top).size()) << c.name;
    }
  }
}

TEST(FineShapes, PolygonFillsInsideItsOutlineAndBlocks)
{
  tesk_bitmap b = fine_bitmap(16, 16, 2);
  wxPoint points[] = {wxPoint(0, 0), wxPoint(10, 10), wxPoint(0, 10)};
  b.DrawPolygon(3, points, 2, 2, tesk_WHITE, tesk_PURPLE);
  // Nothing outside the blocks of the corners' bounding box (layout 2..12).
  for (int y = 0; y < b.GetDeviceHeight(); y++)
    for (int x = 0; x < b.GetDeviceWidth(); x++)
      if (x < 4 || x > 25 || y < 4 || y > 25) {
        ASSERT_EQ(tesk_BLACK, b.GetDeviceColor(x, y)) << x << "," << y;
      }
  EXPECT_EQ(tesk_PURPLE, b.GetDeviceColor(9, 20));
  // The slanted edge: per device row a run of outline two wide, one pixel further each row.
  int previous = -1;
  for (int y = 6; y <= 22; y++) {
    int edge = -1;
    for (int x = b.GetDeviceWidth() - 1; x >= 0; x--)
      if (b.GetDeviceColor(x, y) == tesk_WHITE) {
        edge = x;
        break;
      }
    ASSERT_GE(edge, 0) << "row " << y;
    EXPECT_EQ(tesk_WHITE, b.GetDeviceColor(edge - 1, y)) << "row " << y;
    EXPECT_EQ(tesk_BLACK, b.GetDeviceColor(edge + 1, y)) << "row " << y;
    if (previous >= 0) {
      EXPECT_EQ(previous + 1, edge) << "row " << y;
    }
    previous = edge;
  }
}

TEST(FineShapes, CopiesDrawTheSameWay)
{
  tesk_bitmap b = fine_bitmap(4, 4, 2);
  tesk_bitmap copy(b);
  tesk_bitmap assigned;
  assigned = b;
  EXPECT_EQ(1, copy.GetFineShapes());
  EXPECT_EQ(1, assigned.GetFineShapes());
  EXPECT_EQ(0, tesk_bitmap(4, 4, 2).GetFineShapes());
}
