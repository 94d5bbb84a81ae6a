#include "client/layout/size_steps.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct step_case
{
  const char* name;
  int (*step)(int);
  int from;
  int to;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const step_case& c, std::ostream* os)
{
  *os << c.name;
}

class SizeStepTable : public testing::TestWithParam<step_case>
{
};

TEST_P(SizeStepTable, GivesTheNextValue)
{
  EXPECT_EQ(GetParam().step(GetParam().from), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
  Steps, SizeStepTable,
  testing::ValuesIn(std::vector<step_case>{
    {"input_up_from_30", tesk_input_height_increased, 30, 42},
    {"input_up_at_int_max_stays", tesk_input_height_increased, INT_MAX - 5, INT_MAX - 5},
    {"input_down_from_30", tesk_input_height_decreased, 30, 24},
    {"input_down_from_48", tesk_input_height_decreased, 48, 36},
    {"input_down_from_36_reaches_minimum", tesk_input_height_decreased, 36, 24},
    {"input_down_from_35", tesk_input_height_decreased, 35, 24},
    {"input_down_from_0", tesk_input_height_decreased, 0, 24},
    {"channel_down_from_12", tesk_channel_height_decreased, 12, 10},
    {"channel_down_from_15", tesk_channel_height_decreased, 15, 10},
    {"channel_down_from_20", tesk_channel_height_decreased, 20, 15},
    {"channel_up_from_78", tesk_channel_height_increased, 78, 80},
    {"channel_up_from_30", tesk_channel_height_increased, 30, 35},
    {"channel_up_from_above_maximum", tesk_channel_height_increased, 95, 80},
    {"zoom_in_from_10", tesk_font_size_zoomed_in, 10, 11},
    {"zoom_out_from_10", tesk_font_size_zoomed_out, 10, 9},
    {"zoom_out_from_4", tesk_font_size_zoomed_out, 4, 3},
    {"zoom_out_at_3_stays", tesk_font_size_zoomed_out, 3, 3},
    {"zoom_out_below_3_becomes_3", tesk_font_size_zoomed_out, 1, 3},
    {"automap_set_8_becomes_odd", tesk_automap_cell_size_set, 8, 9},
    {"automap_set_0_becomes_minimum", tesk_automap_cell_size_set, 0, 5},
    {"automap_set_negative_becomes_minimum", tesk_automap_cell_size_set, -40, 5},
    {"automap_set_huge_becomes_maximum", tesk_automap_cell_size_set, INT_MAX, 41},
    {"automap_up_from_11", tesk_automap_cell_size_increased, 11, 13},
    {"automap_up_from_40_reaches_maximum", tesk_automap_cell_size_increased, 40, 41},
    {"automap_up_at_int_max_stays_in_range", tesk_automap_cell_size_increased, INT_MAX, 41},
    {"automap_down_from_9", tesk_automap_cell_size_decreased, 9, 7},
    {"automap_down_from_8", tesk_automap_cell_size_decreased, 8, 6},
    {"automap_down_from_7", tesk_automap_cell_size_decreased, 7, 5},
    {"automap_down_from_6", tesk_automap_cell_size_decreased, 6, 5},
    {"automap_down_at_5", tesk_automap_cell_size_decreased, 5, 5},
    {"automap_down_from_0", tesk_automap_cell_size_decreased, 0, 5},
  }),
  [](const testing::TestParamInfo<step_case>& info) { return std::string(info.param.name); });

}  // namespace
