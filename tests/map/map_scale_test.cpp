// The map at the device pixels of a high-density view: straight features cover exactly
// the blocks of their layout pixels, slanted ones step one device pixel at a time with
// the same ink, and the model redraws at a new density without disturbing its animation.
#include "client/map/map_draw.h"
#include "client/map/map_model.h"
#include "client/map/map_view_draw.h"
#include "map/map_payload.h"
#include "support/panel_pixels.h"
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

tesk_bitmap draw(const std::string& text, int s, int scale)
{
  tesk_map_grid grid;
  tesk_map_payload_info info;
  tesk_map_parse(text.data(), (int)text.size(), grid, info);
  tesk_bitmap b(tesk_map_bitmap_side(s), tesk_map_bitmap_side(s), scale);
  b.SetFineShapes(1);
  tesk_map_draw(grid, s, 1, b);
  return b;
}


bool is_blown_up(const tesk_bitmap& plain, const tesk_bitmap& scaled)
{
  const int s = scaled.GetScale();
  for (int y = 0; y < scaled.GetDeviceHeight(); y++)
    for (int x = 0; x < scaled.GetDeviceWidth(); x++)
      if (scaled.GetDeviceColor(x, y) != plain.GetColor(x / s, y / s))
        return false;
  return true;
}

int device_count(const tesk_bitmap& b, const tesk_color& c, int x0, int y0, int x1, int y1)
{
  int n = 0;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      n += b.GetDeviceColor(x, y) == c;
  return n;
}

// Rooms with seams, a wall, a door and a straight road; every corner walled, so nothing
// slants.
std::string straight_map()
{
  map_payload p;
  p.room(11, 11, 'J', 'B', 'E').room(13, 11, 'J', 'B', 'K').room(11, 13, 'E', '@', 'F').room(9, 11, 'H', '@', 'G');
  p.link(11, 12, 'C').link(10, 11, 'D').link(11, 10, 'D');
  for (int y = 0; y < tesk_map_side; y += 2)
    for (int x = 0; x < tesk_map_side; x += 2)
      p.corner(x, y, 'D', 'D');
  return p.text();
}

const int sizes[] = {5, 7, 11};

}  // namespace

TEST(MapScale, StraightFeaturesCoverExactlyTheirBlocks)
{
  for (int s : sizes) {
    tesk_bitmap plain = draw(straight_map(), s, 1);
    tesk_bitmap scaled = draw(straight_map(), s, 2);
    EXPECT_EQ(plain.GetWidth(), scaled.GetWidth()) << s;
    EXPECT_TRUE(is_blown_up(plain, scaled)) << "size " << s;
  }
}

TEST(MapScale, SlantedFeaturesStepByDevicePixelsWithTheSameInk)
{
  struct { const char* name; char flags; char corner; } cases[] = {
      {"star", 'A', 'D'},
      {"up and down chevrons", 'X', 'D'},
      {"open diagonals between rooms", '@', '@'},
  };
  for (const auto& c : cases)
    for (int s : sizes) {
      map_payload p;
      p.room(11, 11, '_', c.flags, 'E').room(13, 13, 'J', '@', 'F');
      p.corner(12, 12, c.corner, c.corner);
      tesk_bitmap plain = draw(p.text(), s, 1);
      tesk_bitmap scaled = draw(p.text(), s, 2);
      EXPECT_EQ(0, split_blocks(plain, plain.GetWidth(), plain.GetHeight())) << c.name << " size " << s;
      EXPECT_GT(split_blocks(scaled, scaled.GetWidth(), scaled.GetHeight()), 0) << c.name << " size " << s;
      // The player's room: a one-pixel line is two device pixels wide, so the ink is
      // about four times the layout ink, not more (thick) nor less (thin).
      const int h = s / 2, left = s * 11 - h + 1, right = left + 2 * s - 1;
      const tesk_color ink = c.flags == '@' ? tesk_WHITE : tesk_BLACK;
      const int layout_ink = device_count(plain, ink, left, left, right, right);
      const int device_ink = device_count(scaled, ink, 2 * left, 2 * left, 2 * right + 1, 2 * right + 1);
      ASSERT_GT(layout_ink, 0) << c.name << " size " << s;
      EXPECT_GE(device_ink, 3 * layout_ink) << c.name << " size " << s;
      EXPECT_LE(device_ink, 5 * layout_ink) << c.name << " size " << s;
    }
}

TEST(MapScale, ModelRedrawsAtTheViewsDensityWithoutDisturbingTheSlide)
{
  int playing = 1;
  tesk_automap_model model(7, [&] { return playing; });
  map_payload p;
  p.room(11, 11, 'J', 'A', 'E').room(13, 11, 'J', '@', 'F');
  std::string first = p.text();
  model.receive(first.data(), (int)first.size());
  std::string moved = p.slide('B').text();
  model.receive(moved.data(), (int)moved.size());
  const int x_offset = model.x_offset(), animating = model.animating();
  ASSERT_NE(0, x_offset);

  model.set_scale(2);
  EXPECT_EQ(2, model.scale());
  EXPECT_EQ(tesk_map_bitmap_side(7), model.map_bitmap().GetWidth());
  EXPECT_EQ(x_offset, model.x_offset());
  EXPECT_EQ(animating, model.animating());
  tesk_bitmap expected = draw(moved, 7, 2);
  for (int y = 0; y < expected.GetDeviceHeight(); y += 3)
    for (int x = 0; x < expected.GetDeviceWidth(); x += 3)
      ASSERT_EQ(expected.GetDeviceColor(x, y), model.map_bitmap().GetDeviceColor(x, y)) << x << "," << y;

  // The view copies the map's device pixels one for one, shifted by the slide.
  const int v = model.view_size();
  tesk_bitmap view(v, v, 2);
  view.SetFineShapes(1);
  tesk_map_draw_view(view, model, tesk_map_pointer(), nullptr);
  const int origin = v / 2 - tesk_map_side * 7 / 2 - 1 - model.x_offset();
  const int top = v / 2 - tesk_map_side * 7 / 2 - 1 - model.y_offset();
  for (int y = 0; y < 2 * v; y += 5) {
    const int x = 7;   // far from the marker in the middle
    const int mx = x - 2 * origin, my = y - 2 * top;
    if (mx >= 0 && my >= 0 && mx < expected.GetDeviceWidth() && my < expected.GetDeviceHeight()) {
      EXPECT_EQ(expected.GetDeviceColor(mx, my), view.GetDeviceColor(x, y)) << y;
    }
  }

  model.set_scale(1);
  EXPECT_EQ(1, model.scale());
  tesk_bitmap plain = draw(moved, 7, 1);
  for (int y = 0; y < plain.GetHeight(); y++)
    for (int x = 0; x < plain.GetWidth(); x++)
      ASSERT_EQ(plain.GetColor(x, y), model.map_bitmap().GetColor(x, y)) << x << "," << y;
}
