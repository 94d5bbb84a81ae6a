#include "client/panels/status/status_display_drawing.h"
#include "client/panels/status/status_display_layout.h"
#include "support/panel_pixels.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Bars 100 wide and 10 high: health bars on rows 20..29, the enemy and experience
// bars on rows 4..13; no labels, so no font is needed.
tesk_status_layout fixed_layout()
{
  tesk_status_layout l;
  l.compact = tesk_status_layout::labels_none;
  l.hp_x = 10;
  l.mana_x = 130;
  l.move_x = 250;
  l.exp_x = 370;
  l.bar_width = 100;
  l.bar_height = 10;
  l.first_row_y = 20;
  l.second_row_y = 4;
  l.text_y = 20;
  l.second_text_y = 4;
  return l;
}

tesk_status_values hp_only(int value, int maximum)
{
  tesk_status_values v;
  v.hpbar_shown = 1;
  v.health[tesk_status_values::hit_points] = value;
  v.health[tesk_status_values::max_hit_points] = maximum;
  return v;
}

tesk_bitmap draw(const tesk_status_values& v, const tesk_status_layout& l = fixed_layout())
{
  tesk_bitmap b(500, 40);
  b.Clear(tesk_BLACK);
  tesk_draw_status_values(b, v, l, nullptr);
  return b;
}

struct bar_case
{
  const char* name;
  int value;
  int maximum;
  int filled;      // hit-point fill pixels on a row inside the bar
};

void PrintTo(const bar_case& c, std::ostream* os)
{
  *os << c.name;
}

class HealthBar : public testing::TestWithParam<bar_case>
{
};

TEST_P(HealthBar, FillsItsShareAndNotchesTheEnd)
{
  const bar_case& c = GetParam();
  tesk_bitmap b = draw(hp_only(c.value, c.maximum));
  EXPECT_EQ(count_in_row(b, 22, 10, 109, tesk_hp_fill), c.filled);
  // The fill starts at the bar's first column and is contiguous.
  if (c.filled > 0) {
    EXPECT_EQ(rgb_at(b, 10, 22), rgb(tesk_hp_fill));
    EXPECT_EQ(rgb_at(b, 10 + c.filled - 1, 22), rgb(tesk_hp_fill));
    EXPECT_EQ(rgb_at(b, 11, 20), rgb(tesk_hp_edge)) << "top row in the edge colour";
    EXPECT_EQ(rgb_at(b, 11, 29), rgb(tesk_hp_edge)) << "bottom row in the edge colour";
  }
  if (c.filled > 0 && c.filled < 100) {
    EXPECT_EQ(rgb_at(b, 9 + c.filled, 20), rgb(tesk_BLACK)) << "notch at the top";
    EXPECT_EQ(rgb_at(b, 9 + c.filled, 29), rgb(tesk_BLACK)) << "notch at the bottom";
  }
  // The white frame either side and the middle line beyond the fill.
  EXPECT_EQ(rgb_at(b, 9, 19), rgb(tesk_WHITE));
  EXPECT_EQ(rgb_at(b, 110, 30), rgb(tesk_WHITE));
  if (c.filled < 100) {
    EXPECT_EQ(rgb_at(b, 108, 25), rgb(tesk_WHITE));
  }
}

INSTANTIATE_TEST_SUITE_P(
  Cases, HealthBar,
  testing::ValuesIn(std::vector<bar_case>{
    {"zero", 0, 120, 0},
    {"initial_minus_one_of_one", -1, 1, 0},
    {"half", 60, 120, 50},
    {"full", 120, 120, 100},
    {"over_full", 900, 120, 100},
    {"maximum_zero", 5, 0, 100},
    {"largest_values", 2000000000, 2000000000, 100},
  }),
  [](const testing::TestParamInfo<bar_case>& info) { return std::string(info.param.name); });

// White pixels of the middle rows 24..26 inside the hit-point bar: the marks above the value.
int white_marks(const tesk_bitmap& b)
{
  return count_in_row(b, 24, 10, 109, tesk_WHITE);
}

TEST(HundredMarks, OneMarkAboveOneHundredNoneAtExactlyOneHundred)
{
  EXPECT_EQ(white_marks(draw(hp_only(50, 100))), 0);
  tesk_bitmap b = draw(hp_only(50, 101));
  const int column = 10 + 100 * 100 / 101;
  EXPECT_EQ(white_marks(b), 1);
  for (int y = 24; y <= 26; y++)
    EXPECT_EQ(rgb_at(b, column, y), rgb(tesk_WHITE)) << "row " << y;
}

