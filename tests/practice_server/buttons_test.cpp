// The practice server's side of the button panels: the tags after log-in, what
// the function-key words do, and the walk that reports each room's exits.
#include "tools/practice_server/buttons.h"
#include "tools/practice_server/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string handshake = "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";

std::string talk(practice_session& session, const std::string& bytes)
{
  EXPECT_EQ((int)bytes.size(), session.feed(bytes.data(), (int)bytes.size()));
  std::string out(session.output().data(), session.output().length());
  session.output().clear();
  return out;
}

std::string log_in(practice_session& session)
{
  talk(session, handshake);
  talk(session, "Walker\n");
  std::string out = talk(session, "any password\n");
  EXPECT_EQ(practice_playing, session.state());
  return out;
}

std::string tag(const std::string& name, const std::string& data)
{
  return ";s" + name + ";" + data + ";e" + name + ";";
}

TEST(PracticeButtons, LogInSetsTheKeysTheHintsAndTheYardsExits)
{
  practice_session session(nullptr, 1);
  std::string out = log_in(session);
  for (const std::string& t : {tag("bf1", "Look around"), tag("bf4", "Recall home"),
                               std::string(";tbclear;"), tag("b1", "Look around\nlook"),
                               tag("b5", "Say hello\nsay Hello, everyone!"), tag("dirs", "on AF")})
    EXPECT_NE(std::string::npos, out.find(t)) << t;
  // The room's exits come after the status tags' own, so they win.
  EXPECT_GT(out.rfind(tag("dirs", "on AF")), out.find(tag("dirs", "on AA")));
}

struct walk_case
{
  const char* name;
  std::vector<std::string> lines;   // the last one's answer is checked
  const char* dirs;                 // the "dirs" payload it carries; null for none
  const char* text;                 // words the answer holds
};

void PrintTo(const walk_case& c, std::ostream* os)
{
  *os << c.name;
}

class PracticeWalk : public testing::TestWithParam<walk_case>
{
};

TEST_P(PracticeWalk, ReportsTheExitsOfEachRoom)
{
  const walk_case& c = GetParam();
  practice_session session(nullptr, 1);
  log_in(session);
  std::string out;
  for (const std::string& line : c.lines)
    out = talk(session, line + "\n");
  if (c.dirs)
    EXPECT_NE(std::string::npos, out.find(tag("dirs", c.dirs))) << out;
  else
    EXPECT_EQ(std::string::npos, out.find(";sdirs;")) << out;
  EXPECT_NE(std::string::npos, out.find(c.text)) << out;
}

INSTANTIATE_TEST_SUITE_P(
  Rooms, PracticeWalk,
  testing::ValuesIn(std::vector<walk_case>{
    {"north_to_the_butts", {"north"}, "on AQ", "The Archery Butts"},
    {"short_word_east_to_the_well", {"e"}, "on SA", "The Old Well"},
    {"down_the_well", {"east", "down"}, "on IA", "At the Bottom of the Well"},
    {"back_up", {"east", "down", "up"}, "on SA", "The Old Well"},
    {"back_to_the_yard_shows_its_look", {"north", "south"}, "on AF", "Obvious exits: north, east."},
    {"no_way_west", {"west"}, nullptr, "You cannot go that way."},
    {"look_away_from_the_yard", {"north", "look"}, nullptr, "Obvious exits: south."},
    {"recall_from_the_well", {"east", "down", "recall"}, "on AF", "open them in the yard"},
    {"recall_in_the_yard", {"recall"}, nullptr, "never left the yard"},
    {"key_f01_looks", {"north", "f01"}, nullptr, "The Archery Butts"},
    {"key_f02_lists_players", {"f02"}, nullptr, "Players in the practice grounds"},
    {"key_f08_means_nothing_here", {"f08"}, nullptr, "Huh?"},
  }),
  [](const testing::TestParamInfo<walk_case>& info) { return std::string(info.param.name); });

TEST(PracticeButtons, ExitCodesMatchTheClientsBits)
{
  char dirs[practice_dirs_size];
  for (int room = 0; room < practice_room_count; room++) {
    const int exits = practice_room_exits(room);
    practice_room_dirs(room, dirs);
    EXPECT_EQ(((dirs[3] - 'A') << 5) | (dirs[4] - 'A'), exits) << room;
  }
  EXPECT_EQ(practice_room_exits(practice_room_yard), 0x001 | 0x004);
  EXPECT_EQ(practice_room_exits(-1), 0);
}

}  // namespace
