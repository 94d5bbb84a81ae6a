#include "client/map/map_terrain.h"

#include <algorithm>

namespace {

struct terrain_row
{
  unsigned main;
  unsigned dark;    // 0 with light 0: derived from main
  unsigned light;
};

constexpr terrain_row table[tesk_map_terrain_count] = {
    {0x404040, 0, 0}, {0x606060, 0, 0}, {0x805a22, 0, 0}, {0x00ff00, 0, 0}, {0x00c000, 0, 0},
    {0x008000, 0, 0}, {0x004000, 0, 0}, {0x406080, 0, 0}, {0x60a060, 0, 0}, {0xf0f020, 0, 0},
    {0xc0c0c0, 0, 0}, {0x808080, 0, 0}, {0xf0f040, 0, 0}, {0x805080, 0, 0}, {0xf0f060, 0, 0},
    {0x409040, 0, 0}, {0xf0f080, 0, 0}, {0x20c040, 0, 0}, {0x000080, 0, 0}, {0x00f0f0, 0x00c0f0, 0x80ffff},
    {0x0020d0, 0, 0}, {0x000060, 0, 0}, {0x303030, 0, 0}, {0x000000, 0, 0}, {0xd8d8d8, 0xc0ffff, 0xd8ffff},
    {0xff2000, 0xe00000, 0xffa000}, {0x806060, 0, 0}, {0x404040, 0, 0}, {0x907040, 0, 0}, {0x20a060, 0, 0},
    {0xf0f0a0, 0, 0}, {0xffffff, 0, 0}, {0x0010a0, 0, 0}, {0x808080, 0, 0}, {0x006000, 0, 0},
};

constexpr unsigned unknown_terrain = 0x404040;

tesk_color rgb(unsigned v)
{
  return tesk_color((int)(v >> 16) & 255, (int)(v >> 8) & 255, (int)v & 255);
}

tesk_color scaled(const tesk_color& c, int percent)
{
  return tesk_color(std::min(c.red * percent / 100, 255), std::min(c.green * percent / 100, 255),
                    std::min(c.blue * percent / 100, 255));
}

}  // namespace

tesk_map_terrain_colors tesk_map_terrain(int index)
{
  tesk_map_terrain_colors c;
  const bool known = index >= 0 && index < tesk_map_terrain_count;
  c.main = rgb(known ? table[index].main : unknown_terrain);
  if (known && (table[index].dark || table[index].light)) {
    c.dark = rgb(table[index].dark);
    c.light = rgb(table[index].light);
  } else {
    c.dark = scaled(c.main, 85);
    c.light = scaled(c.main, 120);
  }
  return c;
}
