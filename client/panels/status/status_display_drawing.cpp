#include "client/panels/status/status_display_drawing.h"

#include "client/panels/status/bar_arithmetic.h"
#include "client/panels/status/large_bar.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int label_capacity = 64;
constexpr int exp_full = 1000;           // tenths of a percent
constexpr int enemy_full = 100;          // percent
constexpr int mark_step = 100;

struct health_bar
{
  int value_index;
  int x_of_layout;                       // 0 hp, 1 mana, 2 movement
  const char* label[3];                  // per compact level 0..2
  tesk_color fill;
  tesk_color edge;
};

const health_bar health_bars[3] = {
  {tesk_status_values::hit_points, 0, {" hp:%4d/%d", " hp:%4d/%d", " hp:%4d"}, tesk_hp_fill, tesk_hp_edge},
  {tesk_status_values::mana, 1, {" mana:%4d/%d", " mn:%4d/%d", " mn:%4d"}, tesk_mana_fill, tesk_mana_edge},
  {tesk_status_values::movement, 2, {" move:%4d/%d", " mv:%4d/%d", " mv:%4d"}, tesk_move_fill, tesk_move_edge},
};

int bar_x(const tesk_status_layout& l, int which)
{
  return which == 0 ? l.hp_x : which == 1 ? l.mana_x : l.move_x;
}

void draw_label(tesk_bitmap& bitmap, tesk_font* font, const char* text, int x, int y)
{
  if (font)
    bitmap.RenderTextTransparent(font, text, x, y, tesk_WHITE);
}

void draw_hundred_marks(tesk_bitmap& bitmap, const tesk_status_layout& l, int x, int value, int maximum,
                        const health_bar& bar)
{
  if (!tesk_hundred_marks_shown(maximum, l.bar_width))
    return;
  const int mid = l.first_row_y + l.bar_height / 2;
  for (long long m = mark_step; m < maximum; m += mark_step) {
    const int c = tesk_hundred_mark_column(x, (int)m, maximum, l.bar_width);
    if (m > value) {
      bitmap.DrawLine(c, mid + 1, c, mid - 1, tesk_WHITE);
    } else {
      bitmap.DrawPixel(c, l.first_row_y - 1, bar.edge);
      bitmap.DrawPixel(c, l.first_row_y + l.bar_height + 1, bar.fill);
    }
  }
}

int exp_percent(int value)
{
  return (int)std::max(0LL, (long long)value * 100 / exp_full);
}

}  // namespace

tesk_color tesk_exp_bar_shade(int k)
{
  const int s = std::min((48 + 32 * k) / 16 * 16, 192);
  return tesk_color(s, 0, s);
}

tesk_color tesk_exp_bar_edge(int k)
{
  const int s = tesk_exp_bar_shade(k).red;
  const int e = s + 96 > 255 ? 255 : (s + 96) / 16 * 16;
  return tesk_color(e, 0, e);
}

void tesk_draw_status_values(tesk_bitmap& bitmap, const tesk_status_values& v, const tesk_status_layout& l,
                             tesk_font* font)
{
  const int bw = l.bar_width;
  char label[label_capacity];
  if (l.compact < tesk_status_layout::labels_none) {
    if (v.hpbar_shown)
      for (const health_bar& bar : health_bars) {
        snprintf(label, sizeof label, bar.label[l.compact], v.health[bar.value_index], v.health[bar.value_index + 1]);
        draw_label(bitmap, font, label, bar_x(l, bar.x_of_layout) + bw + 1, l.text_y);
      }
    if (v.exp_shown) {
      const int percent = exp_percent(v.exp[0]);
      const char* word = l.compact == 0 ? "exp" : "xp";
      if (percent >= 100)
        snprintf(label, sizeof label, " %s: FULL", word);
      else
        snprintf(label, sizeof label, " %s: %d%%", word, percent);
      draw_label(bitmap, font, label, l.exp_x + bw + 1, v.enemy_shown ? l.second_text_y : l.text_y);
    }
  }
  if (v.enemy_shown) {
    char name[tesk_status_values::enemy_name_capacity + 1];
    snprintf(name, sizeof name, " %s", v.enemy_name);
    draw_label(bitmap, font, name, l.hp_x + bw + 1, l.second_text_y);
  }
  if (v.hpbar_shown)
    for (const health_bar& bar : health_bars) {
      const int x = bar_x(l, bar.x_of_layout);
      const int value = v.health[bar.value_index];
      const int maximum = v.health[bar.value_index + 1];
      tesk_draw_large_bar(bitmap, x - 1, l.first_row_y - 1, bw, l.bar_height, tesk_bar_length(value, maximum, bw),
                          bar.fill, bar.edge);
      draw_hundred_marks(bitmap, l, x, value, maximum, bar);
    }
  if (v.enemy_shown)
    tesk_draw_large_bar(bitmap, l.hp_x - 1, l.second_row_y - 1, bw, l.bar_height,
                        tesk_bar_length(v.enemy_health, enemy_full, bw), tesk_enemy_fill, tesk_enemy_edge);
  if (v.exp_shown) {
    tesk_draw_large_bar_bounds(bitmap, l.exp_x - 1, l.second_row_y - 1, bw, l.bar_height);
    for (int k = 0; k < tesk_status_values::exp_count && v.exp[k] != 0; k++) {
      const int length = tesk_bar_length(v.exp[k], exp_full, bw);
      if (length < 1)
        continue;
      const int top = l.second_row_y;
      const int bottom = l.second_row_y + l.bar_height - 1;
      const int right = l.exp_x + length - 1;
      bitmap.DrawFilledRectangle(l.exp_x, top, right, bottom, tesk_exp_bar_shade(k));
      bitmap.DrawLine(l.exp_x, top, right, top, tesk_exp_bar_edge(k));
      bitmap.DrawLine(l.exp_x, bottom, right, bottom, tesk_exp_bar_edge(k));
    }
  }
}

const char* tesk_status_display_tooltip(const tesk_status_values& v, const tesk_status_layout& l, int x, int y)
{
  struct area
  {
    int shown;
    int left;
    int top;
    const char* text;
  };
  const area areas[] = {
    {v.hpbar_shown, l.hp_x, l.first_row_y, "Your current health."},
    {v.hpbar_shown, l.mana_x, l.first_row_y, "Your current mana."},
    {v.hpbar_shown, l.move_x, l.first_row_y, "Your current movement."},
    {v.enemy_shown, l.hp_x, l.second_row_y, "Your current enemy's health."},
    {v.exp_shown, l.exp_x, l.second_row_y, "Your accumulated experience towards your next level."},
  };
  for (const area& a : areas)
    if (a.shown && x >= a.left && x <= a.left + l.bar_width && y >= a.top && y <= a.top + l.bar_height)
      return a.text;
  return nullptr;
}
