#include "client/output/ansi_output.h"
#include "client/output/split_view.h"
#include "client/output/text_view.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int cell = 10;     // every printable byte is 10 pixels wide
constexpr int row = 12;      // line height
constexpr int width = 400;
constexpr int height = 240;  // 20 lines

// A pane without a font: only backgrounds, marks and the divider are drawn, so pixels show
// exactly where the view put each line.
struct pane
{
  tesk_text_view view;
  tesk_ansi_output output{view};
  pane()
  {
    int widths[256];
    for (int i = 0; i < 256; i++)
      widths[i] = i >= 32 && i < 127 ? cell : 0;
    view.set_metrics(widths, row);
    view.resize(width, height);
    view.SetTextColor(tesk_color(200, 200, 200), tesk_color(0, 0, 40));
  }
  void numbered_lines(int count, int first = 0)
  {
    for (int i = first; i < first + count; i++)
      output.write(("line " + std::to_string(i) + " of the story\n").c_str());
  }
};

tesk_color pixel(tesk_text_view& view, int x, int y)
{
  tesk_bitmap bitmap(width, height);
  view.paint(bitmap);
  return bitmap.GetColor(x, y);
}

TEST(split_layout, parts_by_table)
{
  struct split_row
  {
    const char* name;
    int height, line_height;
    int split, live_lines, live_top, divider_y;
  } table[] = {
      {"twenty lines: a quarter live", 240, 12, 1, 5, 180, 177},
      {"eight lines: the minimum live", 96, 12, 1, 3, 60, 57},
      {"too small for both parts", 60, 12, 0, 0, 0, 0},
      {"no line height", 240, 0, 0, 0, 0, 0},
      {"no height", 0, 12, 0, 0, 0, 0},
  };
  for (const split_row& r : table) {
    tesk_split_geometry g = tesk_split_layout(r.height, r.line_height);
    EXPECT_EQ(g.split, r.split) << r.name;
    EXPECT_EQ(g.live_lines, r.live_lines) << r.name;
    EXPECT_EQ(g.live_top, r.live_top) << r.name;
    EXPECT_EQ(g.divider_y, r.divider_y) << r.name;
    if (g.split) {
      EXPECT_EQ(g.old_bottom, g.divider_y) << r.name;
      EXPECT_EQ(g.live_top + g.live_lines * r.line_height, r.height) << r.name;
      EXPECT_GE(g.old_bottom, tesk_split_min_old_lines * r.line_height) << r.name;
    }
  }
}

TEST(reading_back, matches_and_the_current_match_are_highlighted)
{
  pane p;
  p.output.write("a dragon and a DRAGON\nnothing here\n");
  p.view.set_search("dragon", 0);
  // Lines: 0 text, 1 "nothing here", 2 empty (newest, at the bottom).
  const int y0 = height - row - 1 - 2 * row;
  EXPECT_EQ(pixel(p.view, 1 + 2 * cell + 3, y0 + 2), match_background_color);
  EXPECT_EQ(pixel(p.view, 1 + 15 * cell + 3, y0 + 2), match_background_color);
  EXPECT_EQ(pixel(p.view, 1 + 9 * cell + 3, y0 + 2), tesk_color(0, 0, 40)) << "between the matches";
  EXPECT_EQ(pixel(p.view, 1 + 2 * cell + 3, y0 + row + 2), tesk_color(0, 0, 40)) << "the next line";

  // The first find upwards takes the newest match; the next one up the older.
  ASSERT_EQ(p.output.find(0), 1);
  EXPECT_EQ(pixel(p.view, 1 + 15 * cell + 3, y0 + 2), current_match_background_color);
  EXPECT_EQ(pixel(p.view, 1 + 2 * cell + 3, y0 + 2), match_background_color);
  ASSERT_EQ(p.output.find(0), 1);
  EXPECT_EQ(pixel(p.view, 1 + 2 * cell + 3, y0 + 2), current_match_background_color);
  EXPECT_EQ(pixel(p.view, 1 + 15 * cell + 3, y0 + 2), match_background_color);
  EXPECT_TRUE(p.output.is_following()) << "a match on screen does not freeze the view";

  p.view.set_search("", 0);
  EXPECT_EQ(pixel(p.view, 1 + 2 * cell + 3, y0 + 2), tesk_color(0, 0, 40));
  EXPECT_EQ(p.output.find(0), 0);
}

