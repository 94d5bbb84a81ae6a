#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"
#include "tools/practice_server/sounds.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string sound_tag(const char* name)
{
  return std::string(";ssound;") + name + ";esound;";
}

TEST(PracticeSounds, ArrivalRingsTheBell)
{
  practice_world world;
  practice_session session(world, 1);
  const std::string out = log_in(session, "Wanderer");
  EXPECT_NE(std::string::npos, out.find(sound_tag(practice_sound_arrival))) << out;
}

struct command_case
{
  const char* name;
  const char* line;
  const char* sound;   // null: no sound tag at all
};

class PracticeCommandSound : public testing::TestWithParam<command_case>
{
};

TEST_P(PracticeCommandSound, FollowsTheCommand)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Wanderer");
  std::string out = talk(session, std::string(GetParam().line) + "\n");
  if (GetParam().sound) {
    EXPECT_NE(std::string::npos, out.find(sound_tag(GetParam().sound))) << out;
  } else {
    EXPECT_EQ(std::string::npos, out.find(";ssound;")) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Commands, PracticeCommandSound,
  testing::Values(command_case{"say", "say hello there", practice_sound_say},
                  command_case{"quote", "'hello", practice_sound_say},
                  command_case{"say_nothing", "say", nullptr},
                  command_case{"recall", "RECALL", practice_sound_recall},
                  command_case{"look", "look", practice_sound_look}, command_case{"l", "l", practice_sound_look},
                  command_case{"sayings_is_no_command", "sayings", nullptr},
                  command_case{"help", "help", nullptr}, command_case{"keep_alive", "rvping", nullptr}),
  [](const testing::TestParamInfo<command_case>& info) { return std::string(info.param.name); });

}  // namespace
