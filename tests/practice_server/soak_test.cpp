// The soak mode: commands handed out at the configured rate, a stalled server not
// flooded with a backlog, and a logged-in session that plays the script itself.
#include "tools/practice_server/session.h"
#include "tools/practice_server/soak.h"
#include "tools/practice_server/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string handshake = "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";

TEST(SoakDriver, HandsOutCommandsAtItsRateInScriptOrder)
{
  practice_soak_driver driver(10);
  const int64_t start = 5000000;
  EXPECT_EQ(nullptr, driver.due(start)) << "the first command comes one gap later";
  EXPECT_EQ(nullptr, driver.due(start + 99999));
  const char* first = driver.due(start + 100000);
  ASSERT_NE(nullptr, first);
  EXPECT_STREQ(practice_soak_driver::script[0], first);
  EXPECT_EQ(nullptr, driver.due(start + 100000)) << "one per gap";
  EXPECT_STREQ(practice_soak_driver::script[1], driver.due(start + 200000));
  EXPECT_EQ(start + 300000, driver.next_us());
}

TEST(SoakDriver, AStalledCallerGetsAFewCommandsNotTheBacklog)
{
  practice_soak_driver driver(100);
  driver.due(0);
  int given = 0;
  while (driver.due(60000000))   // a minute late: 6000 commands owed
    given++;
  EXPECT_EQ(practice_soak_driver::max_catch_up, given);
  EXPECT_EQ(60000000 + 10000, driver.next_us());
}

TEST(SoakDriver, OffAtRateZeroAndTheScriptWrapsAround)
{
  practice_soak_driver off(0);
  EXPECT_EQ(nullptr, off.due(0));
  EXPECT_EQ(nullptr, off.due(1000000000));
  EXPECT_EQ(0, off.next_us());

  practice_soak_driver driver(1000);
  driver.due(0);
  for (int i = 0; i < practice_soak_driver::script_length; i++)
    ASSERT_NE(nullptr, driver.due((int64_t)(i + 1) * 1000));
  EXPECT_STREQ(practice_soak_driver::script[0],
               driver.due((int64_t)(practice_soak_driver::script_length + 1) * 1000));
}

// A world whose server was started with --soak rate.
std::unique_ptr<practice_world> soaking_world(int rate)
{
  practice_modes modes;
  modes.soak_rate = rate;
  return std::unique_ptr<practice_world>(new practice_world(modes));
}

TEST(SoakSession, PlaysTheScriptOnceLoggedIn)
{
  std::unique_ptr<practice_world> world = soaking_world(50);
  std::unique_ptr<practice_session> session(new practice_session(*world, 1));
  for (const std::string& line : {handshake, std::string("Soaker\n"), std::string("secret\n")})
    session->feed(line.data(), (int)line.size());
  ASSERT_EQ(practice_playing, session->state());
  session->output().clear();

  std::string wire;
  int64_t now = 1000000;
  for (int i = 0; i < 200; i++, now += 20000) {   // four seconds of ticks
    session->tick(now);
    wire.append(session->output().data(), session->output().length());
    session->output().clear();
  }
  for (const char* tag : {";smap;", ";sareaname;", ";swalkfail;", ";schdiv;", ";senemyhp;",
                          ";shp;", ";sgroup;"})
    EXPECT_NE(std::string::npos, wire.find(tag)) << tag;
  EXPECT_NE(std::string::npos, wire.find("Anyone up for a fight?"));
  EXPECT_NE(std::string::npos, wire.find("practiser of the yard")) << "the score popup's text";
  EXPECT_GT(session->wake_us(), now - 20000);
}

TEST(SoakSession, WaitsForTheLogInAndIsOffByDefault)
{
  practice_world plain_world;
  std::unique_ptr<practice_session> plain(new practice_session(plain_world, 1));
  std::unique_ptr<practice_world> world = soaking_world(50);
  std::unique_ptr<practice_session> waiting(new practice_session(*world, 2));
  waiting->feed(handshake.data(), (int)handshake.size());
  waiting->output().clear();
  waiting->tick(1000000);
  waiting->tick(9000000);
  EXPECT_EQ(0, waiting->output().length()) << "nothing is played before the log-in";

  for (const std::string& line : {handshake, std::string("Plain\n"), std::string("secret\n")})
    plain->feed(line.data(), (int)line.size());
  plain->output().clear();
  plain->tick(1000000);
  plain->tick(9000000);
  std::string wire(plain->output().data(), plain->output().length());
  EXPECT_EQ(std::string::npos, wire.find("Anyone up for a fight?")) << "a world without the soak mode";
}

}  // namespace
