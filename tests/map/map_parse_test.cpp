// The "map" payload parser: every section into its cells, malformed rows
// skipped with a message, nothing read past the payload's end.
#include "client/map/map_grid.h"
#include "map/map_payload.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

tesk_map_grid parse(const std::string& text, tesk_map_payload_info* info_out = nullptr)
{
  tesk_map_grid grid;
  tesk_map_payload_info info;
  tesk_map_parse(text.data(), (int)text.size(), grid, info);
  if (info_out)
    *info_out = info;
  return grid;
}

TEST(MapParse, EverySectionLandsInItsCells)
{
  map_payload p;
  p.slide('C').area('A');
  p.room(11, 11, 'J', 'B', 'E', 'G');
  p.room(1, 21, 'c', 'Q', 'Z');
  p.link(11, 10, 'D');   // vertical link above the player's room
  p.link(12, 11, 'C');   // horizontal link to its east
  p.corner(12, 12, 'D', 'B');
  tesk_map_payload_info info;
  tesk_map_grid g = parse(p.text(), &info);
  EXPECT_EQ('C', info.slide_letter);
  EXPECT_EQ('A', info.area_letter);
  EXPECT_EQ(0, info.bogus_rows);
  const tesk_map_cell& here = g.cell[11][11];
  EXPECT_EQ(10, here.terrain);
  EXPECT_EQ(2, here.room_flags);
  EXPECT_EQ(5, here.seed);
  EXPECT_EQ(7, here.spare);
  EXPECT_EQ(35, g.cell[1][21].terrain);
  EXPECT_EQ(17, g.cell[1][21].room_flags);
  EXPECT_EQ(26, g.cell[1][21].seed);
  EXPECT_EQ(4, g.cell[11][10].link);
  EXPECT_EQ(3, g.cell[12][11].link);
  EXPECT_EQ(4, g.corner_a(12, 12));
  EXPECT_EQ(2, g.corner_b(12, 12));
  EXPECT_EQ(0, g.cell[11][12].link);
  EXPECT_EQ(nullptr, g.room(3, 3));
  EXPECT_NE(nullptr, g.room(11, 11));
  EXPECT_EQ(nullptr, g.room(12, 11));
  EXPECT_EQ(nullptr, g.room(23, 11));
}

TEST(MapParse, ANewPayloadForgetsTheOldGrid)
{
  tesk_map_grid g;
  tesk_map_payload_info info;
  std::string full = map_payload_full();
  tesk_map_parse(full.data(), (int)full.size(), g, info);
  ASSERT_NE(nullptr, g.room(1, 1));
  tesk_map_parse("A", 1, g, info);
  for (int x = 0; x < tesk_map_side; x++)
    for (int y = 0; y < tesk_map_side; y++) {
      const tesk_map_cell& c = g.cell[x][y];
      EXPECT_EQ(0, c.terrain | c.room_flags | c.seed | c.spare | c.link) << x << "," << y;
    }
  EXPECT_EQ('A', info.slide_letter);
  EXPECT_EQ(0, info.area_letter);
}

TEST(MapParse, OverlongRowKeepsItsCapacityAndTheNextRowIsReadNormally)
{
  map_payload p;
  p.room(11, 11, 'J', '@', 'E');
  std::string text = p.text();
  // The first row of section 2 starts after the slide letter and 12 rows of 12 bytes.
  const size_t section2 = 1 + 12 * 12;
  text.insert(section2 + 12, "K");   // a 13th value
  log_capture log;
  tesk_map_payload_info info;
  tesk_map_grid g = parse(text, &info);
  EXPECT_EQ(1, info.bogus_rows);
  EXPECT_TRUE(log.contains("bogus char '75' found in section 2.")) << log.text();
  EXPECT_EQ(5, g.cell[11][11].seed);
  EXPECT_EQ(0, g.cell[0][3].link);
}

TEST(MapParse, BlankLinesBetweenRowsDoNotShiftTheRows)
{
  map_payload p;
  p.room(11, 11, 'J', '@', 'E').link(12, 11, 'D');
  std::string text = p.text();
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '\n')
      doubled += "\n\n";
  }
  tesk_map_payload_info info;
  tesk_map_grid g = parse(doubled, &info);
  EXPECT_EQ(0, info.bogus_rows);
  EXPECT_EQ(5, g.cell[11][11].seed);
  EXPECT_EQ(4, g.cell[12][11].link);
}

