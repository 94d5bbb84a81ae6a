#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <gtest/gtest.h>

#include <string>

static std::string bytes_of(const practice_output& out)
{
  return std::string(out.data(), out.length());
}

struct text_case
{
  const char* name;
  std::string input;
  std::string wire;
};

TEST(WireText, EscapesSemicolonsAndDropsTelnetBytes)
{
  const text_case cases[] = {
      {"plain", "You see a yard.\n", "You see a yard.\n"},
      {"one_semicolon", "a;b", "a;;b"},
      {"semicolons_in_a_row", ";;;", ";;;;;;"},
      {"forged_tag", ";sevent;rvpong;eevent;", ";;sevent;;rvpong;;eevent;;"},
      {"telnet_byte", std::string("x\xff\xfe\x01y"), std::string("x\xfe\x01y")},
      {"bell_and_escape_kept", "\x07\x1b[31m", "\x07\x1b[31m"},
      {"empty", "", ""},
  };
  for (const text_case& row : cases) {
    SCOPED_TRACE(row.name);
    practice_output out;
    ASSERT_EQ(1, practice_wire_text(out, row.input.data(), (int)row.input.size()));
    EXPECT_EQ(row.wire, bytes_of(out));
  }
}

TEST(WireText, AllOrNothingWhenTheQueueIsFull)
{
  practice_output out;
  std::string filler(practice_output::capacity - 3, 'x');
  ASSERT_EQ(1, out.append(filler.data(), (int)filler.size()));
  // "a;b" needs four bytes once escaped; three are left.
  EXPECT_EQ(0, practice_wire_text(out, "a;b"));
  EXPECT_EQ((int)filler.size(), out.length());
  EXPECT_EQ(1, practice_wire_text(out, "a;"));
  EXPECT_EQ(0, out.room());
}

TEST(WireTag, FramesNameAndData)
{
  practice_output out;
  ASSERT_EQ(1, practice_wire_event(out, "rvpong"));
  EXPECT_EQ(";sevent;rvpong;eevent;", bytes_of(out));
  out.clear();
  ASSERT_EQ(1, practice_wire_tag(out, "hp", "10 20 30 40 50 60"));
  EXPECT_EQ(";shp;10 20 30 40 50 60;ehp;", bytes_of(out));
  out.clear();
  ASSERT_EQ(1, practice_wire_tag(out, "undivert", ""));
  EXPECT_EQ(";sundivert;;eundivert;", bytes_of(out));
  out.clear();
  ASSERT_EQ(1, practice_wire_empty_tag(out, "bclear"));
  EXPECT_EQ(";tbclear;", bytes_of(out));
}

TEST(WireTag, RefusesWhatTheClientWouldMisread)
{
  const std::string name63(63, 'n');
  const std::string name64(64, 'n');
  const std::string data14999(14999, 'd');
  const std::string data15000(15000, 'd');
  struct tag_case
  {
    const char* name;
    std::string tag;
    std::string data;
    int name_ok;
    int accepted;
  } cases[] = {
      {"name_of_63", name63, "x", 1, 1},
      {"name_of_64", name64, "x", 0, 0},
      {"empty_name", "", "x", 0, 0},
      {"semicolon_in_name", "h;p", "x", 0, 0},
      {"semicolon_in_data", "hp", "1;2", 1, 0},
      {"data_of_14999", "map", data14999, 1, 1},
      {"data_of_15000", "map", data15000, 1, 0},
  };
  for (const tag_case& row : cases) {
    SCOPED_TRACE(row.name);
    practice_output out;
    EXPECT_EQ(row.accepted,
              practice_wire_tag(out, row.tag.c_str(), row.data.data(), (int)row.data.size()));
    if (!row.accepted) {
      EXPECT_EQ(0, out.length()) << "a refused tag must leave nothing behind";
    }
    practice_output bare;
    EXPECT_EQ(row.name_ok, practice_wire_empty_tag(bare, row.tag.c_str()));
    EXPECT_EQ(row.name_ok ? (int)row.tag.size() + 3 : 0, bare.length());
  }
}

TEST(WireTag, NothingWrittenWhenItDoesNotFit)
{
  practice_output out;
  std::string filler(practice_output::capacity - 21, 'x');
  ASSERT_EQ(1, out.append(filler.data(), (int)filler.size()));
  // ";sevent;rvpong;eevent;" is 22 bytes.
  EXPECT_EQ(0, practice_wire_event(out, "rvpong"));
  EXPECT_EQ((int)filler.size(), out.length());
}

TEST(WireEcho, ClientEchoSwitchBytes)
{
  practice_output out;
  ASSERT_EQ(1, practice_wire_echo_off(out));
  EXPECT_EQ(std::string("\xff\xfe\x01"), bytes_of(out));
  out.clear();
  ASSERT_EQ(1, practice_wire_echo_on(out));
  EXPECT_EQ(std::string("\xff\xfd\x01"), bytes_of(out));
}

TEST(WireColor, OnlyCodesTheClientInterprets)
{
  struct color_case
  {
    int code;
    const char* wire;
  } cases[] = {
      {0, "\x1b[0m"}, {1, "\x1b[1m"}, {22, "\x1b[22m"}, {31, "\x1b[31m"}, {37, "\x1b[37m"},
      {30, ""},       {38, ""},       {3, ""},          {41, ""},         {-1, ""},
  };
  for (const color_case& row : cases) {
    SCOPED_TRACE(row.code);
    practice_output out;
    EXPECT_EQ(row.wire[0] ? 1 : 0, practice_wire_color(out, row.code));
    EXPECT_EQ(row.wire, bytes_of(out));
  }
}

TEST(Output, ConsumeKeepsTheRestInOrder)
{
  practice_output out;
  ASSERT_EQ(1, out.append("0123456789"));
  out.consume(3);
  EXPECT_EQ("3456789", bytes_of(out));
  out.consume(100);
  EXPECT_EQ(0, out.length());
  EXPECT_EQ(practice_output::capacity, out.room());
}
