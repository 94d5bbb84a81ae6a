// The walking practice grounds: the map the walker sends, its exits, walls,
// area change and fight, through a real session.
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"
#include "tools/practice_server/walking_world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct walking : testing::Test
{
  practice_world world;
  practice_session session{world, 1};
  std::string arrival;

  void SetUp() override
  {
    arrival = log_in(session, "Walker");
  }
};

TEST_F(walking, LogInSendsTheYardsMapGrowingIn)
{
  const std::string map = tag_data(arrival, "map");
  // Slide letter, 12 + 11 + 12 + 12 rows of links and corners, 11 rows of rooms, area letter.
  ASSERT_EQ(1u + 12 * 12 + 11 * 13 + 24 * 13 + 11 * 45 + 1, map.size());
  EXPECT_EQ('@', map.front());
  EXPECT_EQ('A', map.back());
  const size_t rooms = 1 + 12 * 12 + 11 * 13 + 24 * 13;
  EXPECT_EQ("JCA@", map.substr(rooms + 5 * 45 + 5 * 4, 4)) << "the yard in the middle";
  EXPECT_EQ("BBB@", map.substr(rooms + 5 * 45 + 6 * 4, 4)) << "the east road beside it";
  EXPECT_EQ("The Practice Grounds", tag_data(arrival, "areaname"));
  // North, east and west open: bits 0, 2 and 6.
  EXPECT_EQ("on CF", tag_data(arrival, "dirs"));   // 69 = 2 * 32 + 5
}

struct step_case
{
  const char* command;
  const char* text;        // in the reply
  const char* walkfail;    // "<none>" when the step succeeds
  char slide;              // the map's first byte, 0 when no map
};

TEST_F(walking, StepsWallsAndNothing)
{
  const step_case steps[] = {
      {"east", "The East Road", "<none>", 'B'},
      {"e", "The Meadow", "<none>", 'B'},
      {"n", "cannot go that way", "0", 0},
      {"s", "The Deep Wood", "<none>", 'C'},
      {"west", "The Orchard", "<none>", 'D'},
      {"w", "The Pond", "<none>", 'D'},
      {"n", "A wall blocks your way", "0", 0},
      {"ne", "cannot go that way", "4", 0},
      {"e", "The Orchard", "<none>", 'B'},
      {"n", "The East Road", "<none>", 'A'},
      {"w", "The Practice Yard", "<none>", 'D'},
      {"south", "A wall blocks your way", "2", 0},
  };
  for (const step_case& c : steps) {
    const std::string out = talk(session, std::string(c.command) + "\n");
    EXPECT_NE(std::string::npos, out.find(c.text)) << c.command << ": " << out;
    EXPECT_EQ(c.walkfail, tag_data(out, "walkfail")) << c.command;
    const std::string map = tag_data(out, "map");
    if (c.slide)
      EXPECT_EQ(std::string(1, c.slide), map.substr(0, 1)) << c.command;
    else
      EXPECT_EQ("<none>", map) << c.command;
  }
}

TEST_F(walking, TheCryptIsAnotherAreaWithAFight)
{
  talk(session, "n\n");
  std::string out = talk(session, "n\n");
  std::string map = tag_data(out, "map");
  EXPECT_EQ('A', map.back()) << "entering an area grows the square";
  EXPECT_EQ("The Old Crypt", tag_data(out, "areaname"));
  talk(session, "n\n");
  out = talk(session, "e\n");
  EXPECT_EQ("", tag_data(out, "combat"));
  EXPECT_EQ("<none>", tag_data(out, "ncombat"));
  out = talk(session, "kill\n");
  EXPECT_EQ("", tag_data(out, "ncombat"));
  EXPECT_NE(std::string::npos, out.find("smash the skeleton"));
  out = talk(session, "w\n");
  EXPECT_EQ("<none>", tag_data(out, "combat"));
  talk(session, "s\n");
  out = talk(session, "s\n");
  map = tag_data(out, "map");
  EXPECT_EQ('B', map.back()) << "leaving shrinks it";
  EXPECT_EQ("The Practice Grounds", tag_data(out, "areaname"));
}

TEST_F(walking, LeavingAFightEndsCombat)
{
  for (const char* step : {"n\n", "n\n", "n\n"})
    talk(session, step);
  std::string out = talk(session, "e\n");
  ASSERT_EQ("", tag_data(out, "combat"));
  out = talk(session, "w\n");
  EXPECT_EQ("", tag_data(out, "ncombat"));
  EXPECT_NE(std::string::npos, out.find("You flee"));
}

TEST_F(walking, LookDescribesTheRoomWalkedTo)
{
  EXPECT_NE(std::string::npos, talk(session, "look\n").find("The Practice Yard"));
  talk(session, "e\n");
  const std::string out = talk(session, "look\n");
  EXPECT_NE(std::string::npos, out.find("The East Road"));
  EXPECT_EQ('@', tag_data(out, "map").front()) << "no slide for a look";
}

TEST(WalkingWorld, MapPayloadRespectsItsBuffer)
{
  practice_walker walker;
  char small[40];
  const int n = walker.map_payload('A', 0, small, sizeof small);
  EXPECT_EQ(39, n);
  EXPECT_EQ(0, small[39]);
  EXPECT_EQ(0, walker.map_payload('A', 0, small, 0));
}

}  // namespace
