#include "client/panels/group/group_members.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct line_case
{
  const char* name;
  const char* line;
  int accepted;
  int kind;
  const char* member;
  int hp, max_hp, move;
};

void PrintTo(const line_case& c, std::ostream* os)
{
  *os << c.name;
}

class GroupLine : public testing::TestWithParam<line_case>
{
};

TEST_P(GroupLine, KindAndNameFromTheMarker)
{
  const line_case& c = GetParam();
  hpbar_display_data* m = tesk_parse_group_line(c.line);
  ASSERT_EQ(m != nullptr, c.accepted != 0);
  if (!m)
    return;
  EXPECT_EQ(m->kind, c.kind);
  EXPECT_STREQ(m->name, c.member);
  EXPECT_EQ(m->hp, c.hp);
  EXPECT_EQ(m->max_hp, c.max_hp);
  EXPECT_EQ(m->move, c.move);
  delete m;
}

INSTANTIATE_TEST_SUITE_P(
  Cases, GroupLine,
  testing::ValuesIn(std::vector<line_case>{
    {"full_member", "10 20 30 40 50 60 Bob", 1, TESK_MEMBER_FULL, "Bob", 10, 20, 50},
    {"name_with_spaces", "1 2 3 4 5 6 Bob the Brave", 1, TESK_MEMBER_FULL, "Bob the Brave", 1, 2, 5},
    {"dot_member", "1 2 3 4 5 6 .Squire", 1, TESK_MEMBER_DOT, "Squire", 1, 2, 5},
    {"dash_member_final_dot_dropped", "1 2 3 4 5 6 -Hound.", 1, TESK_MEMBER_DASH, "Hound", 1, 2, 5},
    {"space_after_marker_stays", "1 2 3 4 5 6 . Squire", 1, TESK_MEMBER_DOT, " Squire", 1, 2, 5},
    {"marker_alone", "1 2 3 4 5 6 -", 1, TESK_MEMBER_DASH, "", 1, 2, 5},
    {"no_name", "1 2 3 4 5 6", 1, TESK_MEMBER_FULL, "", 1, 2, 5},
    {"tabs_between_numbers", "1\t2\t3\t4\t5\t6\tBob", 1, TESK_MEMBER_FULL, "Bob", 1, 2, 5},
    {"carriage_return_dropped", "1 2 3 4 5 6 Bob\r", 1, TESK_MEMBER_FULL, "Bob", 1, 2, 5},
    {"control_characters_left_out", "1 2 3 4 5 6 B\x1b[31mob\x07", 1, TESK_MEMBER_FULL, "B[31mob", 1, 2, 5},
    {"negative_values", "-5 -1 0 0 -7 10 Ghost", 1, TESK_MEMBER_FULL, "Ghost", -5, -1, -7},
    {"largest_values", "2147483647 2147483647 0 0 0 0 Big", 1, TESK_MEMBER_FULL, "Big", 2147483647, 2147483647, 0},
    {"five_numbers", "1 2 3 4 5 Bob", 0, 0, "", 0, 0, 0},
    {"number_beyond_int", "1 2 99999999999 4 5 6 Bob", 0, 0, "", 0, 0, 0},
    {"word_for_a_number", "1 two 3 4 5 6 Bob", 0, 0, "", 0, 0, 0},
    {"empty", "", 0, 0, "", 0, 0, 0},
    {"null", nullptr, 0, 0, "", 0, 0, 0},
    {"numbers_run_into_the_next_line", "1 2 3 4 5\n6 Bob", 0, 0, "", 0, 0, 0},
  }),
  [](const testing::TestParamInfo<line_case>& info) { return std::string(info.param.name); });

TEST(GroupLine, TheBadOffsetIsLogged)
{
  log_capture log;
  EXPECT_EQ(tesk_parse_group_line("1 2 3 x 5 6 Bob"), nullptr);
  EXPECT_TRUE(log.contains("tesk_group_display::parse_update_line() - bad value at offset 3.\n"));
}

