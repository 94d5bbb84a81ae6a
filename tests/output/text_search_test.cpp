#include "client/output/text_search.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Columns as pixels: every printable byte is one pixel wide.
void fill(tesk_text_lines& lines, const char* text, int wrap_width)
{
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i != 127 ? 1 : 0;
  lines.set_char_widths(widths);
  lines.set_wrap_width(wrap_width);
  lines.append_text(text, (int)strlen(text), tesk_color(200, 200, 200));
}

// The result of a find from line:offset as "line:offset", or "none".
std::string found_by(const tesk_text_search& search, const tesk_text_lines& lines, int line, int offset,
                     int forward)
{
  tesk_text_place from;
  from.line = line;
  from.offset = offset;
  tesk_text_place found;
  if (!search.find(lines, from, forward, &found))
    return "none";
  return std::to_string(found.line) + ":" + std::to_string(found.offset);
}

// The same for a fresh search of pattern.
std::string found_at(const tesk_text_lines& lines, const char* pattern, int match_case, int line, int offset,
                     int forward)
{
  tesk_text_search search;
  search.set_pattern(pattern, match_case);
  return found_by(search, lines, line, offset, forward);
}

struct find_row
{
  const char* name;
  const char* pattern;
  int match_case;
  int line, offset, forward;
  const char* expected;
};

// Lines: 0 "The Dragon sleeps", 1 "a dragon wakes", 2 "no beast here", 3 "DRAGON", 4 "".
const char* const story = "The Dragon sleeps\na dragon wakes\nno beast here\nDRAGON\n";

const find_row find_table[] = {
    {"any case upwards from the end finds the newest", "dragon", 0, 4, 0, 0, "3:0"},
    {"any case downwards from the top finds the oldest", "dragon", 0, 0, -1, 1, "0:4"},
    {"next after a match is the following one", "dragon", 0, 0, 4, 1, "1:2"},
    {"previous before a match is the one above", "dragon", 0, 1, 2, 0, "0:4"},
    {"forwards wraps round to the top", "dragon", 0, 3, 0, 1, "0:4"},
    {"backwards wraps round to the bottom", "dragon", 0, 0, 4, 0, "3:0"},
    {"matching case skips other spellings", "dragon", 1, 3, 0, 0, "1:2"},
    {"matching case, capitals only", "DRAGON", 1, 0, -1, 1, "3:0"},
    {"a pattern with capitals still ignores case", "BEAST", 0, 0, -1, 1, "2:3"},
    {"absent text", "wyvern", 0, 0, -1, 1, "none"},
    {"the only match is found again from itself", "beast", 0, 2, 3, 1, "2:3"},
    {"a pattern longer than any line", "The Dragon sleeps and more", 0, 0, -1, 1, "none"},
    {"an empty pattern finds nothing", "", 0, 0, -1, 1, "none"},
    {"a place beyond the text is clamped", "dragon", 0, 99, 0, 0, "3:0"},
};

TEST(text_search, finds_by_table)
{
  tesk_text_lines lines;
  fill(lines, story, 0);
  for (const find_row& row : find_table)
    EXPECT_EQ(found_at(lines, row.pattern, row.match_case, row.line, row.offset, row.forward), row.expected)
        << row.name;
}

TEST(text_search, a_phrase_cut_by_word_wrap_is_found_and_marked_on_both_lines)
{
  tesk_text_lines lines;
  fill(lines, "xx the old dragon\nold\n", 12);
  ASSERT_FALSE(lines.hard_newline(0)) << "the first line must be wrapped for this test";
  std::string first;
  lines.append_line_text(0, 0, 100, first);
  ASSERT_EQ(first, "xx the old ");

  EXPECT_EQ(found_at(lines, "OLD DRAGON", 0, 0, -1, 1), "0:7");

  tesk_text_search search;
  search.set_pattern("old dragon", 0);
  std::vector<tesk_text_mark> marks;
  search.marks_in(lines, 0, 2, marks);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].line, 0);
  EXPECT_EQ(marks[0].from, 7);
  EXPECT_EQ(marks[0].to, 11);
  EXPECT_EQ(marks[1].line, 1);
  EXPECT_EQ(marks[1].from, 0);
  EXPECT_EQ(marks[1].to, 6);

  // Only the asked lines are marked, even when the match starts above them.
  marks.clear();
  search.marks_in(lines, 1, 1, marks);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].line, 1);
}

TEST(text_search, marks_every_match_including_overlapping_ones)
{
  tesk_text_lines lines;
  fill(lines, "aaaa b\nAA\n", 0);
  tesk_text_search search;
  search.set_pattern("aa", 0);
  std::vector<tesk_text_mark> marks;
  search.marks_in(lines, 0, 5, marks);
  std::string got;
  for (const tesk_text_mark& m : marks)
    got += std::to_string(m.line) + ":" + std::to_string(m.from) + "-" + std::to_string(m.to) + " ";
  EXPECT_EQ(got, "0:0-2 0:1-3 0:2-4 1:0-2 ");
}

// Leaves out lines that begin with "#", as the client leaves out its own echoes.
int skip_hash_lines(const char* text, int length)
{
  return length > 0 && text[0] == '#';
}

std::string found_skipping(const tesk_text_lines& lines, int line, int offset, int forward)
{
  tesk_text_search search;
  search.set_pattern("dragon", 0);
  search.set_skip(skip_hash_lines);
  return found_by(search, lines, line, offset, forward);
}

TEST(text_search, skipped_lines_are_never_found_nor_marked_even_round_the_end)
{
  // Lines: 0 "#find dragon", 1 "a dragon", 2 "#find dragon" cut in two by the wrap
  // width (display lines 2 and 3), 4 "calm", 5 "".
  tesk_text_lines lines;
  fill(lines, "#find dragon\na dragon\n#find dragon dragon\ncalm\n", 14);
  ASSERT_FALSE(lines.hard_newline(2)) << "the third line must be wrapped for this test";
  const find_row rows[] = {
      {"upwards from the end passes the newest echo", "", 0, 5, 0, 0, "1:2"},
      {"downwards from the top passes the oldest echo", "", 0, 0, -1, 1, "1:2"},
      {"next from the only match wraps round to it", "", 0, 1, 2, 1, "1:2"},
      {"previous from the only match wraps round to it", "", 0, 1, 2, 0, "1:2"},
      {"starting inside an echo", "", 0, 2, 8, 0, "1:2"},
      {"starting on the wrapped half of an echo", "", 0, 3, 2, 1, "1:2"},
  };
  for (const find_row& row : rows)
    EXPECT_EQ(found_skipping(lines, row.line, row.offset, row.forward), row.expected) << row.name;

  tesk_text_search search;
  search.set_pattern("dragon", 0);
  search.set_skip(skip_hash_lines);
  std::vector<tesk_text_mark> marks;
  search.marks_in(lines, 0, 5, marks);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].line, 1);

  tesk_text_lines only_echoes;
  fill(only_echoes, "#find dragon\n#find dragon\n", 0);
  EXPECT_EQ(found_skipping(only_echoes, 2, 0, 0), "none");
  EXPECT_EQ(found_skipping(only_echoes, 0, 3, 1), "none");
}

TEST(text_search, long_patterns_are_cut)
{
  tesk_text_search search;
  std::string pattern(tesk_text_search::max_pattern_bytes + 50, 'q');
  search.set_pattern(pattern.c_str(), 0);
  EXPECT_EQ(search.length(), tesk_text_search::max_pattern_bytes);
  search.set_pattern(nullptr, 0);
  EXPECT_FALSE(search.active());
}

}  // namespace
