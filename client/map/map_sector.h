#pragma once
// Which part of the map view a point is over, and the walking command of each part.

// Sectors: 0 the player's room, 1 east, 2 south-east, 3 south, 4 south-west,
// 5 west, 6 north-west, 7 north, 8 north-east, 9 down, 10 up.
constexpr int tesk_map_sector_count = 11;

// The sector under (x, y) in a view of view_size pixels at cell_size pixels a cell.
int tesk_map_sector(int x, int y, int view_size, int cell_size);
// The command a click on the sector sends; null for the player's room or an unknown sector.
const char* tesk_map_sector_command(int sector);