TEST(HundredMarks, MarksBelowTheValueSitJustOutsideTheBar)
{
  tesk_bitmap b = draw(hp_only(120, 300));
  const int reached = 10 + 100 * 100 / 300;   // the 100 mark, below the value
  const int ahead = 10 + 200 * 100 / 300;     // the 200 mark, above it
  EXPECT_EQ(rgb_at(b, reached, 19), rgb(tesk_hp_edge));
  EXPECT_EQ(rgb_at(b, reached, 31), rgb(tesk_hp_fill));
  EXPECT_EQ(rgb_at(b, reached, 24), rgb(tesk_hp_fill)) << "no line across the filled part";
  EXPECT_EQ(rgb_at(b, ahead, 24), rgb(tesk_WHITE));
  EXPECT_EQ(white_marks(b), 1);
}

TEST(HundredMarks, AHugeMaximumDrawsNoneInsteadOfMillions)
{
  tesk_bitmap b = draw(hp_only(1000000000, 2000000000));
  EXPECT_EQ(white_marks(b), 0);
  EXPECT_EQ(count_in_row(b, 19, 10, 109, tesk_hp_edge), 0);
  EXPECT_EQ(count_in_row(b, 22, 10, 109, tesk_hp_fill), 50);
}

TEST(StatusBars, ManaAndMovementUseTheirOwnColoursAndColumns)
{
  tesk_status_values v = hp_only(0, 1);
  v.health[tesk_status_values::mana] = 30;
  v.health[tesk_status_values::max_mana] = 60;
  v.health[tesk_status_values::movement] = 30;
  v.health[tesk_status_values::max_movement] = 30;
  tesk_bitmap b = draw(v);
  EXPECT_EQ(count_in_row(b, 22, 130, 229, tesk_mana_fill), 50);
  EXPECT_EQ(count_in_row(b, 22, 250, 349, tesk_move_fill), 100);
}

TEST(EnemyBar, EmptyWithoutAnEnemyAndFilledByPercent)
{
  tesk_status_values v;
  v.enemy_shown = 1;
  tesk_bitmap none = draw(v);
  EXPECT_EQ(count_in_row(none, 8, 10, 109, tesk_enemy_fill), 0);
  EXPECT_EQ(rgb_at(none, 9, 3), rgb(tesk_WHITE)) << "the frame is there";
  v.enemy_health = 75;
  EXPECT_EQ(count_in_row(draw(v), 8, 10, 109, tesk_enemy_fill), 75);
  v.enemy_health = 250;
  EXPECT_EQ(count_in_row(draw(v), 8, 10, 109, tesk_enemy_fill), 100);
}

TEST(ExperienceBar, ShadesTable)
{
  const int shades[8] = {48, 80, 112, 144, 176, 192, 192, 192};
  const int edges[8] = {144, 176, 208, 240, 255, 255, 255, 255};
  for (int k = 0; k < 8; k++) {
    EXPECT_EQ(rgb(tesk_exp_bar_shade(k)), rgb(tesk_color(shades[k], 0, shades[k]))) << k;
    EXPECT_EQ(rgb(tesk_exp_bar_edge(k)), rgb(tesk_color(edges[k], 0, edges[k]))) << k;
  }
}

TEST(ExperienceBar, ShorterBarsLieOverLongerOnesInLighterShades)
{
  tesk_status_values v;
  v.exp_shown = 1;
  v.exp[0] = 500;
  v.exp[1] = 300;
  v.exp[2] = 0;
  v.exp[3] = 900;   // after the first 0: not drawn
  tesk_bitmap b = draw(v);
  EXPECT_EQ(rgb_at(b, 375, 7), rgb(tesk_exp_bar_shade(1)));
  EXPECT_EQ(rgb_at(b, 375, 4), rgb(tesk_exp_bar_edge(1)));
  EXPECT_EQ(rgb_at(b, 410, 7), rgb(tesk_exp_bar_shade(0)));
  EXPECT_EQ(rgb_at(b, 410, 13), rgb(tesk_exp_bar_edge(0)));
  EXPECT_EQ(rgb_at(b, 430, 7), rgb(tesk_BLACK));
  EXPECT_EQ(rgb_at(b, 369, 3), rgb(tesk_WHITE)) << "bounds";
}

TEST(ExperienceBar, FullAndNegativeValuesStayOnTheBar)
{
  tesk_status_values v;
  v.exp_shown = 1;
  v.exp[0] = 2000000000;
  v.exp[1] = -5;
  tesk_bitmap b = draw(v);
  EXPECT_EQ(count_in_row(b, 7, 370, 469, tesk_exp_bar_shade(0)), 100);
  EXPECT_EQ(rgb_at(b, 470, 7), rgb(tesk_WHITE)) << "the frame, not the fill";
  EXPECT_EQ(rgb_at(b, 471, 7), rgb(tesk_BLACK)) << "nothing past the bar";
}

struct tooltip_case
{
  const char* name;
  int x;
  int y;
  const char* expected;   // null: none
};

