// The server's button tags: which numbers select a button, and what the payloads give.
#include "client/panels/buttons/button_payloads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct tag_case
{
  const char* name;
  const char* tag;
  int result;
  int number;
};

void PrintTo(const tag_case& c, std::ostream* os)
{
  *os << c.name;
}

std::string case_name(const char* name)
{
  return name;
}

class FkeyTagNumber : public testing::TestWithParam<tag_case>
{
};

TEST_P(FkeyTagNumber, SelectsIgnoresOrRefuses)
{
  const tag_case& c = GetParam();
  int number = -99;
  EXPECT_EQ(tesk_fkey_tag_number(c.tag, &number), c.result);
  EXPECT_EQ(number, c.number);
}

INSTANTIATE_TEST_SUITE_P(
  Tags, FkeyTagNumber,
  testing::ValuesIn(std::vector<tag_case>{
    {"bf1", "bf1", TESK_BUTTON_TAG_SELECT, 1},
    {"bf8", "bf8", TESK_BUTTON_TAG_SELECT, 8},
    {"bf9_has_no_button", "bf9", TESK_BUTTON_TAG_IGNORE, 9},
    {"bf12_has_no_button", "bf12", TESK_BUTTON_TAG_IGNORE, 12},
    {"bf0", "bf0", TESK_BUTTON_TAG_BOGUS, 0},
    {"bf13", "bf13", TESK_BUTTON_TAG_BOGUS, 13},
    {"negative", "bf-3", TESK_BUTTON_TAG_BOGUS, -3},
    {"overflowing_number", "bf99999999999999999999", TESK_BUTTON_TAG_BOGUS, 2147483647},
    {"no_number", "bf", TESK_BUTTON_TAG_BOGUS, 0},
    {"letters_after_the_number", "bf2x", TESK_BUTTON_TAG_SELECT, 2},
  }),
  [](const testing::TestParamInfo<tag_case>& info) { return case_name(info.param.name); });

class HintTagNumber : public testing::TestWithParam<tag_case>
{
};

TEST_P(HintTagNumber, SelectsIgnoresOrRefuses)
{
  const tag_case& c = GetParam();
  int number = -99;
  EXPECT_EQ(tesk_hint_tag_number(c.tag, &number), c.result);
  if (c.result != TESK_BUTTON_TAG_IGNORE) {
    EXPECT_EQ(number, c.number);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Tags, HintTagNumber,
  testing::ValuesIn(std::vector<tag_case>{
    {"b1", "b1", TESK_BUTTON_TAG_SELECT, 1},
    {"b12", "b12", TESK_BUTTON_TAG_SELECT, 12},
    {"b13", "b13", TESK_BUTTON_TAG_BOGUS, 13},
    {"b0", "b0", TESK_BUTTON_TAG_BOGUS, 0},
    {"t_after_the_digits", "b3t", TESK_BUTTON_TAG_IGNORE, 3},
    {"t_after_a_bogus_number", "b40t", TESK_BUTTON_TAG_IGNORE, 40},
    {"no_number", "b", TESK_BUTTON_TAG_BOGUS, 0},
    {"overflowing_number", "b99999999999999999999", TESK_BUTTON_TAG_BOGUS, 2147483647},
  }),
  [](const testing::TestParamInfo<tag_case>& info) { return case_name(info.param.name); });

struct fkey_payload_case
{
  const char* name;
  std::string data;
  bool null_data;
  int result;
  std::string text;
};

void PrintTo(const fkey_payload_case& c, std::ostream* os)
{
  *os << c.name;
}

class FkeyPayload : public testing::TestWithParam<fkey_payload_case>
{
};

TEST_P(FkeyPayload, FirstNonEmptyLine)
{
  const fkey_payload_case& c = GetParam();
  Buffer text;
  text.append("stale");
  EXPECT_EQ(tesk_parse_fkey_payload(c.null_data ? nullptr : c.data.c_str(), text), c.result);
  EXPECT_EQ(std::string(text.text()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
  Payloads, FkeyPayload,
  testing::ValuesIn(std::vector<fkey_payload_case>{
    {"one_line", "Cast a spell", false, 1, "Cast a spell"},
    {"leading_empty_lines_skipped_later_lines_ignored", "\n\nCast a spell\nand more\n", false, 1, "Cast a spell"},
    {"missing_newline", "Flee", false, 1, "Flee"},
    {"empty", "", false, 0, ""},
    {"only_newlines", "\n\n\n", false, 0, ""},
    {"null", "", true, 0, ""},
    {"over_long_line_cut", std::string(7000, 'x'), false, 1, std::string(Buffer::max_length, 'x')},
  }),
  [](const testing::TestParamInfo<fkey_payload_case>& info) { return std::string(info.param.name); });

struct hint_payload_case
{
  const char* name;
  std::string data;
  int result;
  std::string label;
  std::string command;
};

void PrintTo(const hint_payload_case& c, std::ostream* os)
{
  *os << c.name;
}

class HintPayload : public testing::TestWithParam<hint_payload_case>
{
};

TEST_P(HintPayload, LabelAndCommand)
{
  const hint_payload_case& c = GetParam();
  Buffer label;
  Buffer command;
  EXPECT_EQ(tesk_parse_hint_payload(c.data.c_str(), label, command), c.result);
  EXPECT_EQ(std::string(label.text()), c.label);
  EXPECT_EQ(std::string(command.text()), c.command);
}

INSTANTIATE_TEST_SUITE_P(
  Payloads, HintPayload,
  testing::ValuesIn(std::vector<hint_payload_case>{
    {"label_and_command", "Kill the rat\nkill rat", 1, "Kill the rat", "kill rat"},
    {"command_ends_at_its_line_feed", "Look\nlook\n", 1, "Look", "look"},
    {"command_ends_at_a_carriage_return", "Look\nlook\r\n", 1, "Look", "look"},
    {"one_click_sends_one_line", "Trick\nlook\n//debuglevel 3", 1, "Trick", "look"},
    {"missing_newline_disables", "Look", 0, "", ""},
    {"empty_command_disables", "Look\n", 0, "", ""},
    {"empty", "", 0, "", ""},
    {"empty_label_with_command", "\nnorth", 1, "", "north"},
    {"control_bytes_kept_for_the_button_to_clean", "L\x1b[31mook\nlook", 1, "L\x1b[31mook", "look"},
    {"over_long_label_cut", std::string(7000, 'y') + "\nlook", 1, std::string(Buffer::max_length, 'y'), "look"},
  }),
  [](const testing::TestParamInfo<hint_payload_case>& info) { return std::string(info.param.name); });

TEST(HintPayload, NullDataDisables)
{
  Buffer label;
  Buffer command;
  EXPECT_EQ(tesk_parse_hint_payload(nullptr, label, command), 0);
  EXPECT_EQ(label.length(), 0);
  EXPECT_EQ(command.length(), 0);
}

}  // namespace
