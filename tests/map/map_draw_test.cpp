// Pixels of the drawn map and of the composed view, from fixed grids at each
// size. Expected values come from the drawing rules: where each feature lies and
// which colour it has, chosen where no random texture can reach.
#include "client/map/map_draw.h"
#include "client/map/map_model.h"
#include "client/map/map_terrain.h"
#include "client/map/map_view_draw.h"
#include "map/map_payload.h"
#include "support/panel_pixels.h"
#include "tesk_wx/bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const tesk_color black(0, 0, 0), white(255, 255, 255);
const tesk_color silver(0xc0, 0xc0, 0xc0);   // terrain "J"
const int sizes[] = {5, 7, 11, 15, 41};

tesk_bitmap draw(const std::string& text, int s, int playing = 1)
{
  tesk_map_grid grid;
  tesk_map_payload_info info;
  tesk_map_parse(text.data(), (int)text.size(), grid, info);
  tesk_bitmap b(tesk_map_bitmap_side(s), tesk_map_bitmap_side(s));
  tesk_map_draw(grid, s, playing, b);
  return b;
}

int count_colour(const tesk_bitmap& b, const tesk_color& c)
{
  int n = 0;
  for (int y = 0; y < b.GetHeight(); y++)
    for (int x = 0; x < b.GetWidth(); x++)
      n += b.GetColor(x, y) == c;
  return n;
}

TEST(MapDraw, TerrainTable)
{
  EXPECT_EQ(tesk_color(0x40, 0x40, 0x40), tesk_map_terrain(0).main);
  EXPECT_EQ(tesk_color(0xc0 * 85 / 100, 0xc0 * 85 / 100, 0xc0 * 85 / 100), tesk_map_terrain(10).dark);
  EXPECT_EQ(tesk_color(230, 230, 230), tesk_map_terrain(10).light);
  EXPECT_EQ(tesk_color(0, 255, 0), tesk_map_terrain(3).light);       // 306 capped
  EXPECT_EQ(tesk_color(255, 255, 255), tesk_map_terrain(31).light);   // capped
  EXPECT_EQ(tesk_color(0x00, 0xc0, 0xf0), tesk_map_terrain(19).dark);
  EXPECT_EQ(tesk_color(0xff, 0xa0, 0x00), tesk_map_terrain(25).light);
  EXPECT_EQ(tesk_color(0x00, 0x60, 0x00), tesk_map_terrain(34).main);
  EXPECT_EQ(tesk_color(64, 64, 64), tesk_map_terrain(35).main);
  EXPECT_EQ(tesk_color(64, 64, 64), tesk_map_terrain(-1).main);
  EXPECT_EQ(tesk_color(54, 54, 54), tesk_map_terrain(-100).dark);
}

TEST(MapDraw, NothingIsDrawnWhileNotPlayingOrWithoutRooms)
{
  for (int s : sizes) {
    tesk_bitmap b = draw(map_payload_full(), s, 0);
    EXPECT_EQ(b.GetWidth() * b.GetHeight(), count_colour(b, black)) << s;
    map_payload terrain_without_seed;
    terrain_without_seed.room(11, 11, 'J', 'B', '@').link(12, 11, 'C');
    tesk_bitmap e = draw(terrain_without_seed.text(), s);
    EXPECT_EQ(0, count_colour(e, silver)) << s;
  }
}