void PrintTo(const tooltip_case& c, std::ostream* os)
{
  *os << c.name;
}

class StatusTooltip : public testing::TestWithParam<tooltip_case>
{
};

TEST_P(StatusTooltip, RectanglesIncludeTheirEdges)
{
  const tooltip_case& c = GetParam();
  tesk_status_values v;
  v.hpbar_shown = v.exp_shown = v.enemy_shown = 1;
  const char* tip = tesk_status_display_tooltip(v, fixed_layout(), c.x, c.y);
  if (!c.expected)
    EXPECT_EQ(tip, nullptr);
  else
    EXPECT_STREQ(tip, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, StatusTooltip,
  testing::ValuesIn(std::vector<tooltip_case>{
    {"health_left_top_corner", 10, 20, "Your current health."},
    {"health_right_bottom_corner", 110, 30, "Your current health."},
    {"left_of_health", 9, 25, nullptr},
    {"below_health", 50, 31, nullptr},
    {"mana", 130, 25, "Your current mana."},
    {"movement", 350, 25, "Your current movement."},
    {"enemy", 50, 4, "Your current enemy's health."},
    {"experience", 400, 14, "Your accumulated experience towards your next level."},
    {"between_bars", 120, 25, nullptr},
  }),
  [](const testing::TestParamInfo<tooltip_case>& info) { return std::string(info.param.name); });

TEST(StatusTooltip, HiddenBarsHaveNone)
{
  tesk_status_values v;
  v.hpbar_shown = 0;
  EXPECT_EQ(tesk_status_display_tooltip(v, fixed_layout(), 50, 25), nullptr);
}

class StatusLayout : public testing::Test
{
protected:
  pinned_fonts fonts;
};

TEST_F(StatusLayout, LabelsShrinkStepByStepAsTheWindowNarrows)
{
  int last = 0;
  for (int width = 2000; width >= 60; width -= 20) {
    tesk_status_layout l = tesk_status_display_layout(width, 40, 1, 1, 0, global_button_large_font);
    EXPECT_GE(l.compact, last) << width;
    EXPECT_GE(l.bar_width, 1) << width;
    last = l.compact;
  }
  EXPECT_EQ(tesk_status_display_layout(2000, 40, 1, 1, 0, global_button_large_font).compact, 0);
  tesk_status_layout narrow = tesk_status_display_layout(100, 40, 1, 1, 0, global_button_large_font);
  EXPECT_EQ(narrow.compact, tesk_status_layout::labels_none);
  EXPECT_EQ(narrow.bar_width, 15);
  EXPECT_EQ(narrow.mana_x, 25 + 10);
}

TEST_F(StatusLayout, TwoRowsWhenTheEnemyRowJoinsTheHealthBars)
{
  tesk_status_layout both = tesk_status_display_layout(700, 40, 1, 0, 1, global_button_large_font);
  EXPECT_EQ(both.bar_height, 10);
  EXPECT_EQ(both.first_row_y, 25);
  EXPECT_EQ(both.second_row_y, 5);
  tesk_status_layout one = tesk_status_display_layout(700, 20, 1, 0, 0, global_button_large_font);
  EXPECT_EQ(one.bar_height, 10);
  EXPECT_EQ(one.first_row_y, 5);
  EXPECT_EQ(one.second_row_y, 5);
  tesk_status_layout exp_only = tesk_status_display_layout(600, 20, 0, 1, 0, global_button_large_font);
  EXPECT_EQ(exp_only.exp_x, 10);
  EXPECT_EQ(exp_only.bar_width, 400);
}

TEST_F(StatusLayout, LabelsAreDrawnUntilTheNarrowestLevelButTheEnemyNameAlways)
{
  tesk_status_values v;
  v.hpbar_shown = v.enemy_shown = 1;
  v.set_enemy_name("a rat");
  for (int width : {719, 180}) {
    tesk_status_layout l = tesk_status_display_layout(width, 40, 1, 0, 1, global_button_large_font);
    tesk_bitmap b(width, 42);
    b.Clear(tesk_BLACK);
    tesk_draw_status_values(b, v, l, global_button_large_font);
    const int label_x = l.hp_x + l.bar_width + 2;
    const int hp_label = count_not(b, label_x, l.text_y, l.mana_x - 2, l.text_y + 12, tesk_BLACK);
    const int name = count_not(b, label_x, l.second_text_y, std::min(width - 1, label_x + 40),
                               l.second_text_y + 12, tesk_BLACK);
    EXPECT_GT(name, 0) << width;
    if (l.compact < tesk_status_layout::labels_none)
      EXPECT_GT(hp_label, 0) << width;
    else
      EXPECT_EQ(hp_label, 0) << width;
  }
}

}  // namespace
