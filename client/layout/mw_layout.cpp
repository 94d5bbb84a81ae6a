#include "client/layout/mw_layout.h"
#include "client/protocol/login_state.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int max_percent = 100;

tesk_layout_place place(int x, int y, int width, int height)
{
  tesk_layout_place p;
  p.placed = 1;
  p.rect.x = x;
  p.rect.y = y;
  p.rect.width = std::max(width, 1);
  p.rect.height = std::max(height, 1);
  return p;
}

int status_display_height(const tesk_layout_settings& s)
{
  if (s.enemy_hpbar && s.hpbar)
    return 2 * tesk_layout::status_row_height;
  if (s.enemy_hpbar || s.hpbar || s.exp_display)
    return tesk_layout::status_row_height;
  return 0;
}

// Docked automap and group display beside the central column (layouts 1 and 2).
void place_left_column(tesk_layout& out, int height, const tesk_layout_settings& s,
                       const tesk_layout_panel_sizes& sizes, int bottom_bar)
{
  const int ax = sizes.automap_width;
  const int ay = sizes.automap_height;
  const int gh = sizes.group_height;
  const int m = tesk_layout::margin;
  const int docked_map = s.automap_docked && s.automap_enabled;
  const int gap = tesk_layout::automap_group_gap;

  if (s.layout == TESK_LAYOUT_LEFT_TOP) {
    if (docked_map) {
      out.automap = place(m, m, ax, ay);
      if (s.group_status)
        out.group_display = place(m, ay + m + gap, ax, gh);
    } else if (s.group_status) {
      out.group_display = place(m, m, tesk_layout::left_column_group_width, gh);
    }
  } else {
    if (docked_map) {
      out.automap = place(m, height - m - ay, ax, ay);
      if (s.group_status)
        out.group_display = place(m, height - m - gap - ay - gh, ax, gh);
    } else if (s.group_status) {
      const int b = bottom_bar ? height - tesk_layout::bottom_bar_height : height;
      out.group_display = place(m, b - m - gh, tesk_layout::left_column_group_width, gh);
    }
  }

  if (docked_map)
    out.left = ax + 2 * m;
  else if (s.group_status)
    out.left = tesk_layout::left_column_group_width + 2 * m;
  else
    out.left = 0;
}

}  // namespace

tesk_layout tesk_compute_layout(int width, int height, const tesk_layout_settings& s, int login_state,
                                const tesk_layout_panel_sizes& sizes)
{
  tesk_layout out;
  const int m = tesk_layout::margin;
  const int w = width;
  const int h = height;

  if (!s.automap_docked) {
    out.automap_frame_client = place(0, 0, sizes.automap_width, sizes.automap_height);
    out.automap = place(0, 0, sizes.automap_width, sizes.automap_height);
  }

  // Right button column.
  out.direction_buttons_shown = s.direction_buttons ? 1 : 0;
  out.hint_buttons_shown = s.hint_buttons ? 1 : 0;
  int right = w;
  if (s.direction_buttons || s.hint_buttons) {
    const int bw = sizes.direction_min_width;
    const int bh = sizes.direction_min_height;
    int hint_top = m;
    if (s.direction_buttons) {
      out.direction_buttons = place(w - bw - m, m, bw, bh);
      hint_top = bh + 2 * m;
    }
    if (s.hint_buttons)
      out.hint_buttons = place(w - bw - m, hint_top, bw, h - hint_top);
    right = w - bw - 2 * m;
  }

  const int bottom_bar = s.fkey_buttons || s.popup_display;
  if (tesk_layout_has_left_column(s.layout))
    place_left_column(out, h, s, sizes, bottom_bar);

  const int left = out.left;
  const int central_right = std::max(right, left + 1);
  const int cw = central_right - left;
  out.central_width = cw;
  int bottom = h;

  // Bottom bar: function keys from the left, popup buttons to the frame's right border.
  if (bottom_bar)
    bottom = h - tesk_layout::bottom_bar_height;
  out.fkey_buttons_shown = s.fkey_buttons ? 1 : 0;
  out.popup_buttons_shown = s.popup_display ? 1 : 0;
  int popup_x = left;
  if (s.fkey_buttons) {
    out.fkey_buttons = place(left, h - tesk_layout::bottom_bar_height, sizes.fkey_min_width,
                             tesk_layout::bottom_bar_height);
    popup_x = left + out.fkey_buttons.rect.width;
  }
  if (s.popup_display)
    out.popup_buttons = place(popup_x, h - tesk_layout::bottom_bar_height, w - popup_x,
                              tesk_layout::bottom_bar_height);

  if (s.status_bar) {
    out.status_bar = place(left, bottom - tesk_layout::status_bar_height, cw, tesk_layout::status_bar_height);
    bottom -= tesk_layout::status_bar_height;
  }

  // A negative height would push the input line below the frame; it counts as none.
  const int input_height = std::max(s.input_height, 0);
  out.input_window = place(left, bottom - input_height, cw, input_height);
  bottom -= input_height;

  const int sd_height = status_display_height(s);
  if (sd_height) {
    out.status_display = place(left, bottom - sd_height, cw, sd_height);
    bottom -= sd_height;
  }

  int channel_height = 0;
  if (login_state == TESK_LOGIN_PLAYING && s.channel_window) {
    out.channel_window_shown = 1;
    const int percent = std::min(std::max(s.channel_height, 0), max_percent);
    channel_height = std::max((int)((int64_t)bottom * percent / max_percent), 1);
    out.channel_window = place(left, 0, cw, channel_height);
  }

  out.main_output = place(left, channel_height, cw, bottom - channel_height);
  return out;
}

int tesk_client_size_memory::size_event(int width, int height)
{
  if (width == width_ && height == height_)
    return 0;
  if (width != 0 && height != 0) {
    width_ = width;
    height_ = height;
  }
  return 1;
}

void tesk_client_size_memory::effective_size(int width, int height, int* out_width, int* out_height) const
{
  if (width == 0 || height == 0) {
    width = width_;
    height = height_;
  }
  *out_width = width;
  *out_height = height;
}