TEST(reading_back, finding_old_text_freezes_the_view_and_splits_it)
{
  pane p;
  p.numbered_lines(200);
  p.view.set_search("line 40 ", 0);
  ASSERT_EQ(p.output.find(0), 1);
  EXPECT_FALSE(p.output.is_following());
  ASSERT_TRUE(p.view.split_shown());
  tesk_text_place match;
  ASSERT_EQ(p.view.current_match(&match), 1);
  EXPECT_EQ(match.line, 40);
  EXPECT_EQ(match.offset, 0);
  EXPECT_TRUE(p.view.line_on_screen(40));

  // The match is drawn above the divider, at the row its distance from the view's line says.
  const tesk_split_geometry g = p.view.split_geometry();
  const int y = g.old_bottom - row - (p.view.scroll_line() - 40) * row;
  ASSERT_GE(y, 0);
  EXPECT_EQ(pixel(p.view, 1 + 3, y + 2), current_match_background_color);
  EXPECT_EQ(pixel(p.view, 5, g.divider_y + 1), split_divider_color);
}

TEST(reading_back, the_split_shows_the_newest_lines_while_reading_old_ones)
{
  pane p;
  p.numbered_lines(100);
  EXPECT_FALSE(p.view.split_shown()) << "following the newest text: no split";

  p.output.disable_scrolling();
  p.output.scroll_up(10);
  ASSERT_TRUE(p.view.split_shown());
  const tesk_split_geometry g = p.view.split_geometry();
  ASSERT_TRUE(g.split);
  p.numbered_lines(3, 100);   // lines 100..102 arrive while the player reads
  const int last = p.view.last_line();

  // The newest text line ("line 102") sits just above the empty last line, in the live part.
  p.view.set_search("line 102 ", 0);
  const int live_y = g.live_top + (g.live_lines - 2) * row;
  EXPECT_EQ(pixel(p.view, 1 + 3, live_y + 2), match_background_color);
  // The old part still ends at the line the player scrolled to.
  const int old_line = p.view.scroll_line();
  EXPECT_LT(old_line, last - g.live_lines);
  p.view.set_search(("line " + std::to_string(old_line) + " ").c_str(), 0);
  EXPECT_EQ(pixel(p.view, 1 + 3, g.old_bottom - row + 2), match_background_color);
  EXPECT_EQ(pixel(p.view, 5, g.divider_y), split_divider_color);
  EXPECT_EQ(pixel(p.view, 5, g.divider_y + g.divider_height - 1), split_divider_color);

  // Hits: above the divider the old lines, below it the newest.
  int line = 0, offset = 0;
  p.view.translate_xy_to_line_and_offset(5, g.old_bottom - 2, &line, &offset);
  EXPECT_EQ(line, old_line);
  p.view.translate_xy_to_line_and_offset(5, height - 2, &line, &offset);
  EXPECT_EQ(line, last);
  p.view.translate_xy_to_line_and_offset(5, g.live_top + 1, &line, &offset);
  EXPECT_EQ(line, last - g.live_lines + 1);

  // Scrolling back down to the newest line follows the text again and closes the split.
  for (int i = 0; i < 20 && !p.output.is_following(); i++) {
    EXPECT_TRUE(p.view.split_shown()) << "still above the newest line after " << i << " steps";
    p.output.scroll_down(10);
  }
  EXPECT_TRUE(p.output.is_following());
  EXPECT_FALSE(p.view.split_shown());
  EXPECT_NE(pixel(p.view, 5, g.divider_y + 1), split_divider_color);
}

TEST(reading_back, the_oldest_lines_can_be_reached_while_split)
{
  pane p;
  p.numbered_lines(100);
  p.output.disable_scrolling();
  for (int i = 0; i < 50; i++)
    p.output.scroll_up(10);
  ASSERT_TRUE(p.view.split_shown());
  EXPECT_TRUE(p.view.line_on_screen(0));
  p.view.set_search("line 0 ", 0);
  EXPECT_EQ(pixel(p.view, 1 + 3, p.view.split_geometry().old_bottom - (p.view.scroll_line() + 1) * row + 2),
            match_background_color);
}

TEST(reading_back, a_view_without_split_keeps_the_whole_window_for_old_text)
{
  pane p;
  p.view.set_split_enabled(0);
  p.numbered_lines(100);
  p.output.disable_scrolling();
  p.output.scroll_up(10);
  EXPECT_FALSE(p.view.split_shown());
  EXPECT_EQ(p.view.old_text_line_count(), p.view.get_visible_line_count());
}

}  // namespace
