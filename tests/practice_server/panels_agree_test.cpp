// What the practice grounds say in words agrees with what their tags set in the
// client's panels: the exits a room names are the ones its "dirs" tag lights, and
// the score's numbers are the ones the last "hp" and "xpp" tags sent.
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// A typed line's answer.
std::string say(practice_session& session, const std::string& line)
{
  return talk(session, line + "\n");
}

// The exits a "dirs" payload ("on XY") lights, by name: bit 0 north, 1 north-east ... 7 north-west.
std::set<std::string> lit_exits(const std::string& dirs)
{
  static const char* const names[8] = {"north", "northeast", "east", "southeast",
                                       "south", "southwest", "west", "northwest"};
  std::set<std::string> lit;
  if (dirs.size() != 5 || dirs.compare(0, 3, "on ") != 0)
    return lit;
  const int bits = (dirs[3] - 'A') * 32 + (dirs[4] - 'A');
  for (int i = 0; i < 8; i++)
    if (bits & (1 << i))
      lit.insert(names[i]);
  return lit;
}

// The exits an "Obvious exits: a, b." line names; "none" names none.
std::set<std::string> named_exits(const std::string& wire)
{
  const std::string label = "Obvious exits: ";
  const size_t at = wire.rfind(label);
  std::set<std::string> named;
  if (at == std::string::npos)
    return {"<no exits line>"};
  const std::string list = wire.substr(at + label.size(), wire.find(".\n", at) - at - label.size());
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(", ", start);
    if (end == std::string::npos)
      end = list.size();
    named.insert(list.substr(start, end - start));
    start = end + 2;
  }
  named.erase("none");
  return named;
}

// The room's name: the line before its description, after the bold cyan colours.
std::string room_name(const std::string& wire)
{
  const std::string colours = "\x1b[1m\x1b[36m";
  const size_t at = wire.rfind(colours, wire.rfind("Obvious exits: "));
  if (at == std::string::npos)
    return "";
  return wire.substr(at + colours.size(), wire.find("\x1b[0m", at) - at - colours.size());
}

class PanelsAgree : public testing::Test
{
protected:
  void SetUp() override
  {
    take_login = log_in(session, "Wanderer");
    ASSERT_EQ(practice_playing, session.state());
  }

  practice_world world;
  practice_session session{world, 1};
  std::string take_login;
};

TEST_F(PanelsAgree, EveryRoomNamesTheExitsItsTagLights)
{
  // A walk through every room of the grounds and the crypt, walls and doors on the way.
  const char* const walk[] = {"look", "e", "n", "s", "e", "s", "w", "w",    "w", "e", "n", "e", "n",
                              "w",    "w", "e", "n", "n", "n", "e", "kill", "w", "s", "s", "recall"};
  std::set<std::string> rooms;
  auto check = [&](const std::string& wire) {
    if (wire.find("Obvious exits: ") == std::string::npos)
      return;   // a wall: no step, no room
    EXPECT_EQ(lit_exits(tag_data(wire, "dirs")), named_exits(wire)) << room_name(wire);
    rooms.insert(room_name(wire));
  };
  check(take_login);
  for (const char* step : walk) {
    SCOPED_TRACE(step);
    check(say(session, step));
  }
  EXPECT_EQ(13u, rooms.size()) << "every room was checked";
  EXPECT_EQ(1u, rooms.count("The Practice Yard"));
}

// "Hit points 100/120  Mana 50/60" and "Movement 30/30" of a score, as the six numbers of "hp".
std::string score_as_hp(const std::string& score)
{
  int hp = -1, max_hp = -1, mana = -1, max_mana = -1, move = -1, max_move = -1;
  const size_t at = score.find("Hit points ");
  const size_t moving = score.find("Movement ");
  if (at == std::string::npos || moving == std::string::npos)
    return "<no score>";
  sscanf(score.c_str() + at, "Hit points %d/%d  Mana %d/%d", &hp, &max_hp, &mana, &max_mana);
  sscanf(score.c_str() + moving, "Movement %d/%d", &move, &max_move);
  char text[128];
  snprintf(text, sizeof text, "%d %d %d %d %d %d", hp, max_hp, mana, max_mana, move, max_move);
  return text;
}

// The score's experience percent, and the first "xpp" value as the bar draws it.
int score_experience(const std::string& score)
{
  int percent = -1;
  const size_t at = score.find("Experience ");
  if (at != std::string::npos)
    sscanf(score.c_str() + at, "Experience %d%%", &percent);
  return percent;
}

TEST_F(PanelsAgree, TheScoreShowsWhatTheBarsWereSent)
{
  std::string wire = take_login;
  int64_t now = 1000000000;
  session.tick(now);   // the first tick starts the clock
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::string score = say(session, "score");
    EXPECT_EQ(tag_data(wire, "hp"), score_as_hp(score));
    EXPECT_EQ(atoi(tag_data(wire, "xpp").c_str()) / 10, score_experience(score));
  };
  check("at log-in, before healing");
  for (int step = 0; step < 10; step++) {
    now += practice_step_us;
    session.tick(now);
    wire += take(session);
  }
  ASSERT_EQ("120 120 60 60 30 30", tag_data(wire, "hp")) << "healed";
  check("healed");
  wire += say(session, "kill dummy");
  for (int round = 1; round <= 3; round++) {
    now += practice_step_us;
    session.tick(now);
    wire += take(session);
    check("in the fight");
  }
  for (int round = 0; round < 30 && wire.find(";tncombat;") == std::string::npos; round++) {
    now += practice_step_us;
    session.tick(now);
    wire += take(session);
  }
  ASSERT_NE(std::string::npos, wire.find(";tncombat;")) << "the dummy fell";
  check("after the fight, with the experience it gave");
}

}  // namespace
