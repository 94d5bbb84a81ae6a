#pragma once
// The automap's grid of 23 x 23 cells and the parser of the "map" payload into it.
// Rooms sit at odd (x, y); links between rooms and corners sit at the even places.

#include <cstdint>

constexpr int tesk_map_side = 23;            // cells per row and column
constexpr int tesk_map_center = 11;          // the player's room is (11, 11)

// Five values whose meaning depends on where the cell is (see tesk_map_grid).
struct tesk_map_cell
{
  int32_t terrain;      // rooms: colour index (any value; unknown ones draw grey)
  int32_t room_flags;   // rooms: star, road, trail, up and down markers
  int32_t seed;         // rooms: 0 = no room, else the seed of its texture and roads
  int32_t spare;        // rooms: kept, never drawn
  int32_t link;         // links: 0 open, 2 green door, 3 red door, 4 wall; corners: a | b << 16
};

// Room flag bits.
constexpr int tesk_map_flag_star = 1;
constexpr int tesk_map_flag_road = 2;
constexpr int tesk_map_flag_trail = 4;
constexpr int tesk_map_flag_up = 8;
constexpr int tesk_map_flag_down = 16;

// Link and corner values.
constexpr int tesk_map_link_open = 0;
constexpr int tesk_map_link_green = 2;
constexpr int tesk_map_link_red = 3;
constexpr int tesk_map_link_wall = 4;

struct tesk_map_grid
{
  tesk_map_cell cell[tesk_map_side][tesk_map_side];   // [x][y]

  void clear();                                       // every value 0
  // The room at (x, y) when both are odd, inside the grid and its seed is nonzero; else null.
  const tesk_map_cell* room(int x, int y) const;
  int corner_a(int x, int y) const { return cell[x][y].link & 63; }
  int corner_b(int x, int y) const { return (cell[x][y].link >> 16) & 63; }
};

// What a payload says besides the grid.
struct tesk_map_payload_info
{
  int slide_letter = 0;    // first byte ('A'..'H' slide; anything else none)
  int area_letter = 0;     // the byte after the rooms, 0 when absent
  int bogus_rows = 0;      // rows cut short or overlong (each logged)
};

// Parses a payload of length bytes (a zero byte ends it early) into grid, which is
// cleared first. Never reads outside data[0..length). Malformed rows are skipped
// to their line end and logged; sections not reached stay empty.
void tesk_map_parse(const char* data, int length, tesk_map_grid& grid, tesk_map_payload_info& info);
