#include "client/output/text_view.h"
#include "support/log_capture.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int cell = 10;     // every printable byte is 10 pixels wide
constexpr int row = 12;      // line height

struct recorder : tesk_text_view_host, tesk_text_view_owner
{
  std::vector<std::string> copies;
  std::vector<std::string> urls;
  std::vector<std::string> calls;
  int animations = 0;
  void view_copy_text(const std::string& text) override { copies.push_back(text); }
  void view_open_url(const char* url) override { urls.push_back(url); }
  void view_start_animation() override { animations++; }
  void disable_scrolling() override { calls.push_back("disable"); }
  void enable_scrolling() override { calls.push_back("enable"); }
  void scroll_up(int lines) override { calls.push_back("up " + std::to_string(lines)); }
  void scroll_down(int lines) override { calls.push_back("down " + std::to_string(lines)); }
};

// A 200 x 120 view (10 lines of 12 pixels, 20 columns) with fixed metrics.
void set_up(tesk_text_view& view, recorder& rec)
{
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i < 127 ? cell : 0;
  view.set_host(&rec);
  view.set_owner(&rec);
  view.set_metrics(widths, row);
  view.resize(200, 120);
}

tesk_text_mouse press(int x, int y)
{
  tesk_text_mouse m;
  m.x = x;
  m.y = y;
  m.left_down = m.any_down = m.left_pressed = 1;
  return m;
}

tesk_text_mouse drag(int x, int y)
{
  tesk_text_mouse m;
  m.x = x;
  m.y = y;
  m.left_down = m.any_down = m.motion = 1;
  return m;
}

tesk_text_mouse release(int x, int y)
{
  tesk_text_mouse m;
  m.x = x;
  m.y = y;
  m.left_released = 1;
  return m;
}

// Top of a line on screen while the view shows the newest text (bottom-anchored).
int line_y(const tesk_text_view& view, int line)
{
  return 120 - row + (line - view.scroll_line()) * row;
}

struct selection_row
{
  const char* name;
  int from_line, from_x, to_line, to_x;
  const char* copied;
};

// Text: line 0 "red green" (two runs), line 1 "blue", then "sssss sssss " and "ttttttt uuuu"
// wrapped at 20 columns. A click at x hits byte ceil(x / 10) - 1.
const selection_row selection_table[] = {
    {"within a run", 0, 1, 0, 25, "red"},
    {"across runs", 0, 25, 0, 75, "d gree"},
    {"backwards drag", 0, 75, 0, 25, "d gree"},
    {"across a hard newline", 0, 65, 1, 15, "een\nbl"},
    {"across a wrap", 2, 105, 3, 15, "s tt"},
    {"from past a wrapped line's end", 2, 185, 3, 15, "tt"},
    {"past the line end", 1, 25, 1, 500, "ue"},
    {"many lines", 0, 0, 3, 0, "red green\nblue\nsssss sssss t"},
};

TEST(text_view, selection_copies_by_table)
{
  for (const selection_row& r : selection_table) {
    SCOPED_TRACE(r.name);
    tesk_text_view view;
    recorder rec;
    set_up(view, rec);
    view.SetTextColor(tesk_color(255, 0, 0), tesk_color());
    view.AppendRawText("red ");
    view.SetTextColor(tesk_color(0, 255, 0), tesk_color());
    view.AppendRawText("green\nblue\nsssss sssss ttttttt uuuu\n");
    ASSERT_EQ(view.last_line(), 4);
    view.mouse_event(press(r.from_x, line_y(view, r.from_line) + 3));
    view.mouse_event(drag(r.to_x, line_y(view, r.to_line) + 3));
    view.mouse_event(release(r.to_x, line_y(view, r.to_line) + 3));
    ASSERT_TRUE(view.has_mouse_selection());
    ASSERT_FALSE(rec.copies.empty());
    EXPECT_EQ(rec.copies.back(), r.copied);
    // The drag and the release select the same range: one copy, not one per step.
    EXPECT_EQ(rec.copies.size(), 1u);
  }
}