struct short_case
{
  const char* name;
  size_t keep;               // bytes of the full payload kept
  int room_expected;         // room (11, 11) parsed
  int last_room_expected;    // room (21, 21) parsed
  int bogus_expected;
};

TEST(MapParse, PayloadsCutShortKeepWhatCameAndNeverReadFurther)
{
  map_payload p;
  p.room(11, 11, 'J', '@', 'E').room(21, 21, 'J', '@', 'F').area('B');
  const std::string text = p.text();
  const size_t rooms_start = text.size() - 1 - 11 * 45;
  const size_t last_group = text.size() - 6;   // the last group, before "\nB"
  const short_case cases[] = {
      {"empty", 0, 0, 0, 0},
      {"slide_letter_only", 1, 0, 0, 1},
      {"inside_section_1", 30, 0, 0, 1},
      {"before_rooms", rooms_start, 0, 0, 0},
      {"inside_the_group_of_room_11", rooms_start + 5 * 45 + 22, 0, 0, 1},
      {"after_the_group_of_room_11", rooms_start + 5 * 45 + 24, 1, 0, 1},
      {"inside_last_group", last_group + 2, 1, 0, 1},
      {"without_area_letter", text.size() - 1, 1, 1, 0},
  };
  for (const short_case& c : cases) {
    // A copy of exactly the kept bytes, so a read past them is caught by the sanitizer.
    std::vector<char> bytes(text.begin(), text.begin() + c.keep);
    tesk_map_grid g;
    tesk_map_payload_info info;
    tesk_map_parse(bytes.data(), (int)bytes.size(), g, info);
    EXPECT_EQ(c.room_expected, g.cell[11][11].seed == 5) << c.name;
    EXPECT_EQ(c.last_room_expected, g.cell[21][21].seed == 6) << c.name;
    EXPECT_EQ(c.bogus_expected, info.bogus_rows) << c.name;
    EXPECT_EQ(0, info.area_letter) << c.name;
  }
}

TEST(MapParse, AZeroByteEndsThePayload)
{
  map_payload p;
  p.room(11, 11, 'J', '@', 'E').room(13, 13, 'J', '@', 'F');
  std::string text = p.text();
  const size_t row_13 = text.size() - 11 * 45 + 6 * 45;   // the room row y = 13 starts here
  text[row_13 - 1] = 0;
  tesk_map_payload_info info;
  tesk_map_grid g = parse(text, &info);
  EXPECT_EQ(5, g.cell[11][11].seed);
  EXPECT_EQ(0, g.cell[13][13].seed);
}

TEST(MapParse, HostileBytesStayWithinTheirFields)
{
  tesk_map_grid g;
  tesk_map_payload_info info;
  tesk_map_parse(nullptr, 100, g, info);
  EXPECT_EQ(0, info.slide_letter);
  tesk_map_parse("A\n", -5, g, info);
  EXPECT_EQ(0, info.slide_letter);

  // Every byte 0x80..0xFF and control bytes, in every section, rows far too long.
  std::string hostile(1, 'A');
  for (int row = 0; row < 70; row++) {
    for (int k = 0; k < 300; k++)
      hostile += (char)(0x80 + (row * 7 + k) % 128);
    hostile += '\n';
  }
  log_capture log;
  tesk_map_parse(hostile.data(), (int)hostile.size(), g, info);
  EXPECT_EQ(58, info.bogus_rows);
  for (int x = 0; x < tesk_map_side; x++)
    for (int y = 0; y < tesk_map_side; y++) {
      const tesk_map_cell& c = g.cell[x][y];
      EXPECT_GE(c.terrain, -192);
      EXPECT_LE(c.terrain, 63);
      EXPECT_GE(g.corner_a(x, y), 0);
      EXPECT_LE(g.corner_a(x, y), 63);
    }
  EXPECT_GT(log.count("bogus char"), 0);
}

}  // namespace
