#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"
#include "tools/practice_server/status_show.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int64_t start_us = 1000000000;

class StatusShow : public testing::Test
{
protected:
  void SetUp() override
  {
    login_output = log_in(session, "bob");
    ASSERT_EQ(session.state(), practice_playing);
    session.tick(start_us);   // sets the clock's start
    ASSERT_EQ(take(session), "");
  }
  // The output of the step at second n after the start.
  std::string step(int n)
  {
    session.tick(start_us + n * practice_step_us);
    return take(session);
  }

  practice_world world;
  practice_session session{world, 1};
  std::string login_output;
};

TEST_F(StatusShow, LoginSendsAGroupOfFourWithEveryKind)
{
  const std::string group =
    ";sgroup;100 120 50 60 30 30 Bob\n90 110 80 100 40 60 Warden\n40 50 0 0 35 40 .Squire\n25 30 0 0 50 50 -Hound-\n;egroup;";
  EXPECT_NE(login_output.find(group), std::string::npos) << login_output;
}

TEST_F(StatusShow, TheClockRunsADayInAMinute)
{
  std::string first = step(1);
  EXPECT_NE(first.find(";sskystate;110 3 744 12:24 pm;eskystate;"), std::string::npos) << first;
  EXPECT_EQ(step(1), "") << "nothing new within the same second";
  std::string all;
  for (int n = 2; n <= practice_day_seconds; n++)
    all += step(n);
  EXPECT_NE(all.find(";sskystate;110 3 0 12:00 am;eskystate;"), std::string::npos) << "midnight comes";
  EXPECT_NE(all.find(";sskystate;111 3 960 4:00 pm;eskystate;"), std::string::npos) << "clouds in the afternoon";
  EXPECT_NE(all.find(";sskystate;110 3 720 12:00 pm;eskystate;"), std::string::npos) << "noon again after a minute";
}

TEST_F(StatusShow, AStallDoesNotReplayTheMissedSteps)
{
  step(1);
  std::string late = step(100);
  size_t first = late.find(";sskystate;");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(late.find(";sskystate;", first + 1), std::string::npos) << "one step, not a hundred";
}

TEST_F(StatusShow, AFightChangesHealthEnemyGroupAndIconsUntilTheDummyFalls)
{
  std::string start = talk(session, "kill dummy\n");
  EXPECT_NE(start.find(";senemyhp;100 the training dummy;eenemyhp;"), std::string::npos) << start;
  EXPECT_NE(talk(session, "kill dummy\n").find("You are doing your best already!"), std::string::npos);
  std::string round = step(1);
  EXPECT_NE(round.find(";senemyhp;88 the training dummy;eenemyhp;"), std::string::npos) << round;
  EXPECT_NE(round.find(";shp;94 120 46 60 29 30;ehp;"), std::string::npos) << round;
  EXPECT_NE(round.find(";sgroup;94 120"), std::string::npos);
  EXPECT_NE(round.find(";sicons;10010;eicons;"), std::string::npos);
  std::string rest;
  int n = 2;
  for (; n < 30 && rest.find(";tncombat;") == std::string::npos; n++)
    rest += step(n);
  EXPECT_NE(rest.find(";tncombat;"), std::string::npos) << "the dummy falls";
  EXPECT_NE(rest.find(";sicons;10000;eicons;"), std::string::npos);
  EXPECT_NE(rest.find(";sxpp;500 120;expp;"), std::string::npos);
  std::string after = step(n);
  EXPECT_EQ(after.find(";senemyhp;"), std::string::npos);
  EXPECT_NE(after.find(";shp;"), std::string::npos) << "healing after the fight";
}

TEST_F(StatusShow, OnlyTheDummyCanBeFought)
{
  EXPECT_NE(talk(session, "kill warden\n").find("There is nothing here to fight."), std::string::npos);
  EXPECT_EQ(step(1).find(";senemyhp;"), std::string::npos);
}

TEST(StatusShowSky, TimeTextAndWrapping)
{
  char text[64];
  practice_status_show::sky_state(0, text, sizeof text);
  EXPECT_STREQ(text, "110 3 0 12:00 am");
  practice_status_show::sky_state(1439, text, sizeof text);
  EXPECT_STREQ(text, "110 3 1439 11:59 pm");
  practice_status_show::sky_state(1440 + 61, text, sizeof text);
  EXPECT_STREQ(text, "110 3 61 1:01 am");
  practice_status_show::sky_state(-1, text, sizeof text);
  EXPECT_STREQ(text, "110 3 1439 11:59 pm");
}

}  // namespace