TEST(text_view, click_without_movement_copies_nothing)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  view.AppendRawText("hello world\n");
  view.mouse_event(press(30, line_y(view, 0) + 2));
  view.mouse_event(release(30, line_y(view, 0) + 2));
  EXPECT_FALSE(view.has_mouse_selection());
  EXPECT_TRUE(rec.copies.empty());
}

TEST(text_view, clicking_an_address_opens_and_selects_it)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  view.AppendRawText("go www.example.com x\n");
  int y = line_y(view, 0) + 2;
  view.mouse_event(press(85, y));
  ASSERT_EQ(rec.urls.size(), 1u);
  EXPECT_EQ(rec.urls[0], "www.example.com");
  ASSERT_EQ(rec.copies.size(), 1u);
  EXPECT_EQ(rec.copies[0], "www.example.com");
  // Until the button is up, dragging does nothing.
  view.mouse_event(drag(5, y));
  EXPECT_EQ(rec.copies.size(), 1u);
  view.mouse_event(release(5, y));

  view.set_url_hotlinking(0);
  view.mouse_event(press(85, y));
  view.mouse_event(drag(125, y));
  EXPECT_EQ(rec.urls.size(), 1u);
  EXPECT_EQ(rec.copies.back(), "xampl");
}

TEST(text_view, wheel_and_other_buttons_go_to_the_owner)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  tesk_text_mouse wheel;
  wheel.wheel_rotation = 120;
  view.mouse_event(wheel);
  wheel.wheel_rotation = -120;
  view.mouse_event(wheel);
  tesk_text_mouse right;
  right.any_down = right.other_down = 1;
  view.mouse_event(right);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"disable", "up 3", "disable", "down 3", "enable"}));
}

TEST(text_view, dragging_above_the_window_scrolls_up_every_fourth_frame)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  for (int i = 0; i < 50; i++)
    view.AppendRawText("line\n");
  view.mouse_event(press(5, 50));
  view.mouse_event(drag(5, -60));
  EXPECT_EQ(view.autoscroll_speed(), -60 * row * 2 / 120);
  EXPECT_EQ(rec.animations, 1);
  int steps = 0;
  for (int tick = 0; tick < 12; tick++) {
    size_t before = rec.calls.size();
    view.animation_callback(20);
    if (rec.calls.size() > before) {
      steps++;
      EXPECT_EQ(rec.calls.back(), "up 12");
    }
  }
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(view.has_mouse_selection());
}

TEST(text_view, scroll_positions_and_hit_tests)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  for (int i = 0; i < 30; i++)
    view.AppendRawText("abc\n");
  EXPECT_EQ(view.get_visible_line_count(), 10);
  EXPECT_EQ(view.scroll_line(), 30);
  int position, range, thumb;
  view.get_scrollbar_data(&position, &range, &thumb);
  EXPECT_EQ(position, 20);
  EXPECT_EQ(range, 30);
  EXPECT_EQ(thumb, 10);
  EXPECT_EQ(view.set_scrollbar_position(5), 15);
  EXPECT_EQ(view.scroll_line(), 15);
  view.ShowPosition(1000);
  EXPECT_EQ(view.scroll_line(), 40);
  view.ShowPosition(-4);
  EXPECT_EQ(view.scroll_line(), 0);

  view.ShowPosition(20);
  int line, offset;
  view.translate_xy_to_line_and_offset(15, 120 - row + 1, &line, &offset);
  EXPECT_EQ(line, 20);
  EXPECT_EQ(offset, 1);
  view.translate_xy_to_line_and_offset(15, 120 - row - 1, &line, &offset);
  EXPECT_EQ(line, 19);
  view.translate_xy_to_line_and_offset(0, -100000, &line, &offset);
  EXPECT_EQ(line, 0);
  view.translate_xy_to_line_and_offset(9999, 100000, &line, &offset);
  EXPECT_EQ(line, 30);

  view.set_top_anchored(1);
  view.ShowPosition(1000);
  EXPECT_EQ(view.scroll_line(), 30);
  view.ShowPosition(3);
  view.translate_xy_to_line_and_offset(0, 2 * row + 1, &line, &offset);
  EXPECT_EQ(line, 5);
}

