#include "client/panels/group/group_members.h"

#include "client/layout/mw_layout.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <algorithm>

namespace {

constexpr int beside_output = 1;   // mode: bars grow from the left
constexpr tesk_color hp_fill(160, 0, 0), hp_edge(255, 64, 128);
constexpr tesk_color mana_fill(0, 64, 160), mana_edge(64, 128, 255);
constexpr tesk_color move_fill(192, 192, 0), move_edge(255, 255, 128);
constexpr tesk_color horizontal_frame(128, 128, 128);
constexpr tesk_color vertical_frame(64, 64, 64);

int bar_length(int value, int maximum, int width)
{
  const long long m = std::max(maximum, 1);
  const long long n = (long long)value * width / m;
  return (int)std::min<long long>(std::max<long long>(n, 0), width);
}

}  // namespace

void hpbar_display_data::draw_bar(tesk_bitmap& b, tesk_color fill, tesk_color edge, int v, int m, int x, int y, int w,
                                  int h, int mode, int inverted, int horizontal)
{
  if (v <= 0 && m <= 0)
    return;
  const int l = bar_length(v, m, w);
  const tesk_color frame = horizontal ? horizontal_frame : vertical_frame;
  if (horizontal)
    b.DrawLine(x + 1, y + h / 2 - 1, x + w - 2, y + h / 2 - 1, frame);

  int first = 0;
  int last = -1;          // filled columns, first..last; none when last < first
  int notch = 0;
  int second_notch = 0;   // on row y + h - 2 of a horizontal bar
  if (mode == beside_output) {
    notch = x + l - 1;
    if (!inverted) {
      first = x;
      last = x + l - 1;
      second_notch = x + l - 1;
    } else {
      if (l < w) {
        first = x + l - 1;
        last = x + w - 1;
      }
      second_notch = x + w - 1;
    }
  } else {
    notch = x + w - l;
    if (!inverted) {
      first = x + w - l;
      last = x + w - 1;
      second_notch = x + w - l;
    } else {
      if (l < w) {
        first = x;
        last = x + w - l;
      }
      second_notch = x;
    }
  }
  if (last >= first) {
    if (h > 2)
      b.DrawFilledRectangle(first, y + 1, last, y + h - 2, fill);
    b.DrawLine(first, y, last, y, edge);
  }
  b.DrawPixel(notch, y, tesk_BLACK);
  if (horizontal)
    b.DrawPixel(second_notch, y + h - 2, tesk_BLACK);

  if (horizontal) {
    const int left = mode == beside_output ? x - 1 : x;
    const int right = mode == beside_output ? x + w - 1 : x + w;
    b.DrawLine(left, y - 1, left, y + h - 1, frame);
    b.DrawLine(right, y - 1, right, y + h - 1, frame);
    return;
  }
  if (mode == beside_output && !inverted) {
    b.DrawLine(x - 1, y - 1, x - 1, y + h - 1, frame);
    b.DrawLine(x, y + h - 1, x + w - 2, y + h - 1, frame);
  } else if (mode == beside_output) {
    b.DrawLine(x + w - 1, y, x + w - 1, y + h - 1, frame);
    b.DrawLine(x, y + h - 1, x + w - 2, y + h - 1, frame);
  } else if (!inverted) {
    b.DrawLine(x + w, y - 1, x + w, y + h - 1, frame);
    b.DrawLine(x + 1, y + h - 1, x + w - 1, y + h - 1, frame);
  } else {
    b.DrawLine(x - 1, y, x - 1, y + h - 1, frame);
    b.DrawLine(x, y + h - 1, x + w - 1, y + h - 1, frame);
  }
}

void hpbar_display_data::draw_hp_bars(tesk_bitmap& b, int x, int y, int w, int h, int mode, int group_status,
                                      int inverted, tesk_font* font) const
{
  int nw = 0;
  int nh = 0;
  if (font)
    font->GetTextSize(name, &nw, &nh);
  const int vertical = group_status == TESK_GROUP_VERTICAL;
  int bw = vertical ? (w - 3) * 7 / 16 : (w - 3) / 3;
  bw = std::max(bw - 3, 1);

  const int mid = std::max(y + (h - nh) / 2, 1);
  const int mid1 = std::max(y + (h - nh) / 2 + 1, 1);
  const int half = kind != TESK_MEMBER_FULL;
  int tx;
  int ty;
  if (mode == beside_output) {
    tx = (half || vertical) ? bw + 6 : 3;
    ty = half ? mid : vertical ? mid1 : y;
  } else if (vertical) {
    tx = bw + 6;
    ty = mid1;
  } else {
    tx = half ? std::max(w - nw, bw + 6) : w - nw;
    ty = half ? mid : y;
  }
  if (font)
    b.RenderTextTransparent(font, name, tx, ty, tesk_WHITE);

  if (half) {
    const int bar = std::max((h - 3) / 2, 1);
    const int y1 = std::max(y + 1, 1);
    draw_bar(b, hp_fill, hp_edge, hp, max_hp, x + 3, y1, bw, bar, mode, inverted, 0);
    draw_bar(b, move_fill, move_edge, move, max_move, x + 3, y1 + bar + 1, bw, bar, mode, inverted, 0);
  } else if (vertical) {
    const int bar = std::max((h - 4) / 3, 1);
    const int y1 = std::max(y + 2, 1);
    draw_bar(b, hp_fill, hp_edge, hp, max_hp, x + 3, y1, bw, bar, mode, inverted, 0);
    draw_bar(b, mana_fill, mana_edge, mana, max_mana, x + 3, y1 + (bar + 1), bw, bar, mode, inverted, 0);
    draw_bar(b, move_fill, move_edge, move, max_move, x + 3, y1 + 2 * (bar + 1), bw, bar, mode, inverted, 0);
  } else {
    const int bar = std::max(h / 4, 1);
    const int top = std::max(y + h - 3 * bar / 2, 1);
    draw_bar(b, hp_fill, hp_edge, hp, max_hp, x + 3, top, bw, bar, mode, inverted, 1);
    draw_bar(b, mana_fill, mana_edge, mana, max_mana, x + bw + 6, top, bw, bar, mode, inverted, 1);
    draw_bar(b, move_fill, move_edge, move, max_move, x + 2 * bw + 9, top, bw, bar, mode, inverted, 1);
  }
}
