#include "client/output/text_lines.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Every byte with a glyph is one pixel wide, control bytes none: widths read as columns.
void unit_widths(tesk_text_lines& lines)
{
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i != 127 ? 1 : 0;
  lines.set_char_widths(widths);
}

// The display lines as "text|text\n|..." where \n marks a hard newline.
std::string shown(const tesk_text_lines& lines)
{
  std::string out;
  for (int i = 0; i <= lines.last_line(); i++) {
    if (i)
      out += "|";
    lines.append_line_text(i, 0, 1 << 30, out);
    if (lines.hard_newline(i))
      out += "\\n";
  }
  return out;
}

struct wrap_row
{
  const char* text;
  int width;
  const char* lines;
};

const wrap_row wrap_table[] = {
    {"abc", 10, "abc"},
    {"abc\ndef\n", 10, "abc\\n|def\\n|"},
    {"abcdefghij", 5, "abcd|efgh|ij"},
    {"abcd", 5, "abcd"},
    {"abcde", 5, "abcd|e"},
    {"ab cd ef", 6, "ab |cd ef"},
    {"one two three", 8, "one |two |three"},
    {"a bcdefghijk", 5, "a |bcde|fghi|jk"},
    {"   abc", 3, "  | |ab|c"},
    {"ab\n\ncd", 10, "ab\\n|\\n|cd"},
    {"abcdef", 0, "abcdef"},
    {"abcdef", -3, "abcdef"},
    {"abcdef", 1, "abcdef"},
    {"x y", 1, "x y"},
    {"\n\nab", 10, "ab"},
};

TEST(text_lines, wraps_by_table)
{
  for (const wrap_row& row : wrap_table) {
    SCOPED_TRACE(std::string(row.text) + " @ " + std::to_string(row.width));
    tesk_text_lines lines;
    unit_widths(lines);
    lines.set_wrap_width(row.width);
    lines.append_text(row.text, (int)strlen(row.text), tesk_color(1, 2, 3));
    EXPECT_EQ(shown(lines), row.lines);
    // Fed byte by byte the layout is the same.
    tesk_text_lines bytewise;
    unit_widths(bytewise);
    bytewise.set_wrap_width(row.width);
    for (const char* p = row.text; *p; p++)
      bytewise.append_text(p, 1, tesk_color(1, 2, 3));
    EXPECT_EQ(shown(bytewise), row.lines);
  }
}

TEST(text_lines, no_wrap_keeps_long_lines)
{
  tesk_text_lines lines;
  unit_widths(lines);
  lines.set_wrap_width(4);
  lines.set_word_wrap(0);
  lines.append_text("abcdefgh ij", 11, tesk_color());
  EXPECT_EQ(shown(lines), "abcdefgh ij");
}

TEST(text_lines, wide_first_character_stays_on_its_line)
{
  tesk_text_lines lines;
  int widths[256] = {};
  widths['W'] = 20;
  widths['a'] = 1;
  lines.set_char_widths(widths);
  lines.set_wrap_width(10);
  lines.append_text("aW", 2, tesk_color());
  lines.append_text("aaa", 3, tesk_color());
  EXPECT_EQ(shown(lines), "a|Waaa");
}

struct expand_row
{
  const char* text;
  const char* shown;
};

const expand_row expand_table[] = {
    {"a\tb", "a       b"},
    {"abcdefgh\tb", "abcdefgh        b"},
    {"abcdefg\tb", "abcdefg b"},
    {"\tx", "        x"},
    {"ab\r\tc", "ab\r        c"},
    {"caf\xe9", "cafe"},
    {"a\xa0z", "a z"},
    {"\x80\x99\xff", "E y"},
    // Long texts are checked eight bytes at a time: a tab or high byte inside a word.
    {"abc\tdefghijklmnop", "abc     defghijklmnop"},
    {"0123456789abcde\xe9z", "0123456789abcdeez"},
    {"01234567\x90" "abcdefghijklmnop", "01234567 abcdefghijklmnop"},
};