TEST(MapDraw, SeamBetweenTwoRoomsAndTheLinkDrawnOnIt)
{
  for (int s : sizes) {
    const int h = s / 2;
    const int X = s * 12 + 1 + h;      // the middle column of the seam between (11, 11) and (13, 11)
    const int cy = s * 11 + h + 1;     // the rooms' centre row
    map_payload p;
    p.room(11, 11, 'J', '@', 'E').room(13, 11, 'J', '@', 'K');
    tesk_bitmap open = draw(p.text(), s);
    for (int dx = -1; dx <= 1; dx++)
      EXPECT_EQ(silver, open.GetColor(X + dx, cy)) << "size " << s;
    EXPECT_EQ(black, open.GetColor(X, s * 9)) << "above the rooms, size " << s;

    tesk_bitmap wall = draw(p.link(12, 11, 'D').text(), s);
    for (int y = s * 11; y <= s * 11 + s + 1; y++)
      EXPECT_EQ(white, wall.GetColor(X, y)) << "size " << s << " row " << y;
    for (int y = s * 11 + 1; y <= s * 11 + s; y++) {
      EXPECT_EQ(white, wall.GetColor(X - 1, y));
      EXPECT_EQ(white, wall.GetColor(X + 1, y));
    }
    EXPECT_EQ(silver, wall.GetColor(X - 1, s * 11)) << "size " << s;

    tesk_bitmap red = draw(p.link(12, 11, 'C').text(), s);
    tesk_bitmap green = draw(p.link(12, 11, 'B').text(), s);
    for (int y = s * 11 + 1; y <= s * 11 + s; y++) {
      EXPECT_EQ(tesk_map_door_red, red.GetColor(X, y));
      EXPECT_EQ(tesk_map_door_green, green.GetColor(X, y));
      EXPECT_EQ(silver, red.GetColor(X + 1, y));
    }
    tesk_bitmap plain = draw(p.link(12, 11, 'A').text(), s);
    EXPECT_TRUE(same_colours(open, plain)) << "link 1 draws nothing itself, size " << s;
  }
}

TEST(MapDraw, VerticalWallAndUnknownTerrain)
{
  for (int s : sizes) {
    const int h = s / 2;
    const int Y = s * 12 + 1 + h;      // the middle row of the seam between (11, 11) and (11, 13)
    const int cx = s * 11 + h + 1;
    map_payload p;
    p.room(11, 11, 'c', '@', 'E').room(11, 13, 'c', '@', 'F');
    tesk_bitmap open = draw(p.text(), s);
    EXPECT_EQ(tesk_color(64, 64, 64), open.GetColor(cx, Y)) << s;
    tesk_bitmap wall = draw(p.link(11, 12, 'D').text(), s);
    for (int x = s * 11; x <= s * 11 + s + 1; x++)
      EXPECT_EQ(white, wall.GetColor(x, Y)) << "size " << s << " column " << x;
  }
}

TEST(MapDraw, CornerBlendMixesTheFourRooms)
{
  const tesk_color nw(0x00, 0xff, 0x00), ne(0x00, 0x00, 0x80), sw(0xff, 0x20, 0x00), se(0xff, 0xff, 0xff);
  map_payload p;
  p.room(11, 11, 'C', '@', 'E').room(13, 11, 'R', '@', 'F').room(11, 13, 'Y', '@', 'G').room(13, 13, '_', '@', 'H');
  auto mix = [](int from, int to, int step) { return from + step * ((to - from) / 4); };
  for (int s : sizes) {
    tesk_bitmap b = draw(p.text(), s);
    const int Z = s * 12 + s / 2, M = Z;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        tesk_color left(mix(nw.red, sw.red, i + 1), mix(nw.green, sw.green, i + 1), mix(nw.blue, sw.blue, i + 1));
        tesk_color right(mix(ne.red, se.red, i + 1), mix(ne.green, se.green, i + 1), mix(ne.blue, se.blue, i + 1));
        tesk_color want(mix(left.red, right.red, j + 1), mix(left.green, right.green, j + 1),
                        mix(left.blue, right.blue, j + 1));
        EXPECT_EQ(want, b.GetColor(Z + j, M + i)) << "size " << s << " at " << j << "," << i;
      }
    // Worked by hand for the middle pixel: left (126, 145, 0), right (126, 126, 190).
    EXPECT_EQ(tesk_color(126, 137, 94), b.GetColor(Z + 1, M + 1)) << s;
  }
}

