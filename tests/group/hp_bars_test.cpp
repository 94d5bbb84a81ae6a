#include "client/layout/mw_layout.h"
#include "client/panels/group/group_members.h"
#include "support/panel_pixels.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr tesk_color fill(200, 10, 10);
constexpr tesk_color edge(250, 100, 100);

struct bar_case
{
  const char* name;
  int mode;
  int inverted;
  int horizontal;
  int first;     // filled columns on row 7
  int last;
  int notch_x;   // black on row 5
};

void PrintTo(const bar_case& c, std::ostream* os)
{
  *os << c.name;
}

class GroupBar : public testing::TestWithParam<bar_case>
{
};

// A bar at (10, 5), 40 wide and 8 high, holding 10 of 40.
TEST_P(GroupBar, GrowsFromItsSideAndFillsWhatTheSettingSays)
{
  const bar_case& c = GetParam();
  tesk_bitmap b(60, 20);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 10, 40, 10, 5, 40, 8, c.mode, c.inverted, c.horizontal);
  EXPECT_EQ(count_in_row(b, 7, 0, 59, fill), c.last - c.first + 1);
  EXPECT_EQ(rgb_at(b, c.first, 7), rgb(fill));
  EXPECT_EQ(rgb_at(b, c.last, 7), rgb(fill));
  EXPECT_NE(rgb_at(b, c.first - 1, 7), rgb(fill));
  EXPECT_NE(rgb_at(b, c.last + 1, 7), rgb(fill));
  EXPECT_EQ(rgb_at(b, c.notch_x, 5), rgb(tesk_BLACK)) << "notch";
  const int edge_x = c.notch_x == c.first ? c.first + 1 : c.first;
  EXPECT_EQ(rgb_at(b, edge_x, 5), rgb(edge)) << "top row in the edge colour";
}

INSTANTIATE_TEST_SUITE_P(
  Cases, GroupBar,
  testing::ValuesIn(std::vector<bar_case>{
    {"beside_output", 1, 0, 0, 10, 19, 19},
    {"beside_output_inverted", 1, 1, 0, 19, 48, 19},
    {"docked_mirrored", 2, 0, 0, 40, 49, 40},
    {"docked_mirrored_inverted", 2, 1, 0, 10, 40, 40},
    {"horizontal_beside_output", 1, 0, 1, 10, 19, 19},
    {"horizontal_beside_output_inverted", 1, 1, 1, 19, 48, 19},
    {"horizontal_docked", 2, 0, 1, 40, 49, 40},
    {"horizontal_docked_inverted", 2, 1, 1, 11, 40, 40},
  }),
  [](const testing::TestParamInfo<bar_case>& info) { return std::string(info.param.name); });

TEST(GroupBar, FramesSitOnTheGrowingSide)
{
  const tesk_color vertical_frame(64, 64, 64);
  tesk_bitmap b(60, 20);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 10, 40, 10, 5, 40, 8, 1, 0, 0);
  EXPECT_EQ(rgb_at(b, 9, 4), rgb(vertical_frame));
  EXPECT_EQ(rgb_at(b, 30, 12), rgb(vertical_frame)) << "bottom line";
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 10, 40, 10, 5, 40, 8, 2, 0, 0);
  EXPECT_EQ(rgb_at(b, 50, 4), rgb(vertical_frame));
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 10, 40, 10, 5, 40, 8, 1, 0, 1);
  EXPECT_EQ(rgb_at(b, 30, 8), rgb(tesk_color(128, 128, 128))) << "the empty part's middle line";
  EXPECT_EQ(rgb_at(b, 19, 11), rgb(tesk_BLACK)) << "second notch of a horizontal bar";
}

TEST(GroupBar, NothingOfNothingDrawsNothing)
{
  tesk_bitmap b(60, 20);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 0, 0, 10, 5, 40, 8, 1, 0, 0);
  EXPECT_EQ(count_not(b, 0, 0, 59, 19, tesk_BLACK), 0);
}

TEST(GroupBar, NothingOfAHundredDrawsTheFrameButNoFill)
{
  tesk_bitmap b(60, 20);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 0, 100, 10, 5, 40, 8, 2, 0, 0);
  EXPECT_EQ(count_in_row(b, 7, 0, 59, fill), 0);
  EXPECT_GT(count_not(b, 0, 0, 59, 19, tesk_BLACK), 0);
}

TEST(GroupBar, InvertedAtFullHealthIsEmpty)
{
  for (int mode : {1, 2}) {
    tesk_bitmap b(60, 20);
    b.Clear(tesk_BLACK);
    hpbar_display_data::draw_bar(b, fill, edge, 40, 40, 10, 5, 40, 8, mode, 1, 0);
    EXPECT_EQ(count_in_row(b, 7, 0, 59, fill), 0) << mode;
  }
}

TEST(GroupBar, ServerExtremesStayOnTheBar)
{
  tesk_bitmap b(60, 20);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, 2147483647, 1, 10, 5, 40, 8, 1, 0, 0);
  EXPECT_EQ(count_in_row(b, 7, 0, 59, fill), 40);
  b.Clear(tesk_BLACK);
  hpbar_display_data::draw_bar(b, fill, edge, -2147483647, 5, 10, 5, 40, 8, 1, 0, 0);
  EXPECT_EQ(count_in_row(b, 7, 0, 59, fill), 0);
}

