// The practice server's side of the button panels: the tags after log-in and what
// the function-key words do.
#include "tools/practice_server/buttons.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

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

TEST(PracticeButtons, LogInSetsTheKeysAndTheHints)
{
  practice_world world;
  practice_session session(world, 1);
  std::string out = log_in(session);
  for (const std::string& t : {tag("bf1", "Look around"), tag("bf4", "Recall home"),
                               std::string(";tbclear;"), tag("b1", "Look around\nlook"),
                               tag("b5", "Say hello\nsay Hello, everyone!")})
    EXPECT_NE(std::string::npos, out.find(t)) << t;
}

struct key_case
{
  const char* name;
  const char* line;
  const char* expected;   // text in the reply
};

class PracticeKeys : public testing::TestWithParam<key_case>
{
};

TEST_P(PracticeKeys, FunctionKeyWordsRunTheirCommands)
{
  const key_case& c = GetParam();
  practice_world world;
  practice_session session(world, 1);
  log_in(session);
  std::string out = talk(session, std::string(c.line) + "\n");
  EXPECT_NE(std::string::npos, out.find(c.expected)) << out;
}

INSTANTIATE_TEST_SUITE_P(
  Keys, PracticeKeys,
  testing::ValuesIn(std::vector<key_case>{
    {"f01_looks", "f01", "The Practice Yard"},
    {"f02_lists_players", "f02", "Players in the practice grounds"},
    {"f08_says_nothing_is_set", "f08", "Nothing is set on F8 here. The practice grounds use F1 to F4."},
    {"f12_says_nothing_is_set", "f12", "Nothing is set on F12 here"},
  }),
  [](const testing::TestParamInfo<key_case>& info) { return std::string(info.param.name); });

}  // namespace
