#include "tesk_core/ascii_text.h"
#include "tesk_core/buffer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string to_ascii(const std::string& utf8)
{
  Buffer out;
  tesk_utf8_to_ascii(utf8.c_str(), out);
  return std::string(out.text(), out.length());
}

TEST(Utf8ExtractGlyph, TableOfSequences)
{
  const struct
  {
    const char* name;
    const char* bytes;
    int code;
    int consumed;
  } cases[] = {
      {"ascii", "A", 65, 1},
      {"two bytes", "\xc3\xa9", 233, 2},
      {"three bytes", "\xe2\x82\xac", 8364, 3},
      {"four bytes", "\xf0\x9f\x98\x80", 0x1F600, 4},
      {"stray continuation", "\xa9x", 0x29, 1},
      {"lone lead at end", "\xc3", 3, 1},
      {"lead before ascii", "\xc3x", 3, 1},
      {"three-byte lead with one continuation", "\xe2\x82x", (2 << 6) | 2, 2},
      {"four-byte lead with two continuations", "\xf0\x9f\x98", (0 << 12) | (0x1F << 6) | 0x18, 3},
      {"lead F8 and above", "\xf8\x80", '.', 1},
      {"byte FF", "\xff", '.', 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int code = -1;
    const char* next = utf8_extract_glyph(c.bytes, &code);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(c.code, code);
    EXPECT_EQ(c.consumed, next - c.bytes);
  }
  int code = -1;
  EXPECT_EQ(nullptr, utf8_extract_glyph("", &code));
}

TEST(Utf8ToAscii, TableOfTexts)
{
  const struct
  {
    const char* name;
    const char* utf8;
    const char* ascii;
  } cases[] = {
      {"e acute", "\xc3\xa9", "e"},
      {"sharp s", "\xc3\x9f", "ss"},
      {"a umlaut", "\xc3\xa4", "ae"},
      {"capital a umlaut", "\xc3\x84", "Ae"},
      {"o umlaut", "\xc3\xb6", "oe"},
      {"euro sign", "\xe2\x82\xac", "EU"},
      {"trade mark", "\xe2\x84\xa2", "TM"},
      {"ellipsis", "\xe2\x80\xa6", "..."},
      {"Windows-1252 position of the euro", "\xc2\x80", "EU"},
      {"Windows-1252 position of the ellipsis", "\xc2\x85", "..."},
      {"no-break space", "\xc2\xa0", " "},
      {"copyright", "\xc2\xa9", "(C)"},
      {"one half", "\xc2\xbd", "1/2"},
      {"infinity-like 858", "\xcd\x9a", "(inf)"},
      {"cyrillic", "\xd0\x96", "."},
      {"ideograph", "\xe4\xb8\xad", "."},
      {"emoji", "\xf0\x9f\x98\x80", "."},
      {"word", "Gr\xc3\xbc\xc3\x9f" "e", "Gruesse"},
      {"tab newline return kept", "a\tb\nc\rd", "a\tb\nc\rd"},
      {"device controls as punctuation", "\x11\x12\x13\x14\x15", "-\"\"''"},
      {"other controls and delete", "\x01\x1b\x7f", "..."},
      {"printable ascii", " ~;{}", " ~;{}"},
      {"lone lead byte at end", "ab\xc3", "ab."},
      {"stray 0x80 ends the text", "ab\x80" "cd", "ab"},
      {"overlong NUL ends the text", "ab\xc0\x80" "cd", "ab"},
      {"byte F8", "a\xf8" "b", "a.b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.ascii, to_ascii(c.utf8));
  }
}

TEST(Utf8ToAscii, AppendsAndStopsAtBufferCapacity)
{
  EXPECT_EQ(std::string(Buffer::max_length, 'k'), to_ascii(std::string(7000, 'k')));

  Buffer out("pre:");
  tesk_utf8_to_ascii("\xc3\x9f", out);
  EXPECT_STREQ("pre:ss", out.text());

  // A replacement longer than the room left is cut at the capacity.
  std::string nearly_full(Buffer::max_length - 2, 'a');
  std::string got = to_ascii(nearly_full + "\xe2\x80\xa6" "zz");
  EXPECT_EQ(nearly_full + "..", got);
}

TEST(AsciiReplacementTable, EveryValueOnceAndPrintableText)
{
  std::set<int> seen;
  for (int i = 0; i < tesk_ascii_replacement_row_count; i++) {
    const tesk_ascii_replacement_row& row = tesk_ascii_replacement_rows[i];
    SCOPED_TRACE(row.first);
    EXPECT_LE(128, row.first);
    EXPECT_LE(row.first, row.last);
    ASSERT_NE(nullptr, row.text);
    EXPECT_NE(0u, strlen(row.text));
    for (const char* t = row.text; *t; t++)
      EXPECT_TRUE(*t >= 32 && *t <= 126);
    for (int c = row.first; c <= row.last; c++) {
      EXPECT_TRUE(seen.insert(c).second) << "value listed twice: " << c;
      EXPECT_STREQ(row.text, tesk_ascii_replacement(c));
    }
  }
}

TEST(AsciiReplacementTable, UnlistedValuesBecomeFullStops)
{
  const int unlisted[] = {0x1F, 127, 134, 135, 1024, 8483, 0x10FFFF, -1};
  for (int c : unlisted) {
    SCOPED_TRACE(c);
    EXPECT_STREQ(".", tesk_ascii_replacement(c));
  }
}

}  // namespace