TEST(MapDraw, StarAndChevronsAreBlack)
{
  for (int s : sizes) {
    const int h = s / 2, c = s * 11 + h + 1, r = s - 2, g = s / 3;
    map_payload star;
    star.room(11, 11, '_', 'A', 'E');
    tesk_bitmap b = draw(star.text(), s);
    EXPECT_EQ(black, b.GetColor(c, c - r)) << s;
    const int k = (int)(sin(2.3561944901925003) * r);
    EXPECT_EQ(black, b.GetColor(c - k, c + k)) << s;

    map_payload chevrons;
    chevrons.room(11, 11, '_', 'X', 'E');   // 24: up and down
    tesk_bitmap v = draw(chevrons.text(), s);
    const int T = c - s + 2, B = c + s - 2;
    EXPECT_EQ(black, v.GetColor(c, T));
    EXPECT_EQ(black, v.GetColor(c - g, T + g));
    EXPECT_EQ(black, v.GetColor(c + g, T + g + 1));
    EXPECT_EQ(black, v.GetColor(c, B));
    EXPECT_EQ(black, v.GetColor(c + g, B - g));

    map_payload star_wins;
    star_wins.room(11, 11, '_', 'Y', 'E');  // 25: star with both chevron bits
    tesk_bitmap w = draw(star_wins.text(), s);
    EXPECT_TRUE(same_colours(b, w)) << "chevrons only without the star, size " << s;
  }
}

TEST(MapDraw, WideRoadsAndDottedTrails)
{
  for (int s : sizes) {
    const int h = s / 2, o = s * 12 + 1 + h, t = o - s, e = o + s - 1, u = s * 11 + 1 + h;
    map_payload road;
    road.room(11, 11, 'J', 'B', 'E').room(13, 11, 'J', 'B', 'K');
    tesk_bitmap b = draw(road.text(), s);
    EXPECT_EQ(tesk_map_road_dark, b.GetColor(t - 1, u)) << s;
    EXPECT_EQ(tesk_map_road_light, b.GetColor(e + 1, u - 1)) << s;
    EXPECT_EQ(tesk_map_road_light, b.GetColor(e + 1, u + 1)) << s;
    EXPECT_EQ(tesk_map_road_dark, b.GetColor(e + 1, u)) << s;
    EXPECT_EQ(tesk_map_road_dark, b.GetColor(e + 2, u)) << s;
    for (int k = t; k <= e; k++) {
      int dark_rows = 0;
      for (int y = u - 1; y <= u + 1; y++)
        dark_rows += b.GetColor(k, y) == tesk_map_road_dark;
      EXPECT_EQ(1, dark_rows) << "one dark pixel per column, size " << s << " column " << k;
    }
    tesk_bitmap walled = draw(road.link(12, 11, 'D').text(), s);
    EXPECT_EQ(0, count_colour(walled, tesk_map_road_dark)) << s;

    map_payload trail;
    trail.room(11, 11, 'J', 'B', 'E').room(13, 11, 'J', 'D', 'K');
    tesk_bitmap d = draw(trail.text(), s);
    EXPECT_EQ(0, count_colour(d, tesk_map_road_light)) << s;
    const int dots = count_colour(d, tesk_map_road_dark);
    EXPECT_GT(dots, 0) << s;
    EXPECT_LE(dots, 2 * s) << s;
  }
}

TEST(MapDraw, TheSameGridAlwaysGivesTheSamePixels)
{
  for (int s : sizes) {
    tesk_bitmap a = draw(map_payload_full(), s);
    tesk_bitmap b = draw(map_payload_full(), s);
    EXPECT_TRUE(same_colours(a, b)) << s;
  }
  map_payload one, other;
  one.room(11, 11, 'J', '@', 'E');
  other.room(11, 11, 'J', '@', 'F');
  EXPECT_FALSE(same_colours(draw(one.text(), 11), draw(other.text(), 11)));
}