TEST(text_view, invalid_line_height_gives_twenty_lines_and_a_log)
{
  log_capture log(2);
  tesk_text_view view;
  int widths[256] = {};
  view.set_metrics(widths, 0);
  EXPECT_EQ(view.get_visible_line_count(), 20);
  EXPECT_NE(log.text().find("Error in tesk_textctrl::get_visible_line_count(), font height 0.\n"), std::string::npos);
}

struct flash_row
{
  const char* args;
  std::vector<int> reds;     // the background's red after parse, then after each tick
};

const flash_row flash_table[] = {
    {"000000 ff0000 10", {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255, 255}},
    {"000000 ff0000 0", {0, 255, 255}},
    {"000000 ff0000 -5", {0, 255, 255}},
    {"ff0000 000000 2 ff0000 2", {255, 127, 0, 0, 127, 255, 255}},
    {"000000 ff0000 x", {0}},
    {"000000", {0}},
    {"", {0}},
};

TEST(text_view, colour_flashes_by_table)
{
  for (const flash_row& r : flash_table) {
    SCOPED_TRACE(r.args);
    tesk_text_view view;
    recorder rec;
    set_up(view, rec);
    view.parse_colorflash(r.args);
    std::vector<int> reds = {view.background().red};
    for (size_t i = 1; i < r.reds.size(); i++) {
      view.animation_callback(20);
      reds.push_back(view.background().red);
    }
    EXPECT_EQ(reds, r.reds);
  }
}

TEST(text_view, overlapping_flashes_take_the_brightest_channel)
{
  tesk_text_view view;
  recorder rec;
  set_up(view, rec);
  view.parse_colorflash("000000 ff0000 4");
  view.parse_colorflash("000000 0000ff 4");
  view.animation_callback(20);
  view.animation_callback(20);
  EXPECT_GT(view.background().red, 0);
  EXPECT_GT(view.background().blue, 0);
  EXPECT_EQ(rec.animations, 1);
}

TEST(text_view, flash_records_are_capped)
{
  tesk_color_flash_list list;
  for (int i = 0; i < 1000; i++)
    list.parse("000000 ffffff 100000");
  EXPECT_EQ(list.count(), tesk_color_flash_list::max_flashes);
}

TEST(text_view, paints_text_and_the_selection)
{
  tesk_font font(12, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                 "DejaVu Sans Mono", wxFONTENCODING_DEFAULT);
  tesk_text_view view;
  recorder rec;
  view.set_host(&rec);
  view.set_display_font(&font);
  view.resize(300, 100);
  int cw = 0, ch = 0;
  view.get_character_pixel_sizes(&cw, &ch);
  ASSERT_GT(cw, 0);
  ASSERT_GT(ch, 0);
  view.SetTextColor(tesk_color(255, 0, 0), tesk_color(0, 0, 40));
  view.AppendRawText("MMMM MMMM\n");
  tesk_bitmap bitmap(300, 100);
  view.paint(bitmap);
  int top = 100 - ch - 1 - ch;   // the text line sits above the empty last line
  int inked = 0, stray = 0;
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 300; x++) {
      tesk_color c = bitmap.GetColor(x, y);
      if (c.red > 100) {
        (y >= top && y < top + ch && x < 1 + 9 * cw ? inked : stray)++;
      } else if (c.red == 0) {
        EXPECT_TRUE(c.green == 0 && c.blue == 40) << x << "," << y;
      }
    }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(stray, 0);

  view.mouse_event(press(1 + cw / 2, top + 2));
  view.mouse_event(drag(1 + 3 * cw + 1, top + 2));
  view.paint(bitmap);
  EXPECT_EQ(bitmap.GetColor(1 + 2 * cw, top + ch - 1), selected_background_color);
  EXPECT_EQ(bitmap.GetColor(1 + 6 * cw, top + ch - 1), tesk_color(0, 0, 40));
  EXPECT_EQ(rec.copies.back(), "MMMM");
}

}  // namespace