TEST(text_lines, tabs_and_high_bytes_by_table)
{
  for (const expand_row& row : expand_table) {
    SCOPED_TRACE(row.text);
    tesk_text_lines lines;
    lines.append_text(row.text, (int)strlen(row.text), tesk_color());
    EXPECT_EQ(lines.all_text(), row.shown);
  }
}

TEST(text_lines, tab_column_carries_across_appends)
{
  tesk_text_lines lines;
  lines.append_text("abc", 3, tesk_color(9, 9, 9));
  lines.append_text("\tx", 2, tesk_color(1, 1, 1));
  EXPECT_EQ(lines.all_text(), "abc     x");
}

struct column_row
{
  const char* first;     // appended plain, without tabs
  const char* shown;     // after a second append of a tab and "x"
};

// The column a plain append leaves counts from its last newline or carriage return,
// whichever comes later.
const column_row column_table[] = {
    {"xx\nabc", "xx\nabc     x"},
    {"xx\rab", "xx\rab      x"},
    {"a\rb\nabcd", "a\rb\nabcd    x"},
    {"a\nb\rabcde", "a\nb\rabcde   x"},
    {"abcdefghij\n", "abcdefghij\n        x"},
    {"0123456789abcdefghij", "0123456789abcdefghij    x"},
};

TEST(text_lines, column_after_a_plain_append_by_table)
{
  for (const column_row& row : column_table) {
    SCOPED_TRACE(row.first);
    tesk_text_lines lines;
    lines.append_text(row.first, (int)strlen(row.first), tesk_color(9, 9, 9));
    lines.append_text("\tx", 2, tesk_color(1, 1, 1));
    EXPECT_EQ(lines.all_text(), row.shown);
  }
}

TEST(text_lines, only_the_first_append_drops_leading_newlines)
{
  tesk_text_lines lines;
  lines.append_text("\n\n", 2, tesk_color());
  lines.append_text("\nab\n", 4, tesk_color());
  lines.append_text("\ncd", 3, tesk_color());
  EXPECT_EQ(lines.all_text(), "ab\n\ncd");
  lines.clear();
  lines.append_text("\nef", 3, tesk_color());
  EXPECT_EQ(lines.all_text(), "ef");
}

TEST(text_lines, long_runs_are_kept_whole)
{
  std::string text(7000, 'q');
  text += "\n";
  text += std::string(70000, 'r');
  tesk_text_lines copied;
  copied.append_text(text.data(), (int)text.size(), tesk_color());
  EXPECT_EQ(copied.all_text(), text);
  tesk_text_store store;
  tesk_text_lines shared;
  shared.append_lasting_text(store.append(text.data(), (int)text.size()), (int)text.size(), tesk_color());
  EXPECT_EQ(shared.all_text(), text);
  EXPECT_EQ(shared.line_length(0), 7000);
  EXPECT_EQ(shared.line_length(1), 70000);
}

TEST(text_lines, pieces_carry_their_colours)
{
  tesk_text_lines lines;
  lines.append_text("ab", 2, tesk_color(255, 0, 0));
  lines.append_text("cd\nef", 5, tesk_color(0, 0, 255));
  std::string seen;
  lines.for_each_piece(0, [&](const char* bytes, int count, uint32_t rgb) {
    seen += std::string(bytes, count) + "/" + std::to_string(rgb) + " ";
  });
  EXPECT_EQ(seen, "ab/16711680 cd/255 ");
}

