#include "client/panels/status/bar_arithmetic.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct length_case
{
  const char* name;
  int value;
  int maximum;
  int width;
  int expected;
};

void PrintTo(const length_case& c, std::ostream* os)
{
  *os << c.name;
}

class BarLength : public testing::TestWithParam<length_case>
{
};

TEST_P(BarLength, IsClampedToTheBar)
{
  const length_case& c = GetParam();
  EXPECT_EQ(tesk_bar_length(c.value, c.maximum, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, BarLength,
  testing::ValuesIn(std::vector<length_case>{
    {"zero", 0, 120, 100, 0},
    {"half", 60, 120, 100, 50},
    {"full", 120, 120, 100, 100},
    {"over_full", 500, 120, 100, 100},
    {"maximum_zero_counts_as_one", 1, 0, 100, 100},
    {"maximum_negative_counts_as_one", 1, -50, 100, 100},
    {"initial_minus_one_of_one", -1, 1, 100, 0},
    {"negative_value", -30, 120, 100, 0},
    {"product_beyond_32_bits", 2000000000, 2000000000, 3000, 3000},
    {"largest_values", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {"smallest_value", INT_MIN, 1, 1000, 0},
    {"rounds_down", 1, 3, 100, 33},
    {"no_width", 50, 100, 0, 0},
  }),
  [](const testing::TestParamInfo<length_case>& info) { return std::string(info.param.name); });

TEST(HundredMarks, ShownOnlyAboveOneHundredAndWhileApart)
{
  EXPECT_FALSE(tesk_hundred_marks_shown(100, 200)) << "exactly 100 has no mark";
  EXPECT_TRUE(tesk_hundred_marks_shown(101, 200));
  EXPECT_EQ(tesk_hundred_mark_column(10, 100, 101, 200), 10 + 100 * 200 / 101);
  // 200 pixels hold marks down to tesk_min_mark_spacing pixels apart.
  EXPECT_TRUE(tesk_hundred_marks_shown(200 * 100 / tesk_min_mark_spacing, 200));
  EXPECT_FALSE(tesk_hundred_marks_shown(200 * 100 / tesk_min_mark_spacing + 1, 200));
  EXPECT_FALSE(tesk_hundred_marks_shown(2000000000, 300)) << "twenty million marks would merge";
  EXPECT_FALSE(tesk_hundred_marks_shown(500, 0));
}

TEST(HundredMarks, ColumnOfTheLastMarkOfALargeMaximumStaysOnTheBar)
{
  const int maximum = INT_MAX;
  EXPECT_EQ(tesk_hundred_mark_column(5, maximum - 47, maximum, 1000), 5 + 999);
}

}  // namespace