// The three colours of the members' bars.
const tesk_color hp_fill(160, 0, 0);
const tesk_color mana_fill(0, 64, 160);
const tesk_color move_fill(192, 192, 0);

hpbar_display_data member(int kind)
{
  hpbar_display_data m;
  m.hp = m.max_hp = 100;
  m.mana = m.max_mana = 100;
  m.move = m.max_move = 100;
  m.kind = kind;
  strcpy(m.name, "Bob");
  return m;
}

TEST(GroupMember, VerticalStatusStacksThreeBars)
{
  tesk_bitmap b(160, 30);
  b.Clear(tesk_BLACK);
  member(TESK_MEMBER_FULL).draw_hp_bars(b, 1, 2, 158, 20, 1, TESK_GROUP_VERTICAL, 0, nullptr);
  // Bars 5 high from row 4, one apart; 64 wide from x 4.
  const int bw = (158 - 3) * 7 / 16 - 3;
  EXPECT_EQ(count_in_row(b, 6, 0, 159, hp_fill), bw);
  EXPECT_EQ(count_in_row(b, 12, 0, 159, mana_fill), bw);
  EXPECT_EQ(count_in_row(b, 18, 0, 159, move_fill), bw);
}

TEST(GroupMember, HorizontalStatusPutsThreeBarsSideBySide)
{
  tesk_bitmap b(160, 30);
  b.Clear(tesk_BLACK);
  member(TESK_MEMBER_FULL).draw_hp_bars(b, 1, 2, 158, 20, 1, TESK_GROUP_HORIZONTAL, 0, nullptr);
  const int bw = (158 - 3) / 3 - 3;
  const int row = 2 + 20 - 3 * 5 / 2 + 2;
  EXPECT_EQ(count_in_row(b, row, 0, 159, hp_fill), bw - 1) << "less the frame over its last column";
  EXPECT_EQ(rgb_at(b, 1 + bw + 6 + 3, row), rgb(mana_fill));
  EXPECT_EQ(rgb_at(b, 1 + 2 * bw + 9 + 3, row), rgb(move_fill));
}

TEST(GroupMember, HalfRowsHaveHitPointsAndMovementOnly)
{
  for (int kind : {TESK_MEMBER_DOT, TESK_MEMBER_DASH}) {
    tesk_bitmap b(160, 20);
    b.Clear(tesk_BLACK);
    member(kind).draw_hp_bars(b, 1, 2, 158, 11, 1, TESK_GROUP_VERTICAL, 0, nullptr);
    EXPECT_GT(count_in_row(b, 4, 0, 159, hp_fill), 0) << kind;
    EXPECT_GT(count_in_row(b, 9, 0, 159, move_fill), 0) << kind << ": bars 4 high, one apart";
    for (int y = 0; y < 20; y++)
      EXPECT_EQ(count_in_row(b, y, 0, 159, mana_fill), 0) << kind << " row " << y;
  }
}

class GroupNames : public testing::Test
{
protected:
  pinned_fonts fonts;
};

TEST_F(GroupNames, LeftBesideTheOutputRightWhenDockedInside)
{
  hpbar_display_data m = member(TESK_MEMBER_FULL);
  int nw = 0;
  int nh = 0;
  global_button_large_font->GetTextSize(m.name, &nw, &nh);
  tesk_bitmap beside(160, 30);
  beside.Clear(tesk_BLACK);
  m.draw_hp_bars(beside, 1, 2, 158, 24, 1, TESK_GROUP_HORIZONTAL, 0, global_button_large_font);
  EXPECT_GT(count_not(beside, 3, 2, 3 + nw, 2 + nh / 2, tesk_BLACK), 0) << "name at the left";
  EXPECT_EQ(count_not(beside, 158 - nw, 2, 159, 2 + nh / 2, tesk_BLACK), 0);
  tesk_bitmap inside(160, 30);
  inside.Clear(tesk_BLACK);
  m.draw_hp_bars(inside, 1, 2, 158, 24, 2, TESK_GROUP_HORIZONTAL, 0, global_button_large_font);
  EXPECT_GT(count_not(inside, 158 - nw, 2, 159, 2 + nh / 2, tesk_BLACK), 0) << "name at the right";
  EXPECT_EQ(count_not(inside, 3, 2, 3 + nw, 2 + nh / 2, tesk_BLACK), 0);
}

TEST_F(GroupNames, TheWholePanelHasItsFrameAndSeparator)
{
  tesk_group_members g;
  g.parse("100 100 50 50 20 20 Bob\n1 2 0 0 3 4 -Rex-\n");
  tesk_group_rows rows = tesk_measure_group_rows(global_button_large_font);
  const tesk_color frame(0, 0, 200);
  tesk_bitmap b(160, tesk_group_height(g, rows));
  tesk_draw_group(b, g, rows, 1, TESK_GROUP_VERTICAL, 0, frame, global_button_large_font);
  EXPECT_EQ(rgb_at(b, 80, 0), rgb(frame));
  EXPECT_EQ(rgb_at(b, 80, b.GetHeight() - 1), rgb(frame));
  const int separator = 1 + rows.full + 1 + 1;
  EXPECT_EQ(rgb_at(b, 80, separator), rgb(frame));
  EXPECT_GT(count_in_row(b, 1 + 2 + 2, 0, 159, hp_fill), 0);
}

}  // namespace
