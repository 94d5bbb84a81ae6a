// The practice server's side of the button panels: the tags after log-in (what the
// function-key words do is in client_lines_test.cpp).
#include "tools/practice_server/buttons.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string tag(const std::string& name, const std::string& data)
{
  return ";s" + name + ";" + data + ";e" + name + ";";
}

TEST(PracticeButtons, LogInSetsTheKeysAndTheHints)
{
  practice_world world;
  practice_session session(world, 1);
  std::string out = log_in(session, "Walker");
  for (const std::string& t : {tag("bf1", "Look around"), tag("bf4", "Recall home"),
                               std::string(";tbclear;"), tag("b1", "Look around\nlook"),
                               tag("b5", "Say hello\nsay Hello, everyone!")})
    EXPECT_NE(std::string::npos, out.find(t)) << t;
}

}  // namespace
