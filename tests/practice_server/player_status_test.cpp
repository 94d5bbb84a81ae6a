#include "tools/practice_server/output.h"
#include "tools/practice_server/player_status.h"
#include "tools/practice_server/session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string talk(practice_session& session, const std::string& bytes)
{
  EXPECT_EQ((int)bytes.size(), session.feed(bytes.data(), (int)bytes.size()));
  std::string out(session.output().data(), session.output().length());
  session.output().clear();
  return out;
}

TEST(PlayerStatus, FollowsTheLoginTagInOrder)
{
  practice_session session(nullptr, 1);
  talk(session, "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n");
  talk(session, "bob\n");
  std::string out = talk(session, "pw\n");

  const std::string expected =
    ";slogin;Bob;elogin;"
    ";shp;100 120 50 60 30 30;ehp;"
    ";sxpp;350 120;expp;"
    ";sskystate;111 3 720 12:00 pm;eskystate;"
    ";sicons;10000;eicons;"
    ";sdirs;on AA;edirs;"
    ";schdiv;gossip;echdiv;[gossip] Warden: Welcome to the practice grounds.\n;tchudiv;"
    ";schdiv;gossip;echdiv;[gossip] Warden: Nothing here can hurt you.\n;tchudiv;";
  size_t at = out.find(expected);
  ASSERT_NE(std::string::npos, at) << out;
  EXPECT_LT(at, out.find("Welcome to Gloamreach, Bob!")) << "the panels are set before the greeting";
}

TEST(PlayerStatus, RefusedWhenTheOutputIsFull)
{
  practice_output out;
  std::string filler(practice_output::capacity - 10, 'x');
  ASSERT_EQ(1, out.append(filler.data(), (int)filler.size()));
  EXPECT_EQ(0, practice_send_player_status(out));
  EXPECT_EQ(filler.size(), (size_t)out.length()) << "nothing half-written";
}

}  // namespace
