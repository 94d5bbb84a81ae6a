// Breaking a function key's description into its two lines, with a fixed number
// of characters fitting the button (as the fitting rule counts them: at least one).
#include "client/panels/buttons/fkey_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct description_case
{
  const char* name;
  std::string text;
  int width;          // characters that fit
  std::string line1;
  std::string line2;
};

void PrintTo(const description_case& c, std::ostream* os)
{
  *os << c.name;
}

class FkeyDescription : public testing::TestWithParam<description_case>
{
};

TEST_P(FkeyDescription, BreaksAtWordsWithinTheWidth)
{
  const description_case& c = GetParam();
  const int width = c.width;
  tesk_fkey_description d;
  d.line1.append("stale");
  d.build(c.text.c_str(), [width](const char* t) { return std::max(1, std::min(width, (int)strlen(t))); });
  EXPECT_EQ(std::string(d.line1.text()), c.line1);
  EXPECT_EQ(std::string(d.line2.text()), c.line2);
}

INSTANTIATE_TEST_SUITE_P(
  Texts, FkeyDescription,
  testing::ValuesIn(std::vector<description_case>{
    {"empty", "", 10, "", ""},
    {"fits_whole", "Look", 10, "Look", ""},
    {"exactly_the_width", "Look round", 10, "Look round", ""},
    {"words_continue_on_line_two", "Look around", 10, "Look", "around"},
    {"several_words_fill_line_one", "Go to the market", 10, "Go to the", "market"},
    {"gap_of_several_blanks", "Look   around", 6, "Look", "around"},
    {"long_word_cut_and_next_word_below", "Supercalifragilistic more", 10, "Supercalif", "more"},
    {"long_single_word_cut", "Supercalifragilistic", 10, "Supercalif", ""},
    {"leading_blanks_skipped", "   Look around", 10, "Look", "around"},
    {"only_blanks", "  \t\n ", 10, "", ""},
    {"tabs_and_newlines_become_spaces", "Look\taround\nnow", 20, "Look around now", ""},
    {"line_two_ends_before_a_trailing_space", "Look ab cd abcdefg hi", 10, "Look ab cd", "abcdefg"},
    {"short_line_two_ends_at_its_first_space", "Look ab cd ab c", 10, "Look ab cd", "ab"},
    {"rest_beyond_line_two_dropped", "aaaa bbbb cccc dddd", 4, "aaaa", "bbbb"},
    {"line_two_at_most_98", "word " + std::string(150, 'x'), 100, "word", std::string(98, 'x')},
    {"one_character_width", "ab cd", 1, "a", "c"},
  }),
  [](const testing::TestParamInfo<description_case>& info) { return std::string(info.param.name); });

TEST(FkeyDescription, NullTextGivesEmptyLines)
{
  tesk_fkey_description d;
  d.line1.append("stale");
  d.build(nullptr, [](const char*) { return 1; });
  EXPECT_EQ(d.line1.length(), 0);
  EXPECT_EQ(d.line2.length(), 0);
}

}  // namespace
