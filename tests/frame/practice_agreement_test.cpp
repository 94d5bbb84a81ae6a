// The client against the practice server: what the grounds say in words agrees
// with what the client's panels show (the exits and the compass, the score and
// the bars), and what the client's Help menu sends is answered.
#include "client/config/menu_ids.h"
#include "client/frame/tesk_mw.h"
#include "support/frame_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The compass buttons and the exit each stands for.
struct compass_point
{
  int button;
  const char* exit;
};
const compass_point compass_points[] = {
  {TESK_DIR_N, "north"}, {TESK_DIR_NE, "northeast"}, {TESK_DIR_E, "east"}, {TESK_DIR_SE, "southeast"},
  {TESK_DIR_S, "south"}, {TESK_DIR_SW, "southwest"}, {TESK_DIR_W, "west"}, {TESK_DIR_NW, "northwest"},
  {TESK_DIR_UP, "up"},   {TESK_DIR_DOWN, "down"},
};

size_t count_of(const std::string& text, const std::string& part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    n++;
  return n;
}

class PracticeAgreement : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(1, session.start_server());
    ASSERT_EQ(1, session.open_frame());
    ASSERT_TRUE(session.connect());
    session.log_in("Wanderer");
    ASSERT_TRUE(session.pump_until_output(exits_label)) << "the yard was never described";
  }
  void TearDown() override { session.close(); }

  // The exits the compass lights.
  std::set<std::string> lit() const
  {
    std::set<std::string> exits;
    for (const compass_point& p : compass_points)
      if (session.frame->panels().button_bars().direction.button(p.button)->highlighted())
        exits.insert(p.exit);
    return exits;
  }
  // The exits the last "Obvious exits: a, b." line of the main output names.
  std::set<std::string> named() const
  {
    const std::string text = session.output();
    const size_t at = text.rfind(exits_label);
    std::set<std::string> exits;
    if (at == std::string::npos)
      return exits;
    const size_t start = at + exits_label.size();
    const std::string list = text.substr(start, text.find(".\n", start) - start);
    for (size_t from = 0; from < list.size();) {
      size_t end = list.find(", ", from);
      if (end == std::string::npos)
        end = list.size();
      exits.insert(list.substr(from, end - from));
      from = end + 2;
    }
    return exits;
  }
  // Types a step and waits for the room it leads to.
  void walk(const char* step)
  {
    const size_t rooms = count_of(session.output(), exits_label);
    session.type(step);
    ASSERT_TRUE(session.pump_until([&] { return count_of(session.output(), exits_label) > rooms; })) << step;
  }
  void choose(int id)
  {
    wxCommandEvent event(wxEVT_MENU, id);
    session.frame->GetEventHandler()->ProcessEvent(event);
  }

  const std::string exits_label = "Obvious exits: ";
  frame_session session;
};

TEST_F(PracticeAgreement, TheCompassLightsTheExitsTheRoomNames)
{
  EXPECT_EQ(lit(), named()) << "the yard";
  EXPECT_EQ(named(), (std::set<std::string>{"north", "east", "west"}));
  for (const char* step : {"east", "north", "south", "west", "north"}) {
    walk(step);
    EXPECT_EQ(lit(), named()) << "after " << step;
  }
}

TEST_F(PracticeAgreement, TheScoreShowsWhatTheBarsShow)
{
  const tesk_status_values& v = session.frame->panels().status_display_window()->values();
  // The practice grounds heal a few points a second until the bars are full.
  ASSERT_TRUE(session.pump_until([&] { return v.health[0] > 0 && v.health[0] == v.health[1] && v.health[2] == v.health[3]; }))
    << "hit points " << v.health[0] << "/" << v.health[1];
  session.type("score");
  ASSERT_TRUE(session.pump_until_output("Score for Wanderer"));
  ASSERT_TRUE(session.pump_until_output("Movement "));
  const std::string text = session.output();
  int hp = -1, max_hp = -1, mana = -1, max_mana = -1, move = -1, max_move = -1;
  sscanf(text.c_str() + text.rfind("Hit points "), "Hit points %d/%d  Mana %d/%d", &hp, &max_hp, &mana, &max_mana);
  sscanf(text.c_str() + text.rfind("Movement "), "Movement %d/%d", &move, &max_move);
  EXPECT_EQ(hp, v.health[0]);
  EXPECT_EQ(max_hp, v.health[1]);
  EXPECT_EQ(mana, v.health[2]);
  EXPECT_EQ(max_mana, v.health[3]);
  EXPECT_EQ(move, v.health[4]);
  EXPECT_EQ(max_move, v.health[5]);
}

TEST_F(PracticeAgreement, TheHelpMenuIsAnswered)
{
  choose(TESK_MENU_ABOUT);
  EXPECT_TRUE(session.pump_until_output("Gloamreach practice server, version ")) << "About asks the server's version";
  choose(TESK_MENU_BASIC_COMMANDS);
  EXPECT_TRUE(session.pump_until_output("Commands of the practice grounds:"));
  choose(TESK_MENU_MORE_COMMANDS);
  EXPECT_TRUE(session.pump_until_output("More commands of the practice grounds:"));
  EXPECT_EQ(std::string::npos, session.output().find("Huh?"));
}

}  // namespace
