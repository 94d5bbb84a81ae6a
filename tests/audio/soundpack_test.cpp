#include "audio/audio_fixture.h"
#include "client/audio/sound_name.h"
#include "client/audio/soundpack.h"
#include "support/log_capture.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sounds made once for the suite and copied where each test wants them.
class Soundpack : public audio_globals
{
protected:
  static void SetUpTestSuite()
  {
    if (!sound_tools_available())
      return;
    sounds = new temp_dir;
    const std::string& d = sounds->path();
    made = make_ogg_tone(d + "/mono.ogg", 0.5, 44100, 1) && make_ogg_tone(d + "/stereo.ogg", 0.25, 44100, 2) &&
           make_ogg_tone(d + "/rate48.ogg", 0.2, 48000, 1) && make_ogg_tone(d + "/eleven.ogg", 11, 44100, 2);
    sounds->write_file("text.ogg", "not a sound\n");
  }
  static void TearDownTestSuite()
  {
    delete sounds;
    sounds = nullptr;
  }
  void SetUp() override
  {
    reset();
    if (!made)
      GTEST_SKIP() << "sox cannot make Ogg files here (scripts/deps test)";
    tesk_audio_object::global_audio_enabled = 1;
    pack.reset(new tesk_soundpack(config.path().c_str()));
  }
  void TearDown() override
  {
    reset();   // every playout gone before the pack frees its samples
    pack.reset();
  }
  // Copies one of the made sounds to config/relative.
  void place(const char* sound, const std::string& relative)
  {
    fs::path target = config.path() + "/" + relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(sounds->path() + "/" + sound, target, fs::copy_options::overwrite_existing);
  }

  static temp_dir* sounds;
  static bool made;
  temp_dir config;
  std::unique_ptr<tesk_soundpack> pack;
};
temp_dir* Soundpack::sounds = nullptr;
bool Soundpack::made = false;

struct resolve_case
{
  const char* name;
  const char* pack_file;     // sound placed at soundpack/weather/rain.ogg, or null
  const char* custom_file;   // sound placed at soundpack/custom/rain.ogg, or null
  int found;
  int state;
  int channels;
  const char* logged;
};

class SoundpackResolve : public Soundpack, public testing::WithParamInterface<resolve_case>
{
};

