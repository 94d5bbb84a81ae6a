// Sound in the real frame: start-up on a machine without a sound device, and the
// "sound" tag playing from the sound pack.
#include "client/audio/audio_object.h"
#include "client/audio/soundpack.h"
#include "support/log_capture.h"
#include "tesk_client_core/config_directory.h"
#include "support/main_frame.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

int playing()
{
  int n = 0;
  for (tesk_audio_object* o = tesk_audio_object::global_audio_play_list; o; o = o->next)
    n++;
  return n;
}

std::string file_text(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FrameSound : public main_frame_test
{
protected:
  void SetUp() override
  {
    // No sound server of ours answers to this name; ALSA finds no card here.
    setenv("JACK_DEFAULT_SERVER", ("ruvane-absent-" + std::to_string(getpid())).c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    main_frame_test::SetUp();
  }
  void TearDown() override
  {
    tesk_audio_object::global_audio_enabled = 0;
    tesk_audio_object::clear_queues();
    main_frame_test::TearDown();
    unsetenv("JACK_DEFAULT_SERVER");
    unsetenv("JACK_NO_START_SERVER");
  }
  // The frame of SetUp started while this log was not yet capturing: build another.
  void rebuild_frame()
  {
    destroy_frame();
    frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
  }
};

TEST_F(FrameSound, StartupWithoutADeviceKeepsTheSavedSettingAndSaysSoOnce)
{
  log_capture log;
  rebuild_frame();
  if (tesk_audio_object::global_audio_enabled)
    GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(1, RConfig::GetSystemAudio());
  EXPECT_TRUE(log.contains("Warning in tesk_mw::delayed_initialization() - unable to open audio path.  "
                           "Sound is off for this run; the setting is kept.")) << log.text();
  EXPECT_NE(nullptr, strstr(frame->pending_message(), "No sound device could be opened"));
  save_system_config();
  std::string saved = file_text(std::string(tesk_client_get_config_directory_path()) + "/gloamreach.cfg");
  EXPECT_NE(std::string::npos, saved.find("<system_audio_enable>1</system_audio_enable>")) << saved;

  // The player's own try turns the setting off, without a second message.
  RConfig::SetSystemAudio(0);
  RConfig::SetSystemAudio(1);
  EXPECT_EQ(0, RConfig::GetSystemAudio());
  std::string message = frame->pending_message();
  EXPECT_EQ(message.find("No sound device"), message.rfind("No sound device"));
}

TEST_F(FrameSound, SoundTagPlaysFromThePackAtMostThreeAtATime)
{
  if (!sound_tools_available())
    GTEST_SKIP() << "sox is not installed (scripts/deps test)";
  std::string pack = std::string(tesk_client_get_config_directory_path()) + "/soundpack";
  std::filesystem::create_directories(pack + "/effects");
  ASSERT_TRUE(make_ogg_tone(pack + "/effects/bell.ogg", 0.3, 44100, 1));
  // As if a device were taking the frames.
  tesk_audio_object::global_audio_enabled = 1;
  for (int i = 0; i < 4; i++)
    frame->process_tagged_data("sound", "effects/bell now", 16);
  EXPECT_EQ(3, playing());

  // Off again: the tag plays nothing and decodes nothing.
  tesk_audio_object::global_audio_enabled = 0;
  tesk_audio_object::clear_queues();
  log_capture log;
  frame->process_tagged_data("sound", "effects/other", 13);
  EXPECT_EQ(0, playing());
  EXPECT_TRUE(log.contains("audio is off, 'effects/other' not played.")) << log.text();
}

}  // namespace