struct view_fixture : testing::Test
{
  int playing = 1;
  tesk_automap_model model{5, [this] { return playing; }};
  tesk_bitmap view{93, 93};
  tesk_map_pointer pointer;

  void send(const std::string& text) { model.receive(text.data(), (int)text.size()); }
  void paint() { tesk_map_draw_view(view, model, pointer, nullptr); }
};

TEST_F(view_fixture, MarkerIsBlackOnBrightRoomsAndWhiteOnDarkOnes)
{
  const int c = 46, h = 2;
  map_payload bright;
  bright.room(11, 11, 'J', '@', 'E');
  send(bright.text());
  paint();
  EXPECT_EQ(black, view.GetColor(c, c - h));
  EXPECT_EQ(black, view.GetColor(c + h, c));
  map_payload dark;
  dark.room(11, 11, 'E', '@', 'E');
  send(dark.text());
  paint();
  EXPECT_EQ(white, view.GetColor(c, c - h));
  EXPECT_EQ(white, view.GetColor(c - h + 1, c));
  send(map_payload().text());
  paint();
  EXPECT_EQ(white, view.GetColor(c, c + h));
}

TEST_F(view_fixture, TheMapIsCentredAndShiftedBySlides)
{
  map_payload p;
  p.room(11, 11, 'J', '@', 'E').room(13, 11, 'J', '@', 'F').slide('X');
  send(p.text());
  paint();
  const int seam = 5 * 12 + 1 + 2;            // seam column in the map bitmap
  const int origin = 46 - 115 / 2 - 1;        // where the bitmap's (0, 0) lands
  EXPECT_EQ(silver, view.GetColor(origin + seam, 46 + 1));
  send(p.slide('B').text());                  // moved east: the old map sits 2 cells right
  paint();
  EXPECT_EQ(10, model.x_offset() * -1);
  EXPECT_EQ(silver, view.GetColor(origin + seam + 10, 46 + 1));
}

TEST_F(view_fixture, NotPlayingShowsBlackAndZoomShowsThreeSquares)
{
  send(map_payload_full());
  playing = 0;
  paint();
  EXPECT_EQ(93 * 93, count_colour(view, black));
  playing = 1;
  map_payload p;
  p.area('B');
  send(p.text());
  ASSERT_TRUE(model.in_transition());
  while (model.x_offset() || model.y_offset() || model.zoom_step() != 9)
    model.periodic_update();
  map_payload grow;
  grow.area('A');
  model.full_clear();
  send(grow.text());
  paint();
  const int c = 46, a = c - 5;   // k = 1
  EXPECT_EQ(white, view.GetColor(a, a));
  EXPECT_EQ(white, view.GetColor(a + 2, a + 2));
  EXPECT_EQ(black, view.GetColor(c, c));
  EXPECT_EQ(black, view.GetColor(a - 1, a - 1));
}

TEST_F(view_fixture, ArrowsOnlyWithThePointerInsideAndTheHoveredOneHighlighted)
{
  send(map_payload().text());
  pointer.inside = 0;
  paint();
  const tesk_bitmap without = view;
  pointer.inside = 1;
  pointer.sector = 9;             // "down", bottom-right
  paint();
  EXPECT_FALSE(same_colours(without, view));
  const int p = 93 * 92 / 100, q = (93 * 20 / 250) / 4;
  EXPECT_EQ(tesk_color(64, 32, 32), view.GetColor(p, p - q)) << "hovered, no exit";
  EXPECT_EQ(tesk_color(32, 32, 32), view.GetColor(46, 46 - 38 + q)) << "north: no exit, not hovered";
  model.exit_mask = 1 << 9;
  paint();
  EXPECT_EQ(tesk_color(64, 160, 64), view.GetColor(p, p - q)) << "hovered exit";
  pointer.sector = 0;
  paint();
  EXPECT_EQ(tesk_color(32, 64, 32), view.GetColor(p, p - q)) << "exit";
}

}  // namespace
