#include "client/map/map_view_draw.h"

#include "client/map/map_model.h"
#include "client/map/map_terrain.h"
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"

#include <wx/gdicmn.h>

#include <cmath>

namespace {

constexpr double degrees_to_radians = 3.1415926536 / 180;
constexpr int marker_dark_above = 175;   // a marker channel is 0 where the room's exceeds this

struct exit_arrow
{
  const char* label;
  int place;        // 0 north, 1 south, 2 east, 3 west, 4 down, 5 up, 6.. diagonals
  int angle;
  int sector;
  int mask_bit;
};

const exit_arrow arrows[] = {
    {"N", 0, 0, 7, 0},    {"S", 1, 180, 3, 4},   {"E", 2, 90, 1, 2},       {"W", 3, 270, 5, 6},
    {"D", 4, 180, 9, 9},  {"U", 5, 0, 10, 8},    {"NW", 6, -45, 6, 7},     {"NE", 7, 45, 8, 1},
    {"SW", 8, -135, 4, 5}, {"SE", 9, 135, 2, 3},
};

int nearest(double v)
{
  return (int)floor(v + 0.5);
}

void draw_zoom_squares(tesk_bitmap& view, int c, int s, int k)
{
  view.Clear(tesk_BLACK);
  const int r = s * k, a = c - r, b = a + 2 * r;
  const int a1 = a + 1, b1 = b - 1, a2 = a + 2, b2 = b - 2;
  view.DrawLine(a, a, b, a, tesk_WHITE);
  view.DrawLine(a, a, a, b, tesk_WHITE);
  view.DrawLine(a, b, b + 1, b, tesk_WHITE);
  view.DrawLine(b, a, b, b + 1, tesk_WHITE);
  view.DrawLine(a1, a1, b1, a1, tesk_WHITE);
  view.DrawLine(a1, a1, a1, b1, tesk_WHITE);
  view.DrawLine(a1, b1, b, b1, tesk_WHITE);
  view.DrawLine(b1, a1, b1, b, tesk_WHITE);
  view.DrawLine(a2, a2, b2, a2, tesk_WHITE);
  view.DrawLine(a2, a2, a2, b2, tesk_WHITE);
  view.DrawLine(a2, b2, b1, b2, tesk_WHITE);
  view.DrawLine(b2, a2, b2, b1, tesk_WHITE);
}

void draw_marker(tesk_bitmap& view, const tesk_automap_model& model, int c, int h)
{
  tesk_color colour = tesk_WHITE;
  if (const tesk_map_cell* here = model.grid().room(tesk_map_center, tesk_map_center)) {
    const tesk_color main = tesk_map_terrain(here->terrain).main;
    colour = tesk_color(main.red > marker_dark_above ? 0 : 255, main.green > marker_dark_above ? 0 : 255,
                        main.blue > marker_dark_above ? 0 : 255);
  }
  for (int r = h; r >= h - 1; r--) {
    view.DrawLine(c, c - r, c + r, c, colour);
    view.DrawLine(c + r, c, c, c + r, colour);
    view.DrawLine(c, c + r, c - r, c, colour);
    view.DrawLine(c - r, c, c, c - r, colour);
  }
}

void draw_exit_arrows(tesk_bitmap& view, const tesk_automap_model& model, int sector, tesk_font* font)
{
  const int v = model.view_size(), c = v / 2;
  int one_w = 0, one_h = 0, two_w = 0, two_h = 0;
  if (font) {
    view.GetTextSize(font, "W", &one_w, &one_h);
    view.GetTextSize(font, "NW", &two_w, &two_h);
  }
  const int m = v * 41 / 100, e = m * 71 / 100, p = v * 92 / 100, u = v * 8 / 100;
  const int places[10][2] = {{c, c - m}, {c, c + m}, {c + m, c}, {c - m, c}, {p, p},
                             {p, u},     {c - e, c - e}, {c + e, c - e}, {c - e, c + e}, {c + e, c + e}};
  for (const exit_arrow& a : arrows) {
    const int highlighted = sector == a.sector;
    const int present = (model.exit_mask >> a.mask_bit) & 1;
    tesk_color outline(96, 96, 96), fill(32, 32, 32), label(96, 96, 96);
    if (present && highlighted) {
      outline = tesk_WHITE, fill = tesk_color(64, 160, 64), label = tesk_WHITE;
    } else if (present) {
      outline = tesk_WHITE, fill = tesk_color(32, 64, 32), label = tesk_WHITE;
    } else if (highlighted) {
      outline = tesk_color(128, 128, 128), fill = tesk_color(64, 32, 32), label = tesk_WHITE;
    }
    const int x = places[a.place][0], y = places[a.place][1];
    const int size = a.place < 6 ? v * 20 / 250 : v / 10;
    tesk_map_draw_arrow(view, x, y, a.angle, size, outline, fill);
    if (font) {
      const int two = a.label[1] != 0;
      view.RenderTextTransparent(font, a.label, x - (two ? two_w : one_w) / 2, y - (two ? two_h : one_h) / 2,
                                 label);
    }
  }
}

}  // namespace

void tesk_map_draw_arrow(tesk_bitmap& view, int x, int y, int angle, int size, const tesk_color& outline,
                         const tesk_color& fill)
{
  const double t = angle * degrees_to_radians;
  const int q = size / 4;
  const int ax = nearest(q * cos(t)), ay = nearest(q * sin(t));
  const int bx = nearest(-q * sin(t)), by = nearest(q * cos(t));
  wxPoint corner[7] = {wxPoint(-4 * bx, -4 * by),          wxPoint(4 * ax, 4 * ay),
                       wxPoint(2 * ax, 2 * ay),            wxPoint(2 * ax + 3 * bx, 2 * ay + 3 * by),
                       wxPoint(-2 * ax + 3 * bx, -2 * ay + 3 * by), wxPoint(-2 * ax, -2 * ay),
                       wxPoint(-4 * ax, -4 * ay)};
  static const int halo[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int i = 0; i < 7; i++) {
    const wxPoint& from = corner[i];
    const wxPoint& to = corner[(i + 1) % 7];
    for (const auto& d : halo)
      view.DrawLine(x + from.x + d[0], y + from.y + d[1], x + to.x + d[0], y + to.y + d[1], tesk_BLACK);
  }
  view.DrawPolygon(7, corner, x, y, outline, fill);
}

void tesk_map_draw_view(tesk_bitmap& view, const tesk_automap_model& model, const tesk_map_pointer& pointer,
                        tesk_font* font)
{
  if (!model.is_playing()) {
    view.Clear(tesk_BLACK);
    return;
  }
  const int s = model.cell_size(), h = s / 2, c = model.view_size() / 2;
  if (model.zoom_step()) {
    draw_zoom_squares(view, c, s, model.zoom_step());
    return;
  }
  const int origin = c - tesk_map_side * s / 2 - 1;
  view.DrawBitmapIgnoreAlpha(model.map_bitmap(), origin - model.x_offset(), origin - model.y_offset());
  draw_marker(view, model, c, h);
  if (pointer.inside)
    draw_exit_arrows(view, model, pointer.sector, font);
}
