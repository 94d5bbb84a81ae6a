// The practice sound pack, made by scripts/make_soundpack and served by a local
// nginx, reaches the client through the updater thread and holds every sound the
// practice server names.
#include "audio/audio_fixture.h"
#include "client/audio/soundpack.h"
#include "client/audio/soundpack_updater.h"
#include "support/child_process.h"
#include "support/nginx_server.h"
#include "support/poll_until.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"
#include "tools/practice_server/sounds.h"

#include <cstdlib>

namespace {

class PracticeSoundpack : public audio_globals
{
protected:
  void TearDown() override
  {
    unsetenv("RUVANE_WEB");
    reset();
  }
};

TEST_F(PracticeSoundpack, EverySoundTheServerNamesArrivesAndPlays)
{
  if (!sound_tools_available())
    GTEST_SKIP() << "sox is not installed (scripts/deps test)";
  temp_dir site;
  child_process::run({RUVANE_SOURCE_DIR "/scripts/make_soundpack", site.path()});
  nginx_server server(site.path());
  if (!server.running())
    GTEST_SKIP() << "nginx unavailable: " << server.problem();
  setenv("RUVANE_WEB", ("127.0.0.1:" + std::to_string(server.port())).c_str(), 1);

  temp_dir config;
  tesk_soundpack_update_timing timing;
  timing.first_delay_ms = 0;
  timing.transfer_time_limit_ms = 10000;
  tesk_soundpack_updater updater((config.path() + "/soundpack").c_str(), timing);
  ASSERT_EQ(1, updater.start());
  ASSERT_TRUE(poll_until([] {}, [&] { return updater.runs() >= 1; }, 15000, 10));
  EXPECT_EQ(1, updater.successes());
  EXPECT_EQ(1, updater.stop(5000));

  tesk_audio_object::global_audio_enabled = 1;
  tesk_soundpack pack(config.path().c_str());
  for (int i = 0; i < practice_sound_count; i++) {
    tesk_sound_effect* effect = pack.get_sound_data(practice_sound_names[i]);
    ASSERT_NE(nullptr, effect) << practice_sound_names[i];
    EXPECT_GT(effect->size, 0) << practice_sound_names[i];
    pack.parse_audio_tag(practice_sound_names[i]);
  }
  EXPECT_EQ(practice_sound_count, playing());
  reset();
}

}  // namespace
