#pragma once
// The colours of the map: terrain colours by index and the fixed road and door colours.

#include "tesk_video/color.h"

constexpr int tesk_map_terrain_count = 35;   // indexes 0..34; others draw grey

struct tesk_map_terrain_colors
{
  tesk_color dark;
  tesk_color main;
  tesk_color light;
};

// The three colours of a terrain index; outside 0..34 the grey (64, 64, 64) with its shades.
tesk_map_terrain_colors tesk_map_terrain(int index);

inline constexpr tesk_color tesk_map_road_dark(92, 51, 23);
inline constexpr tesk_color tesk_map_road_light(131, 90, 34);
inline constexpr tesk_color tesk_map_door_red(192, 0, 0);
inline constexpr tesk_color tesk_map_door_green(0, 128, 0);
