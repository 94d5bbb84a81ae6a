// Where the buttons of each bar go in the rectangle their bar is given.
#include "client/panels/buttons/button_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> rect(const tesk_rect& r)
{
  return {r.x, r.y, r.width, r.height};
}

struct hint_case
{
  const char* name;
  std::vector<int> enabled;          // button numbers, from 1
  std::vector<std::vector<int>> at;  // number and y offset of each shown button
};

void PrintTo(const hint_case& c, std::ostream* os)
{
  *os << c.name;
}

class HintLayout : public testing::TestWithParam<hint_case>
{
};

TEST_P(HintLayout, RunsCloseUpWithAGapBeforeEach)
{
  const hint_case& c = GetParam();
  int enabled[tesk_hint_count] = {};
  for (int n : c.enabled)
    enabled[n - 1] = 1;
  const int x = 885;
  const int y = 135;
  tesk_hint_layout layout = tesk_layout_hint_buttons(x, y, enabled);
  std::vector<std::vector<int>> at;
  for (int i = 0; i < tesk_hint_count; i++) {
    if (!layout.shown[i])
      continue;
    EXPECT_EQ(layout.rect[i].x, x);
    EXPECT_EQ(layout.rect[i].width, 97);
    EXPECT_EQ(layout.rect[i].height, 26);
    at.push_back({i + 1, layout.rect[i].y - y});
  }
  EXPECT_EQ(at, c.at);
}

INSTANTIATE_TEST_SUITE_P(
  Columns, HintLayout,
  testing::ValuesIn(std::vector<hint_case>{
    {"none", {}, {}},
    {"first_after_the_gap", {1}, {{1, 16}}},
    {"one_two_and_five", {1, 2, 5}, {{1, 16}, {2, 49}, {5, 98}}},
    {"three_missing_closes_up", {1, 2, 4, 5}, {{1, 16}, {2, 49}, {4, 98}, {5, 131}}},
    {"connect_and_quit", {1, 12}, {{1, 16}, {12, 65}}},
    {"only_the_last", {12}, {{12, 16}}},
    {"all_twelve", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     {{1, 16}, {2, 49}, {3, 82}, {4, 115}, {5, 148}, {6, 181}, {7, 214}, {8, 247}, {9, 280}, {10, 313},
      {11, 346}, {12, 379}}},
  }),
  [](const testing::TestParamInfo<hint_case>& info) { return std::string(info.param.name); });

TEST(DirectionLayout, CompassBelowUpAndDown)
{
  const std::vector<std::vector<int>> expected = {
    {10, 53, 31, 31}, {43, 53, 31, 31}, {76, 53, 31, 31},     // NW N NE
    {10, 86, 31, 31}, {43, 86, 31, 31}, {76, 86, 31, 31},     // W Out E
    {10, 119, 31, 31}, {43, 119, 31, 31}, {76, 119, 31, 31},  // SW S SE
    {59, 20, 48, 31}, {10, 20, 48, 31},                        // Up Down
  };
  for (int i = 0; i < tesk_direction_count; i++)
    EXPECT_EQ(rect(tesk_direction_button_rect(10, 20, i)), expected[i]) << i;
}

TEST(FkeyLayout, EightSquaresInTheBottomBar)
{
  EXPECT_EQ(tesk_fkey_bar_min_width(46), 358);
  EXPECT_EQ(rect(tesk_fkey_button_rect(164, 654, 46, 0)), (std::vector<int>{167, 657, 41, 41}));
  EXPECT_EQ(rect(tesk_fkey_button_rect(164, 654, 46, 7)), (std::vector<int>{475, 657, 41, 41}));
  // The last key ends inside the width the bar asked for.
  const tesk_rect last = tesk_fkey_button_rect(0, 0, 46, 7);
  EXPECT_LE(last.x + last.width, tesk_fkey_bar_min_width(46));
  EXPECT_EQ(rect(tesk_fkey_button_rect(0, 0, 3, 1)), (std::vector<int>{7, 3, 1, 1})) << "a side of at least 1";
}

}  // namespace
