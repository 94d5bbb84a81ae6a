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

// Everything the drawing takes from a view at one strip width: two views with equal
// looks paint the same pixels, so an update that keeps the look needs no paint.
struct tesk_sky_look
{
  int visible = 0;
  int dim = 0;               // overcast or indoors
  int level = 0;             // brightness of the sky colour
  int glow = 0;              // 0 none, 1 dawn at the left end, 2 dusk at the right end
  int glow_strength = 0;     // before it is folded back past 255
  long long offset = 0;      // how far stars, sun and moon have scrolled

  bool operator==(const tesk_sky_look& o) const
  {
    return visible == o.visible && dim == o.dim && level == o.level && glow == o.glow &&
           glow_strength == o.glow_strength && offset == o.offset;
  }
  bool operator!=(const tesk_sky_look& o) const { return !(*this == o); }
};

// The look of view on a strip width pixels wide.
tesk_sky_look tesk_sky_look_of(const tesk_sky_view& view, int width);

// Paints the whole bitmap.
void tesk_draw_sky(tesk_bitmap& bitmap, const tesk_sky_view& view, const tesk_sky_star* stars, int count);

// The tooltip describing the view.
const char* tesk_sky_tooltip(const tesk_sky_view& view);
