// What the panels are told at log-in: the player's condition, the sky, the icons,
// the group, the Warden's welcome and the yard's exits, all before the greeting.
#include "tools/practice_server/chat.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/status_show.h"
#include "tools/practice_server/world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

size_t count_of(const std::string& text, const std::string& part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    n++;
  return n;
}

TEST(LoginStatus, ThePanelsAreSetBeforeTheGreeting)
{
  practice_world world;
  practice_session session(world, 1);
  const std::string out = log_in(session, "bob");
  const std::string status =
    ";slogin;Bob;elogin;"
    ";shp;100 120 50 60 30 30;ehp;"
    ";sgroup;100 120 50 60 30 30 Bob\n90 110 80 100 40 60 Warden\n40 50 0 0 35 40 .Squire\n25 30 0 0 50 50 -Hound-\n;egroup;"
    ";sxpp;350 120;expp;"
    ";sskystate;110 3 720 12:00 pm;eskystate;"
    ";sicons;10000;eicons;";
  const size_t at = out.find(status);
  ASSERT_NE(std::string::npos, at) << out.substr(0, 600);
  const size_t greeting = out.find("Welcome to Gloamreach, Bob!");
  EXPECT_LT(at, greeting) << "the panels are set before the greeting";
  const size_t gossip = out.find(";schdiv;gossip;echdiv;\x1b[33m[gossip] Warden: Welcome to the practice grounds.");
  EXPECT_LT(gossip, greeting);
  EXPECT_EQ(2u, count_of(out, ";schdiv;gossip;echdiv;"));
  EXPECT_EQ(1u, count_of(out, ";shp;")) << "one health report, from the one condition";
  EXPECT_EQ(1u, count_of(out, ";sdirs;")) << "one set of exits, the yard's own";
  EXPECT_NE(std::string::npos, out.find(";sdirs;on CF;edirs;"));
}

TEST(LoginStatus, NothingHalfWrittenWhenTheOutputIsFull)
{
  std::unique_ptr<practice_output> out(new practice_output);
  std::string filler(practice_output::capacity - 10, 'x');
  ASSERT_EQ(1, out->append(filler.data(), (int)filler.size()));
  practice_status_show status;
  EXPECT_EQ(0, status.start(*out, "Bob"));
  EXPECT_EQ(0, practice_chat_welcome(*out));
  EXPECT_EQ(filler.size(), (size_t)out->length());
}

}  // namespace
