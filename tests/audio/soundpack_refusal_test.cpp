// A sound name the pack refuses (outside the pack, a bad component, a control byte)
// is never looked up or remembered as an effect, and however often the server
// repeats it the log says so once; the names remembered for that are bounded.
#include "audio/audio_fixture.h"
#include "client/audio/soundpack.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

namespace {

struct refused_case
{
  const char* name;
  const char* sound;
  const char* logged;   // the name as the log shows it
};

std::ostream& operator<<(std::ostream& os, const refused_case& c) { return os << c.name; }

class SoundpackRefusal : public audio_globals, public testing::WithParamInterface<refused_case>
{
};

const refused_case refused_cases[] = {
  {"parent", "../escape", "'../escape'"},
  {"parent_inside", "a/../../escape", "'a/../../escape'"},
  {"absolute", "/etc/passwd", "'/etc/passwd'"},
  {"control_byte", "a/b\x01", "'a/b\\x01'"},
  {"empty_component", "a//b", "'a//b'"},
};

TEST_P(SoundpackRefusal, IsLoggedOnceHoweverOftenItComes)
{
  temp_dir config;
  config.write_file("escape.ogg", "not even looked at");
  tesk_soundpack pack(config.path().c_str());
  log_capture log;
  for (int i = 0; i < 5; i++)
    pack.parse_audio_tag(GetParam().sound);
  EXPECT_EQ(1, log.count(std::string("refused sound name ") + GetParam().logged)) << log.text();
  EXPECT_EQ(0, log.count("no sound available")) << log.text();
  EXPECT_EQ(0, pack.effect_count());
}

INSTANTIATE_TEST_SUITE_P(Names, SoundpackRefusal, testing::ValuesIn(refused_cases),
                         [](const testing::TestParamInfo<refused_case>& info) { return std::string(info.param.name); });

// The log itself keeps only the first 20 lines of one kind a second; the pack's own
// bound shows in the summary line and in a later round that logs nothing new.
TEST(SoundpackRefusals, ManyDifferentNamesAreRememberedUpToTheBoundThenSummarisedOnce)
{
  temp_dir config;
  tesk_soundpack pack(config.path().c_str());
  log_capture log;
  const int names = tesk_soundpack_max_refused_names + 10;
  auto one_round = [&] {
    for (int i = 0; i < names; i++)
      pack.parse_audio_tag(("../n" + std::to_string(i)).c_str());
  };
  one_round();
  EXPECT_EQ(1, log.count("sound names refused, further ones are not logged")) << log.text();
  const int logged = log.count("refused sound name '../n");
  EXPECT_GE(logged, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));   // past the log's own limit
  one_round();
  EXPECT_EQ(logged, log.count("refused sound name '../n")) << log.text();
  EXPECT_EQ(1, log.count("sound names refused, further ones are not logged")) << log.text();
  EXPECT_EQ(0, pack.effect_count());
}

// A safe name without a file is still looked for at every request (the updater may
// bring it), and reported as not available each time.
TEST(SoundpackRefusals, AMissingSoundIsNotARefusal)
{
  temp_dir config;
  tesk_soundpack pack(config.path().c_str());
  log_capture log;
  pack.parse_audio_tag("weather/rain");
  pack.parse_audio_tag("weather/rain");
  EXPECT_EQ(0, log.count("refused sound name")) << log.text();
  EXPECT_EQ(2, log.count("no sound available for 'weather/rain'")) << log.text();
}

}  // namespace