TEST_P(SoundpackResolve, WeatherRain)
{
  const resolve_case& c = GetParam();
  if (c.pack_file)
    place(c.pack_file, "soundpack/weather/rain.ogg");
  if (c.custom_file)
    place(c.custom_file, "soundpack/custom/rain.ogg");
  log_capture log;
  tesk_sound_effect* effect = pack->get_sound_data("weather/rain");
  EXPECT_EQ(c.found, effect != nullptr);
  tesk_sound_effect* record = pack->find_or_create_sound_effect("soundpack/weather/rain.ogg");
  EXPECT_EQ(c.state, record->state);
  if (effect) {
    EXPECT_EQ(c.channels, effect->channels);
  }
  EXPECT_TRUE(log.contains(c.logged)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
  Files, SoundpackResolve,
  testing::Values(
    resolve_case{"pack_only", "mono.ogg", nullptr, 1, TESK_SOUND_FROM_PACK, 1, "loaded sound 'soundpack/weather/rain.ogg'"},
    resolve_case{"custom_overrides_the_pack", "mono.ogg", "stereo.ogg", 1, TESK_SOUND_FROM_CUSTOM, 2,
                 "got custom sound 'weather/rain'"},
    resolve_case{"custom_alone", nullptr, "stereo.ogg", 1, TESK_SOUND_FROM_CUSTOM, 2, ""},
    resolve_case{"custom_that_fails_falls_back", "mono.ogg", "text.ogg", 1, TESK_SOUND_FROM_PACK, 1,
                 "bad file format for '"},
    resolve_case{"other_rate_is_unusable", "rate48.ogg", nullptr, 0, TESK_SOUND_UNUSABLE, 0,
                 "had unusable sample rate 48000"},
    resolve_case{"longer_than_ten_seconds", "eleven.ogg", nullptr, 0, TESK_SOUND_UNUSABLE, 0,
                 "exceeds available decode space"},
    resolve_case{"not_a_sound", "text.ogg", nullptr, 0, TESK_SOUND_UNUSABLE, 0, "failed decode"},
    resolve_case{"missing", nullptr, nullptr, 0, TESK_SOUND_NOT_LOADED, 0,
                 "file 'soundpack/weather/rain.ogg' not found"}),
  [](const testing::TestParamInfo<resolve_case>& info) { return std::string(info.param.name); });

TEST_F(Soundpack, MissingFileIsLookedForAgainUnusableOneIsNot)
{
  EXPECT_EQ(nullptr, pack->get_sound_data("bell"));
  place("mono.ogg", "soundpack/bell.ogg");
  EXPECT_NE(nullptr, pack->get_sound_data("bell"));

  place("rate48.ogg", "soundpack/gong.ogg");
  EXPECT_EQ(nullptr, pack->get_sound_data("gong"));
  place("mono.ogg", "soundpack/gong.ogg");
  EXPECT_EQ(nullptr, pack->get_sound_data("gong"));
}

TEST_F(Soundpack, SamplesAreFadedAtBothEnds)
{
  place("mono.ogg", "soundpack/bell.ogg");
  tesk_sound_effect* effect = pack->get_sound_data("bell");
  ASSERT_NE(nullptr, effect);
  ASSERT_EQ(44100, effect->size);
  const short* samples = (const short*)effect->data;
  EXPECT_EQ(0, samples[0]);
  EXPECT_EQ(0, samples[effect->size / 2 - 1]);
}

TEST_F(Soundpack, AtMostThreePlayoutsOfOneSound)
{
  place("stereo.ogg", "soundpack/weather/rain.ogg");
  log_capture log;
  for (int i = 0; i < 4; i++)
    pack->parse_audio_tag("weather/rain and more words");
  EXPECT_EQ(3, playing());
  EXPECT_TRUE(log.contains("too many simultaneous playouts of 'soundpack/weather/rain.ogg'")) << log.text();
  // Once they have finished and are destroyed, the sound plays again.
  mix_until_silent();
  pack->parse_audio_tag("weather/rain");
  EXPECT_EQ(1, playing());
}

TEST_F(Soundpack, TagWithoutASoundOnlyLogs)
{
  log_capture log;
  pack->parse_audio_tag("nothing/here\tsecond");
  pack->parse_audio_tag("");
  EXPECT_EQ(0, playing());
  EXPECT_TRUE(log.contains("tesk_soundpack::parse_audio_tag - no sound available for 'nothing/here\\x09second'"))
    << log.text();
}

struct name_case
{
  const char* name;
  std::string sound;
};

class SoundpackHostileName : public Soundpack, public testing::WithParamInterface<name_case>
{
};

TEST_P(SoundpackHostileName, IsRefusedBeforeAnyFileIsTouched)
{
  // Each would find a real sound if it were looked up.
  place("mono.ogg", "escape.ogg");
  place("mono.ogg", "soundpack/a/b.ogg");
  log_capture log;
  pack->parse_audio_tag(GetParam().sound.c_str());
  EXPECT_EQ(0, playing());
  EXPECT_EQ(0, pack->effect_count());
  EXPECT_EQ(0, tesk_sound_name_is_safe(GetParam().sound.c_str()));
}

INSTANTIATE_TEST_SUITE_P(
  Names, SoundpackHostileName,
  testing::Values(name_case{"parent", "../escape"}, name_case{"parent_inside", "a/../../escape"},
                  name_case{"absolute", "/etc/passwd"}, name_case{"empty_component", "a//b"},
                  name_case{"dot_component", "a/./b"}, name_case{"trailing_slash", "a/"},
                  name_case{"backslash", "a\\b"}, name_case{"control_byte", "a/b\x01"},
                  name_case{"delete_byte", "a/b\x7f"}, name_case{"too_long", std::string(256, 'x')},
                  name_case{"empty", ""}),
  [](const testing::TestParamInfo<name_case>& info) { return std::string(info.param.name); });

TEST(SoundName, SafeNamesAndTheirFiles)
{
  EXPECT_EQ(1, tesk_sound_name_is_safe("weather/rain"));
  EXPECT_EQ(1, tesk_sound_name_is_safe("a/b/c.d-e_f"));
  EXPECT_EQ(1, tesk_sound_name_is_safe(std::string(255, 'x').c_str()));
  EXPECT_EQ("soundpack/weather/rain.ogg", tesk_sound_pack_path("weather/rain"));
  EXPECT_EQ("soundpack/custom/rain.ogg", tesk_sound_custom_path("weather/rain"));
  EXPECT_EQ("soundpack/custom/b/c.ogg", tesk_sound_custom_path("a/b/c"));
  EXPECT_EQ("soundpack/custom/bell.ogg", tesk_sound_custom_path("bell"));
}

TEST_F(Soundpack, NamesRememberedAreBoundedAndRecentOnesStay)
{
  place("mono.ogg", "soundpack/kept.ogg");
  tesk_sound_effect* kept = pack->get_sound_data("kept");
  ASSERT_NE(nullptr, kept);
  for (int i = 0; i < 3 * tesk_soundpack_max_effects; i++) {
    pack->get_sound_data(("missing/" + std::to_string(i)).c_str());
    if (i % 50 == 0) {
      EXPECT_EQ(kept, pack->get_sound_data("kept"));
    }
  }
  EXPECT_EQ(tesk_soundpack_max_effects, pack->effect_count());
  EXPECT_EQ(kept, pack->get_sound_data("kept"));
}

TEST_F(Soundpack, DecodedSamplesAreBoundedAndPlayingSoundsAreNeverDropped)
{
  // Room for two half-second mono sounds (44100 bytes each), not three.
  pack.reset(new tesk_soundpack(config.path().c_str(), 100000));
  for (const char* name : {"one", "two", "three"})
    place("mono.ogg", std::string("soundpack/") + name + ".ogg");
  pack->parse_audio_tag("one");
  pack->parse_audio_tag("two");
  EXPECT_EQ(88200, pack->cached_bytes());
  // Both are playing: there is no room for a third.
  log_capture log;
  EXPECT_EQ(nullptr, pack->get_sound_data("three"));
  EXPECT_TRUE(log.contains("no room for '")) << log.text();
  EXPECT_EQ(88200, pack->cached_bytes());

  // Once they have finished, the least recently used makes way.
  mix_until_silent();
  tesk_audio_object::clear_queues();
  EXPECT_NE(nullptr, pack->get_sound_data("three"));
  EXPECT_EQ(88200, pack->cached_bytes());
  EXPECT_EQ(TESK_SOUND_FROM_PACK, pack->find_or_create_sound_effect("soundpack/two.ogg")->state);
  EXPECT_EQ(TESK_SOUND_NOT_LOADED, pack->find_or_create_sound_effect("soundpack/one.ogg")->state);
}

}  // namespace