TEST(text_lines, hit_offsets_and_clipped_ranges)
{
  tesk_text_lines lines;
  unit_widths(lines);
  lines.append_text("abcd\nxy", 7, tesk_color());
  EXPECT_EQ(lines.offset_at_x(0, -5), 0);
  EXPECT_EQ(lines.offset_at_x(0, 1), 0);
  EXPECT_EQ(lines.offset_at_x(0, 3), 2);
  EXPECT_EQ(lines.offset_at_x(0, 4), 3);
  EXPECT_EQ(lines.offset_at_x(0, 5), 4);      // just past the end
  EXPECT_EQ(lines.offset_at_x(0, 500), 4);
  std::string out;
  lines.append_line_text(0, 2, 4, out);      // "up to and including" the past-end offset
  EXPECT_EQ(out, "cd");
  out.clear();
  lines.append_line_text(1, -3, 100, out);
  EXPECT_EQ(out, "xy");
  out.clear();
  lines.append_line_text(5, 0, 3, out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(lines.line_length(9), 0);
}

TEST(text_lines, relayout_matches_a_fresh_layout_at_the_new_width)
{
  std::string text;
  for (int i = 0; i < 300; i++)
    text += "word" + std::to_string(i) + (i % 17 == 0 ? "\n" : " ");
  tesk_text_lines relaid;
  unit_widths(relaid);
  relaid.set_wrap_width(40);
  relaid.append_text(text.data(), (int)text.size(), tesk_color());
  relaid.set_wrap_width(23);
  relaid.relayout();
  tesk_text_lines fresh;
  unit_widths(fresh);
  fresh.set_wrap_width(23);
  fresh.append_text(text.data(), (int)text.size(), tesk_color());
  EXPECT_EQ(shown(relaid), shown(fresh));
  EXPECT_GT(relaid.last_line(), 300 / 17);
}

TEST(text_lines, holds_more_than_65536_lines)
{
  tesk_text_lines lines;
  for (int i = 0; i < 70000; i++) {
    std::string line = std::to_string(i) + "\n";
    lines.append_text(line.data(), (int)line.size(), tesk_color());
  }
  EXPECT_EQ(lines.last_line(), 70000);
  std::string out;
  lines.append_line_text(69999, 0, 100, out);
  EXPECT_EQ(out, "69999");
}


TEST(text_lines, closing_newline_joins_the_run_before_it)
{
  tesk_text_lines lines;
  unit_widths(lines);
  lines.append_text("ab", 2, tesk_color(255, 0, 0));
  lines.append_text("\n", 1, tesk_color(0, 255, 0));
  lines.append_text("cd", 2, tesk_color(0, 0, 255));
  std::string seen;
  for (int line = 0; line <= lines.last_line(); line++)
    lines.for_each_piece(line, [&](const char* bytes, int count, uint32_t rgb) {
      seen += std::to_string(line) + ":" + std::string(bytes, count) + "/" + std::to_string(rgb) + " ";
    });
  EXPECT_EQ(seen, "0:ab/16711680 1:cd/255 ");
  EXPECT_EQ(lines.hard_newline(0), 1);
  EXPECT_EQ(lines.all_text(), "ab\ncd");
  EXPECT_EQ(lines.run_count(), 2);
}

// Appends drawn from a seed: pieces of letters, spaces, newlines and high bytes in many
// colours, half of them pointed to in a store of the caller's and half copied, so runs
// and their text chunks interleave in every way.
struct mix_row
{
  const char* name;
  unsigned seed;
  int pieces;
  int max_piece;
  int newline_per_mille;
  int colours;
  int wrap;
};

const mix_row mix_table[] = {
    {"short pieces, many lines, no wrap", 1, 3000, 12, 100, 50, 0},
    {"one line of two thousand colours", 2, 2000, 3, 0, 2000, 0},
    {"long pieces wrapped at 7 columns", 3, 1500, 40, 30, 5, 7},
    {"mostly newlines in colours of their own", 4, 3000, 4, 600, 9, 5},
};

struct mix_piece
{
  std::string bytes;
  tesk_color color;
  int lasting;
};

uint32_t rgb_of(const tesk_color& c)
{
  return (uint32_t)(c.red << 16 | c.green << 8 | c.blue);
}

std::vector<mix_piece> mixed_pieces(const mix_row& row)
{
  std::minstd_rand random(row.seed);
  std::vector<mix_piece> pieces;
  for (int p = 0; p < row.pieces; p++) {
    mix_piece piece;
    int length = 1 + (int)(random() % row.max_piece);
    for (int i = 0; i < length; i++) {
      unsigned r = random() % 1000;
      if (p == 0 && i == 0)
        piece.bytes += 'x';
      else if ((int)r < row.newline_per_mille)
        piece.bytes += '\n';
      else if (r % 25 == 0)
        piece.bytes += (char)(128 + random() % 128);
      else
        piece.bytes += r % 7 == 0 ? ' ' : (char)('a' + r % 26);
    }
    int k = (int)(random() % row.colours);
    piece.color = tesk_color(k & 255, (k >> 8) & 255, 7);
    piece.lasting = (int)(random() % 2);
    pieces.push_back(piece);
  }
  return pieces;
}

// The whole text as shown (high bytes by their stand-ins) and the colour of each byte
// that is not a newline.
void model_of(const std::vector<mix_piece>& pieces, std::string& text, std::vector<uint32_t>& colours)
{
  for (const mix_piece& piece : pieces)
    for (char c : piece.bytes) {
      unsigned char u = (unsigned char)c;
      text += u >= 128 ? eascii_lookup_table[u - 128] : c;
      if (c != '\n')
        colours.push_back(rgb_of(piece.color));
    }
}

// Every display line's pieces in order, a hard newline as "\n", and each byte's colour.
void read_back(const tesk_text_lines& lines, std::string& text, std::vector<uint32_t>& colours)
{
  for (int line = 0; line <= lines.last_line(); line++) {
    lines.for_each_piece(line, [&](const char* bytes, int count, uint32_t rgb) {
      text.append(bytes, count);
      colours.insert(colours.end(), (size_t)count, rgb);
    });
    if (lines.hard_newline(line))
      text += '\n';
  }
}

void append_all(tesk_text_lines& lines, const std::vector<mix_piece>& pieces, tesk_text_store* store)
{
  for (const mix_piece& piece : pieces) {
    int plain = 1;
    for (char c : piece.bytes)
      plain = plain && (unsigned char)c < 128;
    if (store && piece.lasting && plain)
      lines.append_lasting_text(store->append(piece.bytes.data(), (int)piece.bytes.size()), (int)piece.bytes.size(),
                                piece.color);
    else
      lines.append_text(piece.bytes.data(), (int)piece.bytes.size(), piece.color);
  }
}

TEST(text_lines, mixed_appends_read_back_byte_for_byte)
{
  for (const mix_row& row : mix_table) {
    SCOPED_TRACE(row.name);
    const std::vector<mix_piece> pieces = mixed_pieces(row);
    std::string want_text;
    std::vector<uint32_t> want_colours;
    model_of(pieces, want_text, want_colours);

    tesk_text_store store;
    tesk_text_lines lines;
    unit_widths(lines);
    lines.set_wrap_width(row.wrap);
    append_all(lines, pieces, &store);
    EXPECT_EQ(lines.all_text(), want_text);
    std::string text;
    std::vector<uint32_t> colours;
    read_back(lines, text, colours);
    EXPECT_EQ(text, want_text);
    EXPECT_EQ(colours, want_colours);
    if (row.wrap == 0) {
      EXPECT_EQ(lines.last_line(), (int)std::count(want_text.begin(), want_text.end(), '\n'));
    }

    // A different width laid out again equals the same appends, all copied, laid out fresh.
    lines.set_wrap_width(row.wrap + 11);
    lines.relayout();
    tesk_text_lines fresh;
    unit_widths(fresh);
    fresh.set_wrap_width(row.wrap + 11);
    append_all(fresh, pieces, nullptr);
    EXPECT_EQ(shown(lines), shown(fresh));
    std::string relaid_text, fresh_text;
    std::vector<uint32_t> relaid_colours, fresh_colours;
    read_back(lines, relaid_text, relaid_colours);
    read_back(fresh, fresh_text, fresh_colours);
    EXPECT_EQ(relaid_text, want_text);
    EXPECT_EQ(relaid_colours, fresh_colours);
    for (int line = 0; line <= lines.last_line(); line++)
      ASSERT_EQ(lines.line_length(line), fresh.line_length(line)) << "line " << line;
  }
}

}  // namespace
