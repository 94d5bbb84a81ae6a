#include "client/map/map_draw.h"

#include "client/map/map_terrain.h"
#include "tesk_core/random.h"
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"

#include <cmath>

namespace {

constexpr double star_turn = 2.3561944901925003;   // three eighths of a turn, radians
constexpr int star_points = 8;

// The drawing of one grid at one cell size.
class map_painter
{
public:
  map_painter(const tesk_map_grid& grid, int cell_size, tesk_bitmap& bitmap)
    : g_(grid), s_(cell_size), h_(cell_size / 2), q_(cell_size / 4), b_(bitmap)
  {
  }

  void draw()
  {
    rooms();
    intersections();
    roads();
    room_flags();
    walls();
  }

private:
  const tesk_map_cell* room(int x, int y) const { return g_.room(x, y); }
  int seed(int x, int y) const
  {
    const tesk_map_cell* r = room(x, y);
    return r ? r->seed : 0;
  }
  tesk_color color(int x, int y) const
  {
    const tesk_map_cell* r = room(x, y);
    return r ? tesk_map_terrain(r->terrain).main : tesk_BLACK;
  }
  // The link value of a cell; 0 outside the grid.
  int link(int x, int y) const
  {
    if (x < 0 || y < 0 || x >= tesk_map_side || y >= tesk_map_side)
      return 0;
    return g_.cell[x][y].link;
  }
  void line(int x1, int y1, int x2, int y2, const tesk_color& c) { b_.DrawLine(x1, y1, x2, y2, c); }
  unsigned rand_() { return rng_.rnd(); }

  void rooms();
  void corner_blend(int x, int y);
  void speckles(int x, int y, const tesk_map_cell& r);
  void intersections();
  int band_nw_se(int x, int y);
  int band_ne_sw(int x, int y);
  void wall_joints(int x, int y);
  void roads();
  void road_walk_step();
  int road_offset() const { return walk_ < 2 ? 0 : (walk_ < 5 ? 1 : 2); }
  static int road_joins(const tesk_map_cell* a, const tesk_map_cell* b)
  {
    return a && b && (a->room_flags & (tesk_map_flag_road | tesk_map_flag_trail)) &&
           (b->room_flags & (tesk_map_flag_road | tesk_map_flag_trail));
  }
  static int road_wide(const tesk_map_cell* a, const tesk_map_cell* b)
  {
    return (a->room_flags & tesk_map_flag_road) && (b->room_flags & tesk_map_flag_road);
  }
  void road_horizontal(int x, int y, int wide);
  void road_vertical(int x, int y, int wide);
  void road_diagonal(int x, int y, int wide, int direction);
  void room_flags();
  void walls();

