#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"
#include "tools/practice_server/tour.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string tour_hint = ";sb12;Next tour stop\ntour;eb12;";
const std::string buttons_again = ";tbclear;";

bool has(const std::string& wire, const std::string& part)
{
  return wire.find(part) != std::string::npos;
}

struct stop_case
{
  const char* title;
  std::vector<std::string> wire;   // what the stop must send, tags included
};

// The stops in order, each with the tags that set its panel to work.
const stop_case stops[] = {
  {"Logging in", {";sconfig;input_window flash;econfig;", tour_hint}},
  {"Status panels and a fight",
   {";senemyhp;100 the training dummy;eenemyhp;", ";sconfig;status_bar flash;econfig;"}},
  {"Your group", {";schdiv;group;echdiv;", "Warden: Stay close", ";tchudiv;"}},
  {"Chat tabs", {";schdiv;say;echdiv;", ";schdiv;tell;echdiv;", "Squire tells you"}},
  {"Popups", {";sconfig;popup_buttons flash;econfig;"}},
  {"Buttons",
   {";sconfig;direction_buttons enable;econfig;", ";sconfig;fkey_buttons enable;econfig;",
    ";sconfig;hint_buttons flash;econfig;"}},
  {"The automap", {";smap;", ";sdirs;", ";sconfig;automap flash;econfig;"}},
  {"Sounds", {";ssound;practice/bell;esound;", ";ssound;practice/chime;esound;", buttons_again}},
};

}  // namespace

TEST(PracticeTour, EveryStopInTurnSetsItsPanelToWork)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  for (int i = 0; i < practice_tour_stop_count; i++) {
    const stop_case& stop = stops[i];
    SCOPED_TRACE(stop.title);
    std::string out = talk(session, "tour\n");
    const std::string title = "Tour, stop " + std::to_string(i + 1) + " of 8: " + stop.title + "\n";
    EXPECT_TRUE(has(out, title)) << out;
    for (const std::string& part : stop.wire)
      EXPECT_TRUE(has(out, part)) << "missing " << part << " in " << out;
    EXPECT_TRUE(has(out, "\x1b[32m> \x1b[0m")) << "each stop ends with the prompt";
    // The tour's hint button comes once, at the start; the last stop takes it away.
    EXPECT_EQ(i == 0, has(out, tour_hint));
    EXPECT_EQ(i == practice_tour_stop_count - 1, has(out, buttons_again));
  }
}

TEST(PracticeTour, AfterTheLastStopTourStartsAgainWithItsButton)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  talk(session, "tour 8\n");
  std::string again = talk(session, "tour\n");
  EXPECT_TRUE(has(again, "Tour, stop 1 of 8: Logging in")) << again;
  EXPECT_TRUE(has(again, tour_hint));
  EXPECT_TRUE(has(talk(session, "tour\n"), "Tour, stop 2 of 8"));
}

TEST(PracticeTour, NumberedStopJumpsAndTheNextFollowsIt)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  std::string automap = talk(session, "TOUR 7\n");
  EXPECT_TRUE(has(automap, "Tour, stop 7 of 8: The automap")) << automap;
  EXPECT_TRUE(has(automap, tour_hint)) << "a tour begun in the middle still gets its button";
  EXPECT_TRUE(has(talk(session, "tour\n"), "Tour, stop 8 of 8: Sounds"));
}

TEST(PracticeTour, BadStopsAnswerWithTheUsageAndMoveNothing)
{
  const char* lines[] = {"tour 0\n", "tour 9\n", "tour -1\n", "tour 2x\n", "tour next please\n"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    practice_world world;
    practice_session session(world, 1);
    log_in(session, "Visitor");
    talk(session, "tour\n");
    std::string out = talk(session, line);
    EXPECT_TRUE(has(out, "Usage: tour, tour 1..8 or tour end.")) << out;
    EXPECT_FALSE(has(out, "Tour, stop"));
    EXPECT_TRUE(has(talk(session, "tour\n"), "Tour, stop 2 of 8")) << "the tour goes on where it was";
  }
}

TEST(PracticeTour, EndPutsTheUsualButtonsBackOnlyWhenTheTourRan)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  std::string idle_end = talk(session, "tour end\n");
  EXPECT_TRUE(has(idle_end, "The tour is over.")) << idle_end;
  EXPECT_FALSE(has(idle_end, buttons_again));

  talk(session, "tour\n");
  talk(session, "tour\n");
  std::string end = talk(session, "tour end\n");
  EXPECT_TRUE(has(end, buttons_again)) << end;
  EXPECT_TRUE(has(end, ";sb5;Say hello")) << "the practice hints are set again";
  EXPECT_FALSE(has(end, tour_hint));
  EXPECT_TRUE(has(talk(session, "tour\n"), "Tour, stop 1 of 8"));
}

TEST(PracticeTour, TheFightItStartsGoesOnWithTheClock)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  session.tick(1000000);   // the first tick only sets the clock
  talk(session, "tour 2\n");
  session.tick(2000000);
  std::string round(session.output().data(), session.output().length());
  EXPECT_TRUE(has(round, ";senemyhp;88 the training dummy;eenemyhp;")) << round;
}

TEST(PracticeTour, OtherWordsAreNotTheTour)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Visitor");
  std::string out = talk(session, "tourist\n");
  EXPECT_FALSE(has(out, "Tour, stop"));
  EXPECT_TRUE(has(out, "Huh?")) << out;
  EXPECT_TRUE(has(talk(session, "help\n"), "tour          a guided tour"));
}
