#include "tools/practice_server/flood.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int reserve = 20000;

// The whole stream of a flood of bytes with seed, taken out as a client would read it.
std::string whole_flood(int64_t bytes, uint32_t seed, int64_t* lines)
{
  practice_flood flood;
  flood.start(bytes, seed);
  practice_output out;
  std::string stream;
  for (int guard = 0; flood.running() && guard < 100000; guard++) {
    flood.fill(out, reserve);
    EXPECT_GE(out.room(), reserve);
    stream.append(out.data(), out.length());
    out.consume(out.length());
  }
  EXPECT_FALSE(flood.running());
  EXPECT_EQ(flood.bytes(), (int64_t)stream.size());
  *lines = flood.lines();
  return stream;
}

// What a client would see of a flood's wire bytes: the visible text of each line, the
// tags and the colour values, and anything that does not follow the wire rules.
struct wire_reading
{
  std::vector<std::string> lines{std::string()};
  int tags = 0;
  int longest_tagless_run = 0;
  int colours = 0;
  int literal_semicolons = 0;
  std::string faults;
};

wire_reading read_wire(const std::string& s)
{
  wire_reading r;
  int since_tag = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (c == ';') {
      if (s.compare(i, 2, ";;") == 0) {
        r.lines.back() += ';';
        r.literal_semicolons++;
        i++;
      } else if (s.compare(i, 5, ";shp;") == 0) {
        size_t end = s.find(";ehp;", i + 5);
        if (end == std::string::npos || s.find(';', i + 5) != end)
          r.faults += "bad tag at " + std::to_string(i) + "\n";
        r.tags++;
        since_tag = 0;
        i = end == std::string::npos ? s.size() : end + 4;
      } else {
        r.faults += "lone semicolon at " + std::to_string(i) + "\n";
      }
    } else if (c == 27) {
      size_t end = s.find('m', i);
      std::string value = end == std::string::npos ? "" : s.substr(i + 2, end - i - 2);
      bool known = value == "0" || value == "1" || (value.size() == 2 && value[0] == '3' && value[1] >= '1' &&
                                                    value[1] <= '7');
      if (s.compare(i, 2, "\x1b[") != 0 || !known)
        r.faults += "bad sequence at " + std::to_string(i) + "\n";
      r.colours += value != "0";
      i = end == std::string::npos ? s.size() : end;
    } else if (c == '\n') {
      r.lines.emplace_back();
      since_tag++;
      r.longest_tagless_run = std::max(r.longest_tagless_run, since_tag);
    } else if (c < 32 || c > 126) {
      r.faults += "control byte at " + std::to_string(i) + "\n";
    } else {
      r.lines.back() += c;
    }
  }
  return r;
}

}  // namespace

TEST(Flood, StreamOfTheGivenSizeEndsWithItsLastLine)
{
  struct size_case
  {
    int64_t bytes;
  } cases[] = {{1}, {5000}, {300000}};
  for (const size_case& row : cases) {
    SCOPED_TRACE(row.bytes);
    int64_t lines = 0;
    std::string stream = whole_flood(row.bytes, 3, &lines);
    const std::string last = std::string(practice_flood_end_line) + "\n";
    ASSERT_GE(stream.size(), last.size());
    EXPECT_EQ(stream.substr(stream.size() - last.size()), last);
    // At least the size asked for, and at most one line more than it.
    EXPECT_GE((int64_t)(stream.size() - last.size()), row.bytes);
    EXPECT_LT((int64_t)(stream.size() - last.size()), row.bytes + practice_flood::max_piece_bytes);
    wire_reading r = read_wire(stream);
    EXPECT_EQ(r.faults, "");
    EXPECT_EQ((int64_t)r.lines.size() - 1, lines);
  }
}

TEST(Flood, LinesLookLikeGameText)
{
  int64_t lines = 0;
  std::string stream = whole_flood(400000, 11, &lines);
  wire_reading r = read_wire(stream);
  EXPECT_EQ(r.faults, "");
  ASSERT_GT(lines, 1000);
  // Every line but the last shows 80 characters in six colours (bold ones come extra).
  for (int64_t i = 0; i + 2 < (int64_t)r.lines.size(); i++)
    ASSERT_EQ(r.lines[(size_t)i].size(), (size_t)practice_flood::line_chars) << "line " << i;
  EXPECT_EQ(r.lines[r.lines.size() - 2], practice_flood_end_line);
  EXPECT_GE(r.colours, (lines - 1) * practice_flood::colours_per_line);
  EXPECT_LT(r.colours, (lines - 1) * practice_flood::colours_per_line * 3 / 2);
  // A tag every ~20 lines, never more than 30 apart; literal semicolons now and then.
  EXPECT_GT(r.tags, lines / 30);
  EXPECT_LT(r.tags, lines / 10);
  EXPECT_LE(r.longest_tagless_run, 31);
  EXPECT_GT(r.literal_semicolons, lines / 20);
}

TEST(Flood, SeedChoosesTheStream)
{
  int64_t lines_a = 0, lines_b = 0, lines_c = 0;
  std::string a = whole_flood(50000, 5, &lines_a);
  std::string b = whole_flood(50000, 5, &lines_b);
  std::string c = whole_flood(50000, 6, &lines_c);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(Flood, NothingOfZeroBytes)
{
  practice_flood flood;
  flood.start(0, 1);
  practice_output out;
  EXPECT_FALSE(flood.running());
  EXPECT_EQ(flood.fill(out, reserve), 0);
  EXPECT_EQ(out.length(), 0);
}

// A logged-in player gets the flood only after log-in, and a command typed during it
// is answered in the middle of it, never lost for lack of room.
TEST(Flood, SessionFloodsAfterLogInAndStillAnswers)
{
  practice_modes modes;
  modes.flood_bytes = 200000;
  modes.flood_seed = 4;
  practice_world world(modes);
  practice_session session(world, 1);
  const std::string handshake = "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";
  session.feed(handshake.data(), (int)handshake.size());
  session.refill();
  EXPECT_EQ(std::string(session.output().data(), session.output().length()).find(practice_flood_end_line),
            std::string::npos);
  for (const char* line : {"bob\n", "any password\n"})
    session.feed(line, (int)strlen(line));
  ASSERT_EQ(practice_playing, session.state());
  std::string stream;
  int asked = 0;
  for (int guard = 0; guard < 100000; guard++) {
    session.refill();
    if (session.output().length() == 0)
      break;
    stream.append(session.output().data(), session.output().length());
    session.output().clear();
    if (!asked && stream.size() > 100000) {
      ASSERT_EQ(session.feed("rvping\n", 7), 7);
      asked = 1;
    }
  }
  const size_t pong = stream.find(";sevent;rvpong;eevent;");
  ASSERT_NE(pong, std::string::npos);
  EXPECT_GT(pong, 100000u);
  EXPECT_EQ(stream.rfind(std::string(practice_flood_end_line) + "\n"),
            stream.size() - strlen(practice_flood_end_line) - 1);
  EXPECT_GT(stream.size(), 200000u);
}