  const tesk_map_grid& g_;
  const int s_;
  const int h_;
  const int q_;
  tesk_bitmap& b_;
  Random rng_;
  int walk_ = 3;
};

void map_painter::rooms()
{
  const int s = s_, h = h_;
  for (int x = 1; x < tesk_map_side; x += 2)
    for (int y = 1; y < tesk_map_side; y += 2)
      if (room(x, y))
        b_.DrawFilledRectangle(s * x - h + 1, s * y - h + 1, s * x - h + 2 * s, s * y - h + 2 * s, color(x, y));
  for (int y = 2; y <= 20; y += 2)
    for (int x = 1; x <= 21; x += 2)
      if (room(x, y - 1) || room(x, y + 1))
        b_.DrawYGradientRectangle(s * x + h + 3 - s, s * y + h, s * x + h + s - 1, s * y + h + 2, color(x, y - 1),
                                  color(x, y + 1));
  for (int y = 1; y <= 21; y += 2)
    for (int x = 2; x <= 20; x += 2)
      if (room(x - 1, y) || room(x + 1, y))
        b_.DrawXGradientRectangle(s * x + h, s * y + h + 3 - s, s * x + h + 2, s * y + h + s - 1, color(x - 1, y),
                                  color(x + 1, y));
  for (int y = 2; y <= 20; y += 2)
    for (int x = 2; x <= 20; x += 2)
      corner_blend(x, y);
  for (int x = 1; x < tesk_map_side; x += 2)
    for (int y = 1; y < tesk_map_side; y += 2)
      if (const tesk_map_cell* r = room(x, y))
        speckles(x, y, *r);
}

void map_painter::corner_blend(int x, int y)
{
  if (!room(x - 1, y - 1) && !room(x + 1, y - 1) && !room(x - 1, y + 1) && !room(x + 1, y + 1))
    return;
  const tesk_color c1 = color(x - 1, y - 1), c2 = color(x + 1, y - 1);
  const tesk_color c3 = color(x - 1, y + 1), c4 = color(x + 1, y + 1);
  const int Z = s_ * x + h_, M = s_ * y + h_;
  auto mix = [](int from, int to, int step) { return from + step * ((to - from) / 4); };
  for (int i = 0; i < 3; i++) {
    tesk_color left(mix(c1.red, c3.red, i + 1), mix(c1.green, c3.green, i + 1), mix(c1.blue, c3.blue, i + 1));
    tesk_color right(mix(c2.red, c4.red, i + 1), mix(c2.green, c4.green, i + 1), mix(c2.blue, c4.blue, i + 1));
    for (int j = 0; j < 3; j++)
      b_.DrawPixel(Z + j, M + i, mix(left.red, right.red, j + 1), mix(left.green, right.green, j + 1),
                   mix(left.blue, right.blue, j + 1));
  }
}

void map_painter::speckles(int x, int y, const tesk_map_cell& r)
{
  const int span = 2 * s_ - 3;
  const int n = span * span / 32;
  const tesk_map_terrain_colors c = tesk_map_terrain(r.terrain);
  rng_.seed((uint32_t)r.seed);
  for (int pass = 0; pass < 2; pass++) {
    const tesk_color& colour = pass == 0 ? c.light : c.dark;
    for (int k = 0; k < n; k++) {
      int px = s_ * x - h_ + 2 + (int)(((long long)(rand_() & 32767) * span) / 32768);
      int py = s_ * y - h_ + 2 + (int)(((long long)(rand_() & 32767) * span) / 32768);
      b_.DrawPixel(px, py, colour);
    }
  }
}

void map_painter::intersections()
{
  for (int y = 0; y < tesk_map_side; y += 2)
    for (int x = 0; x < tesk_map_side; x += 2) {
      int drawn = band_nw_se(x, y);
      drawn |= band_ne_sw(x, y);
      if (!drawn)
        wall_joints(x, y);
    }
}

int map_painter::band_nw_se(int x, int y)
{
  const int a = g_.corner_a(x, y);
  if (a == tesk_map_link_wall || (!room(x - 1, y - 1) && !room(x + 1, y + 1)))
    return 0;
  const int s = s_, h = h_, q = q_, Z = s * x + h, M = s * y + h;
  const tesk_color c_nw = color(x - 1, y - 1), c_se = color(x + 1, y + 1);
  const int n = link(x, y - 1), so = link(x, y + 1), w = link(x - 1, y), e = link(x + 1, y);
  const int cut_ne = !(room(x + 1, y - 1) && (n == 0 || e == 0));
  const int cut_sw = !(room(x - 1, y + 1) && (so == 0 || w == 0));
  if (cut_ne) {
    line(Z + 1, s * y + 1, Z + 1 + h, M + 1, tesk_WHITE);
    line(Z + 2, s * y + 1, Z + 1 + h, M, tesk_WHITE);
    line(Z + 3, s * y + 1, Z + 1 + h, M - 1, tesk_WHITE);
    line(Z + 3, s * y, Z + 2 + h, M - 1, tesk_WHITE);
    for (int k = 0; k < h; k++)
      b_.DrawGradientLine(Z, s * y + 1 + k, Z + 1 + h - k, M + 2, c_nw, c_se);
  }
  if (cut_sw) {
    line(Z + 1 - h, M + 1, Z + 1, M + 1 + h, tesk_WHITE);
    line(Z + 1 - h, M + 2, Z, M + 1 + h, tesk_WHITE);
    line(Z + 1 - h, M + 3, Z - 1, M + 1 + h, tesk_WHITE);
    line(Z - h, M + 3, Z - 1, M + 2 + h, tesk_WHITE);
    for (int k = 0; k < h; k++)
      b_.DrawGradientLine(Z + 1 - h + k, M, Z + 2, M + 1 + h - k, c_nw, c_se);
  }
  if (cut_ne && cut_sw && (a == tesk_map_link_red || a == tesk_map_link_green)) {
    const tesk_color& door = a == tesk_map_link_red ? tesk_map_door_red : tesk_map_door_green;
    line(Z + q, M + 2 - q, Z + 2 - q, M + q, door);
    line(Z + 1 + q, M + 2 - q, Z + 2 - q, M + 1 + q, door);
  }
  return 1;
}

int map_painter::band_ne_sw(int x, int y)
{
  const int b = g_.corner_b(x, y);
  if (b == tesk_map_link_wall || (!room(x + 1, y - 1) && !room(x - 1, y + 1)))
    return 0;
  const int s = s_, h = h_, q = q_, Z = s * x + h, M = s * y + h;
  const tesk_color c_ne = color(x + 1, y - 1), c_sw = color(x - 1, y + 1);
  const int n = link(x, y - 1), so = link(x, y + 1), w = link(x - 1, y), e = link(x + 1, y);
  const int cut_nw = !(room(x - 1, y - 1) && (n == 0 || w == 0));
  const int cut_se = !(room(x + 1, y + 1) && (so == 0 || e == 0));
  if (cut_nw) {
    line(Z + 1 - h, M + 1, Z + 1, s * y + 1, tesk_WHITE);
    line(Z + 1 - h, M, Z, s * y + 1, tesk_WHITE);
    line(Z + 1 - h, M - 1, Z - 1, s * y + 1, tesk_WHITE);
    line(Z - h, M - 1, Z - 1, s * y, tesk_WHITE);
    for (int k = 0; k < h; k++)
      b_.DrawGradientLine(Z + 1 - h + k, M + 2, Z + 2, s * y + 1 + k, c_sw, c_ne);
  }
  if (cut_se) {
    line(Z + 1, M + 1 + h, Z + 1 + h, M + 1, tesk_WHITE);
    line(Z + 2, M + 1 + h, Z + 1 + h, M + 2, tesk_WHITE);
    line(Z + 3, M + 1 + h, Z + 1 + h, M + 3, tesk_WHITE);
    line(Z + 3, M + 2 + h, Z + 2 + h, M + 3, tesk_WHITE);
    for (int k = 0; k < h; k++)
      b_.DrawGradientLine(Z, M + 1 + h - k, Z + 1 + h - k, M, c_sw, c_ne);
  }
  if (cut_nw && cut_se && (b == tesk_map_link_red || b == tesk_map_link_green)) {
    const tesk_color& door = b == tesk_map_link_red ? tesk_map_door_red : tesk_map_door_green;
    line(Z + 2 - q, M + 2 - q, Z + q, M + q, door);
    line(Z + 2 - q, M + 1 - q, Z + 1 + q, M + q, door);
  }
  return 1;
}

void map_painter::wall_joints(int x, int y)
{
  const int s = s_, h = h_, Z = s * x + h, M = s * y + h;
  if (y > 0 && link(x, y - 1) != 0) {
    line(Z, s * y + 1, Z, M + 1, tesk_WHITE);
    line(Z + 1, s * y, Z + 1, M + 2, tesk_WHITE);
    line(Z + 2, s * y + 1, Z + 2, M + 1, tesk_WHITE);
  }
  if (y < tesk_map_side - 1 && link(x, y + 1) != 0) {
    line(Z, M + 1, Z, M + 1 + h, tesk_WHITE);
    line(Z + 1, M, Z + 1, M + 2 + h, tesk_WHITE);
    line(Z + 2, M + 1, Z + 2, M + 1 + h, tesk_WHITE);
  }
  if (x > 0 && link(x - 1, y) != 0) {
    line(Z + 1 - h, M, Z + 1, M, tesk_WHITE);
    line(Z - h, M + 1, Z + 2, M + 1, tesk_WHITE);
    line(Z + 1 - h, M + 2, Z + 1, M + 2, tesk_WHITE);
  }
  if (x < tesk_map_side - 1 && link(x + 1, y) != 0) {
    line(Z + 1, M, Z + 1 + h, M, tesk_WHITE);
    line(Z, M + 1, Z + 2 + h, M + 1, tesk_WHITE);
    line(Z + 1, M + 2, Z + 1 + h, M + 2, tesk_WHITE);
  }
}

void map_painter::road_walk_step()
{
  static const int down[7] = {0, 0, 0, 2, 3, 3, 5};
  static const int up[7] = {1, 3, 3, 4, 6, 6, 6};
  const unsigned r = rand_() & 15;
  if (r <= 3 && walk_ > 0)
    walk_ = down[walk_];
  else if (r >= 12 && walk_ <= 5)
    walk_ = up[walk_];
}

void map_painter::roads()
{
  for (int y = 1; y <= 21; y += 2)
    for (int x = 2; x <= 20; x += 2) {
      const tesk_map_cell *l = room(x - 1, y), *r = room(x + 1, y);
      if (link(x, y) != tesk_map_link_wall && road_joins(l, r)) {
        rng_.seed((uint32_t)(l->seed ^ r->seed));
        road_horizontal(x, y, road_wide(l, r));
      }
    }
  for (int y = 2; y <= 20; y += 2)
    for (int x = 1; x <= 21; x += 2) {
      const tesk_map_cell *t = room(x, y - 1), *b = room(x, y + 1);
      if (link(x, y) != tesk_map_link_wall && road_joins(t, b)) {
        rng_.seed((uint32_t)(b->seed ^ (2 * t->seed)));
        road_vertical(x, y, road_wide(t, b));
      }
    }
  for (int y = 2; y <= 20; y += 2)
    for (int x = 2; x <= 20; x += 2) {
      const tesk_map_cell *ne = room(x + 1, y - 1), *sw = room(x - 1, y + 1);
      if (g_.corner_a(x, y) != tesk_map_link_wall && road_joins(ne, sw)) {
        rng_.seed((uint32_t)(sw->seed ^ (2 * ne->seed)));
        road_diagonal(x, y, road_wide(ne, sw), 1);
      }
    }
  for (int y = 2; y <= 20; y += 2)
    for (int x = 2; x <= 20; x += 2) {
      const tesk_map_cell *nw = room(x - 1, y - 1), *se = room(x + 1, y + 1);
      if (g_.corner_b(x, y) != tesk_map_link_wall && road_joins(nw, se)) {
        // Seeded from the other diagonal's rooms, as the first drawing of this map did.
        rng_.seed((uint32_t)(seed(x - 1, y + 1) ^ (2 * seed(x + 1, y - 1))));
        road_diagonal(x, y, road_wide(nw, se), -1);
      }
    }
}

void map_painter::road_horizontal(int x, int y, int wide)
{
  const int s = s_, o = s * x + 1 + h_, t = o - s, e = o + s - 1, u = s * y + 1 + h_;
  walk_ = 3;
  if (wide) {
    b_.DrawPixel(t - 1, u, tesk_map_road_dark);
    for (int k = t; k <= e; k++) {
      const int c = u + 1 - road_offset();
      b_.DrawPixel(k, c - 1, tesk_map_road_light);
      b_.DrawPixel(k, c + 1, tesk_map_road_light);
      b_.DrawPixel(k, c, tesk_map_road_dark);
      road_walk_step();
    }
    b_.DrawPixel(e + 1, u - 1, tesk_map_road_light);
    b_.DrawPixel(e + 1, u + 1, tesk_map_road_light);
    b_.DrawPixel(e + 1, u, tesk_map_road_dark);
    b_.DrawPixel(e + 2, u, tesk_map_road_dark);
    return;
  }
  for (int k = t; k <= e; k++) {
    const int row = (t + 1 < k && k < o + s - 2) ? u + 1 - road_offset() : u;
    if (rand_() & 240)
      b_.DrawPixel(k, row, tesk_map_road_dark);
    road_walk_step();
  }
}

void map_painter::road_vertical(int x, int y, int wide)
{
  const int s = s_, o = s * y + 1 + h_, t = o - s, e = o + s - 1, u = s * x + 1 + h_;
  walk_ = 3;
  if (wide) {
    for (int k = t; k <= e; k++) {
      const int c = u + 1 - road_offset();
      b_.DrawPixel(c - 1, k, tesk_map_road_light);
      b_.DrawPixel(c + 1, k, tesk_map_road_light);
      b_.DrawPixel(c, k, tesk_map_road_dark);
      road_walk_step();
    }
    b_.DrawPixel(u - 1, e + 1, tesk_map_road_light);
    b_.DrawPixel(u + 1, e + 1, tesk_map_road_light);
    b_.DrawPixel(u, e + 1, tesk_map_road_dark);
    b_.DrawPixel(u, e + 2, tesk_map_road_dark);
    return;
  }
  for (int k = t; k <= e; k++) {
    const int column = (t + 1 < k && k < o + s - 2) ? u + 1 - road_offset() : u;
    if (rand_() & 240)
      b_.DrawPixel(column, k, tesk_map_road_dark);
    road_walk_step();
  }
}

// direction 1: south-west to north-east; -1: south-east to north-west.
void map_painter::road_diagonal(int x, int y, int wide, int direction)
{
  const int s = s_, cx = s * x + 1 + h_, cy = s * y + 1 + h_;
  if (wide && direction > 0) {
    line(cx - s - 1, cy + s, cx + s, cy - s - 1, tesk_map_road_light);
    line(cx - s, cy + s + 1, cx + s + 1, cy - s, tesk_map_road_light);
  } else if (wide) {
    line(cx + s + 1, cy + s, cx - s, cy - s - 1, tesk_map_road_light);
    line(cx + s, cy + s + 1, cx - s - 1, cy - s, tesk_map_road_light);
  }
  int px = cx - direction * s, py = cy + s;
  for (int k = 0; k < 2 * s; k++) {
    if (rand_() & 1)
      b_.DrawPixel(px, py - 1, tesk_map_road_dark);
    else
      b_.DrawPixel(px + direction, py, tesk_map_road_dark);
    b_.DrawPixel(px, py, tesk_map_road_dark);
    px += direction;
    py--;
  }
  b_.DrawPixel(cx + direction * s, cy - s, tesk_map_road_dark);
}

void map_painter::room_flags()
{
  const int s = s_, h = h_, g = s / 3;
  for (int x = 1; x < tesk_map_side; x += 2)
    for (int y = 1; y < tesk_map_side; y += 2) {
      const tesk_map_cell* r = room(x, y);
      if (!r)
        continue;
      const int cx = s * x + h + 1, cy = s * y + h + 1;
      if (r->room_flags & tesk_map_flag_star) {
        const int radius = s - 2;
        int px = cx, py = cy - radius;
        double a = 0;
        for (int k = 0; k < star_points; k++) {
          a += star_turn;
          const int nx = cx - (int)(sin(a) * radius), ny = cy - (int)(cos(a) * radius);
          line(px, py, nx, ny, tesk_BLACK);
          px = nx;
          py = ny;
        }
        continue;
      }
      if (r->room_flags & tesk_map_flag_up) {
        const int T = cy - s + 2;
        line(cx, T, cx - g, T + g, tesk_BLACK);
        line(cx, T, cx + g, T + g, tesk_BLACK);
        line(cx, T + 1, cx - g, T + g + 1, tesk_BLACK);
        line(cx, T + 1, cx + g, T + g + 1, tesk_BLACK);
      }
      if (r->room_flags & tesk_map_flag_down) {
        const int B = cy + s - 2;
        line(cx, B, cx - g, B - g, tesk_BLACK);
        line(cx, B, cx + g, B - g, tesk_BLACK);
        line(cx, B - 1, cx - g, B - g - 1, tesk_BLACK);
        line(cx, B - 1, cx + g, B - g - 1, tesk_BLACK);
      }
    }
}

void map_painter::walls()
{
  const int s = s_;
  for (int x = 1; x < tesk_map_side; x += 2)
    for (int y = 0; y < tesk_map_side; y += 2) {
      const int v = link(x, y), Y = s * y + 1 + h_;
      if (v == tesk_map_link_wall) {
        line(s * x + 1, Y - 1, s * x + s, Y - 1, tesk_WHITE);
        line(s * x, Y, s * x + s + 1, Y, tesk_WHITE);
        line(s * x + 1, Y + 1, s * x + s, Y + 1, tesk_WHITE);
      } else if (v == tesk_map_link_red || v == tesk_map_link_green) {
        line(s * x + 1, Y, s * x + s, Y, v == tesk_map_link_red ? tesk_map_door_red : tesk_map_door_green);
      }
    }
  for (int x = 0; x < tesk_map_side; x += 2)
    for (int y = 1; y < tesk_map_side; y += 2) {
      const int v = link(x, y), X = s * x + 1 + h_;
      if (v == tesk_map_link_wall) {
        line(X - 1, s * y + 1, X - 1, s * y + s, tesk_WHITE);
        line(X, s * y, X, s * y + s + 1, tesk_WHITE);
        line(X + 1, s * y + 1, X + 1, s * y + s, tesk_WHITE);
      } else if (v == tesk_map_link_red || v == tesk_map_link_green) {
        line(X, s * y + 1, X, s * y + s, v == tesk_map_link_red ? tesk_map_door_red : tesk_map_door_green);
      }
    }
}

}  // namespace

int tesk_map_bitmap_side(int cell_size)
{
  return tesk_map_side * cell_size + 1;
}

void tesk_map_draw(const tesk_map_grid& grid, int cell_size, int playing, tesk_bitmap& bitmap)
{
  bitmap.Clear(tesk_BLACK);
  if (!playing)
    return;
  map_painter painter(grid, cell_size, bitmap);
  painter.draw();
}
