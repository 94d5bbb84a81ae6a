#include "client/map/map_sector.h"

#include "tesk_core/angle.h"

namespace {

constexpr int corner_percent = 84;   // the up/down corners start at 84 % of the view
constexpr int top_percent = 16;
constexpr int half_sector_degrees = 22;
constexpr int sector_degrees = 45;

const char* const commands[tesk_map_sector_count] = {
    nullptr, "east", "southeast", "south", "southwest", "west", "northwest", "north", "northeast", "down", "up"};

}  // namespace

int tesk_map_sector(int x, int y, int view_size, int cell_size)
{
  const int v = view_size, s = cell_size;
  if (x >= v * corner_percent / 100) {
    if (y >= v * corner_percent / 100)
      return 9;
    if (y <= v * top_percent / 100)
      return 10;
  }
  const int dx = x - v / 2, dy = y - v / 2;
  if (-(s + 1) <= dx && dx <= s + 1 && -(s + 1) <= dy && dy <= s + 1)
    return 0;
  const int a = tesk_calc_angle(dx, dy) + half_sector_degrees;
  int sector = a / sector_degrees + 1;
  if (a >= 360)
    sector -= 8;
  return sector;
}

const char* tesk_map_sector_command(int sector)
{
  if (sector < 0 || sector >= tesk_map_sector_count)
    return nullptr;
  return commands[sector];
}
