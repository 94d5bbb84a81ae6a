#pragma once
// The sky of the status bar at one in-game minute: sky colour, dawn and dusk glow,
// scrolling stars, sun and moon, dimmed when overcast or indoors. Drawing apart
// from the window, so that every hour can be checked from fixed input.

#include "tesk_wx/bitmap.h"

class Random;

constexpr int tesk_minutes_per_day = 1440;

// What the "skystate" tag tells of the view.
struct tesk_sky_view
{
  int outside = 0;
  int sky_visible = 0;
  int overcast = 0;
  int terrain = 0;           // kept; the drawing does not use it
  int minute = 0;            // of the day; any value is taken modulo a day
};

struct tesk_sky_star
{
  float x = 0;               // [0, 1)
  float y = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
};

constexpr int tesk_sky_star_count = 200;

// Fills count stars from random, three in four bluish and the rest reddish.
void tesk_make_sky_stars(Random& random, tesk_sky_star* stars, int count);

// minute brought into 0..1439.
int tesk_sky_minute(int minute);

// Paints the whole bitmap.
void tesk_draw_sky(tesk_bitmap& bitmap, const tesk_sky_view& view, const tesk_sky_star* stars, int count);

// The tooltip describing the view.
const char* tesk_sky_tooltip(const tesk_sky_view& view);
