// Which walking command a click on the map view sends.
#include "client/map/map_sector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct sector_case
{
  const char* name;
  int x, y;
  const char* command;   // null: nothing is sent
};

TEST(MapSector, PointsOfTheViewAtCellSize5)
{
  const int s = 5, v = 18 * s + 3, c = v / 2;   // v = 93, c = 46
  const sector_case cases[] = {
      {"centre", c, c, nullptr},
      {"own_room_edge", c + s + 1, c - s - 1, nullptr},
      {"just_east_of_own_room", c + s + 2, c, "east"},
      {"far_east", v * 80 / 100, c, "east"},
      {"south", c, v - 3, "south"},
      {"north", c, 3, "north"},
      {"west", 2, c, "west"},
      {"north_west", 5, 5, "northwest"},
      {"south_west", 5, v - 5, "southwest"},
      {"north_east_below_up_corner", 75, 20, "northeast"},
      {"south_east_left_of_down_corner", 74, 74, "southeast"},
      {"down_corner", v - 1, v - 1, "down"},
      {"down_corner_edge", v * 84 / 100, v * 84 / 100, "down"},
      {"up_corner", v - 1, 0, "up"},
      {"up_corner_edge", v * 84 / 100, v * 16 / 100, "up"},
      {"right_edge_middle", v - 1, c, "east"},
  };
  for (const sector_case& t : cases) {
    const char* got = tesk_map_sector_command(tesk_map_sector(t.x, t.y, v, s));
    if (!t.command)
      EXPECT_EQ(nullptr, got) << t.name;
    else
      EXPECT_EQ(std::string(t.command), got ? got : "(none)") << t.name;
  }
}

TEST(MapSector, EveryCompassPointAtTheLargeSize)
{
  const int s = 15, v = 18 * s + 3, c = v / 2, r = 80;
  EXPECT_EQ(1, tesk_map_sector(c + r, c, v, s));
  EXPECT_EQ(2, tesk_map_sector(c + r, c + r, v, s));
  EXPECT_EQ(3, tesk_map_sector(c, c + r, v, s));
  EXPECT_EQ(4, tesk_map_sector(c - r, c + r, v, s));
  EXPECT_EQ(5, tesk_map_sector(c - r, c, v, s));
  EXPECT_EQ(6, tesk_map_sector(c - r, c - r, v, s));
  EXPECT_EQ(7, tesk_map_sector(c, c - r, v, s));
  EXPECT_EQ(8, tesk_map_sector(c + r, c - r, v, s));
  EXPECT_EQ(nullptr, tesk_map_sector_command(-1));
  EXPECT_EQ(nullptr, tesk_map_sector_command(11));
}

}  // namespace