TEST(GroupLine, ALongNameIsCutAt5999)
{
  std::string line = "1 2 3 4 5 6 " + std::string(7000, 'n');
  hpbar_display_data* m = tesk_parse_group_line(line.c_str());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(strlen(m->name), 5999u);
  delete m;
}

TEST(GroupMembers, EmptyDataMeansNoGroup)
{
  tesk_group_members g;
  ASSERT_TRUE(g.parse("1 2 3 4 5 6 Bob\n"));
  EXPECT_FALSE(g.parse(""));
  EXPECT_EQ(g.count(), 0);
  EXPECT_EQ(g.first(), nullptr);
}

TEST(GroupMembers, ARejectedLineKeepsTheMembersBeforeIt)
{
  tesk_group_members g;
  EXPECT_TRUE(g.parse("1 2 3 4 5 6 Bob\n1 2 3 4 5 Carl\n1 2 3 4 5 6 Dora\n"));
  ASSERT_EQ(g.count(), 1);
  EXPECT_STREQ(g.first()->name, "Bob");
}

TEST(GroupMembers, OrderIsKeptAndABadFirstLineIsNoGroup)
{
  tesk_group_members g;
  EXPECT_TRUE(g.parse("1 2 3 4 5 6 Bob\n1 2 3 4 5 6 .Sam\n1 2 3 4 5 6 -Rex-"));
  ASSERT_EQ(g.count(), 3);
  EXPECT_STREQ(g.first()->next->name, "Sam");
  EXPECT_STREQ(g.first()->next->next->name, "Rex");
  EXPECT_FALSE(g.parse("garbage\n1 2 3 4 5 6 Bob\n"));
  EXPECT_EQ(g.count(), 0);
}

TEST(GroupMembers, ManyLinesAreCappedWithAWarning)
{
  std::string data;
  for (int i = 0; i < 1000; i++)
    data += "1 2 3 4 5 6 M\n";
  log_capture log;
  tesk_group_members g;
  EXPECT_TRUE(g.parse(data.c_str()));
  EXPECT_EQ(g.count(), tesk_group_members::max_members);
  EXPECT_TRUE(log.contains("more than 64 members"));
}

TEST(GroupHeight, FullRowsHalfRowsAndTheSeparatorRoom)
{
  tesk_group_rows rows;
  rows.full = 20;
  rows.half = 11;
  tesk_group_members g;
  g.parse("1 2 3 4 5 6 A\n1 2 3 4 5 6 B\n1 2 3 4 5 6 C\n");
  EXPECT_EQ(tesk_group_height(g, rows), 3 * 21 + 1);
  g.parse("1 2 3 4 5 6 A\n1 2 3 4 5 6 B\n1 2 3 4 5 6 C\n1 2 3 4 5 6 .D\n");
  EXPECT_EQ(tesk_group_height(g, rows), 64 + 12 + 6);
  g.parse("");
  EXPECT_EQ(tesk_group_height(g, rows), 1);
}

TEST(GroupRows, TheMemberUnderThePointerFollowsThePaintedRows)
{
  tesk_group_rows rows;
  rows.full = 20;
  rows.half = 11;
  tesk_group_members g;
  g.parse("1 2 3 4 5 6 A\n1 2 3 4 5 6 .B\n1 2 3 4 5 6 -C\n");
  // A on rows 1..20, B on 22..32, the separator on 35, C on 38..48.
  struct probe
  {
    int y;
    const char* name;
  };
  for (const probe& p : {probe{0, nullptr}, probe{1, "A"}, probe{20, "A"}, probe{21, nullptr}, probe{22, "B"},
                         probe{32, "B"}, probe{35, nullptr}, probe{37, nullptr}, probe{38, "C"}, probe{48, "C"},
                         probe{49, nullptr}}) {
    const hpbar_display_data* m = tesk_group_member_at(g, rows, p.y);
    if (!p.name)
      EXPECT_EQ(m, nullptr) << p.y;
    else
      ASSERT_NE(m, nullptr) << p.y;
    if (p.name && m) {
      EXPECT_STREQ(m->name, p.name) << p.y;
    }
  }
}

}  // namespace
