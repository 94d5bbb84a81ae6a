#pragma once
// Small helpers for the panels' pixel checks: colours as readable text, and the
// global fonts pinned to one face for the length of a test.

#include "tesk_video/color.h"
#include "tesk_wx/bitmap.h"
#include "tesk_wx/font.h"

#include <cstdio>
#include <string>

inline std::string rgb(const tesk_color& c)
{
  char text[40];
  snprintf(text, sizeof text, "(%d, %d, %d)", c.red, c.green, c.blue);
  return text;
}

inline std::string rgb_at(const tesk_bitmap& b, int x, int y)
{
  return rgb(b.GetColor(x, y));
}

// Pixels of row y (or column x) between from and to inclusive that have colour c.
inline int count_in_row(const tesk_bitmap& b, int y, int from, int to, const tesk_color& c)
{
  int n = 0;
  for (int x = from; x <= to; x++)
    n += b.GetColor(x, y) == c;
  return n;
}

// Pixels of the rectangle that differ from colour c.
inline int count_not(const tesk_bitmap& b, int x1, int y1, int x2, int y2, const tesk_color& c)
{
  int n = 0;
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++)
      n += b.GetColor(x, y) != c;
  return n;
}

// Whether two bitmaps have the same size and the same colour at every pixel (alpha aside).
inline bool same_colours(const tesk_bitmap& a, const tesk_bitmap& b)
{
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
    return false;
  for (int y = 0; y < a.GetHeight(); y++)
    for (int x = 0; x < a.GetWidth(); x++)
      if (a.GetColor(x, y) != b.GetColor(x, y))
        return false;
  return true;
}

// Blocks of scale x scale device pixels, in the top-left width x height layout pixels,
// that hold more than one colour: none where a drawing was only blown up.
inline int split_blocks(const tesk_bitmap& b, int width, int height)
{
  const int s = b.GetScale();
  int split = 0;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      const tesk_color first = b.GetDeviceColor(x * s, y * s);
      int differs = 0;
      for (int dy = 0; dy < s; dy++)
        for (int dx = 0; dx < s; dx++)
          differs |= b.GetDeviceColor(x * s + dx, y * s + dy) != first;
      split += differs;
    }
  return split;
}

// The global fonts in DejaVu Sans Mono while the object lives.
struct pinned_fonts
{
  pinned_fonts() { tesk_create_global_fonts("DejaVu Sans Mono"); }
  ~pinned_fonts() { tesk_destroy_global_fonts(); }
};
