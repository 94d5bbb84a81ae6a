#include "audio/audio_fixture.h"
#include "client/audio/soundpack.h"
#include "client/audio/soundpack_updater.h"
#include "support/log_capture.h"
#include "support/poll_until.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"
#include "tesk_core/files.h"
#include "tesk_updater/file_updater.h"
#include "updater/soundpack_site.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SoundpackUpdater : public audio_globals
{
protected:
  void SetUp() override
  {
    reset();
    if (!site.running())
      GTEST_SKIP() << "nginx unavailable: " << site.problem();
    pack_dir = config.path() + "/soundpack";
    timing.first_delay_ms = 20;
    timing.success_pause_ms = 150;
    timing.failure_pause_ms = 100;
    timing.transfer_time_limit_ms = 10000;
    downloader_verbose_level = 1;   // as start-up sets it
  }
  void TearDown() override
  {
    updater.reset();
    downloader_verbose_level = 0;
    reset();
  }

  void start()
  {
    updater.reset(new tesk_soundpack_updater(pack_dir.c_str(), timing));
    ASSERT_EQ(1, updater->start());
  }
  bool wait_for(const std::function<bool()>& done) { return poll_until([] {}, done, 15000, 10); }
  std::string local(const std::string& name) { return config.read_file("soundpack/" + name); }

  soundpack_site site;
  temp_dir config;
  std::string pack_dir;
  tesk_soundpack_update_timing timing;
  std::unique_ptr<tesk_soundpack_updater> updater;
};

TEST_F(SoundpackUpdater, BringsThePackUpToDateAndAgainAfterItsPause)
{
  if (!sound_tools_available())
    GTEST_SKIP() << "sox is not installed (scripts/deps test)";
  temp_dir made;
  ASSERT_TRUE(make_ogg_tone(made.path() + "/bell.ogg", 0.2, 44100, 1));
  std::string bell = made.read_file("bell.ogg");
  site.publish({{"effects/bell.ogg", bell}});
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; })) << log.text();
  EXPECT_EQ(bell, local("effects/bell.ogg"));
  EXPECT_TRUE(log.contains("1/1 files successfully updated.")) << log.text();
  EXPECT_TRUE(log.contains("Soundpack update success, sleeping six hours.")) << log.text();
  EXPECT_TRUE(log.contains("Filesystem updater -------")) << log.text();

  // What the thread brought plays.
  tesk_audio_object::global_audio_enabled = 1;
  {
    tesk_soundpack pack(config.path().c_str());
    pack.parse_audio_tag("effects/bell");
    EXPECT_EQ(1, playing());
    reset();
  }

  site.publish({{"effects/bell.ogg", bell}, {"gong.ogg", "a newer file"}});
  ASSERT_TRUE(wait_for([&] { return local("gong.ogg") == "a newer file"; })) << log.text();
  EXPECT_EQ(1, updater->stop(5000));
  EXPECT_GE(updater->runs(), 2);
  EXPECT_EQ(TESK_UPDATE_OK, updater->last_result());
}

TEST_F(SoundpackUpdater, HostileManifestLandsNothingOutsideAndTheThreadCarriesOn)
{
  site.files().write_file("escape.ogg", "outside!");
  site.files().write_file("soundpack/custom/rain.ogg", "server copy");
  std::string lines;
  for (const char* name : {"../escape.ogg", "a/../../escape.ogg", "custom/rain.ogg", "download.lck", "bad\x01.ogg"})
    lines += token_for(name) + " 5 " + name + "\n";
  lines += token_for("big") + " 2000000000 big.ogg\n";   // far more than the server has
  site.publish({{"good.ogg", "fine"}}, lines);
  config.write_file("soundpack/custom/rain.ogg", "player's own");
  start();
  ASSERT_TRUE(wait_for([&] { return updater->runs() >= 2; }));
  EXPECT_EQ(1, updater->stop(5000));
  EXPECT_EQ("fine", local("good.ogg"));
  EXPECT_EQ("player's own", local("custom/rain.ogg"));
  EXPECT_FALSE(fs::exists(config.path() + "/escape.ogg"));
  EXPECT_FALSE(fs::exists(fs::path(config.path()).parent_path() / "escape.ogg"));
  EXPECT_FALSE(fs::exists(pack_dir + "/big.ogg"));
}

TEST_F(SoundpackUpdater, WaitsWhileAnotherProcessHoldsTheLock)
{
  site.publish({{"a.ogg", "aaa"}});
  fs::create_directories(pack_dir);
  std::string lock_path = pack_dir + "/download.lck";
  int ready[2];
  ASSERT_EQ(0, pipe(ready));
  pid_t holder = fork();
  if (holder == 0) {
    int fd = tesk_try_get_file_lock(lock_path.c_str());
    char c = fd >= 0 ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(1, read(ready[0], &c, 1));
  ASSERT_EQ('y', c);
  log_capture log;
  start();
  bool refused = wait_for([&] { return updater->runs() >= 1; });
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_TRUE(refused);
  EXPECT_TRUE(log.contains("Soundpack update already in progress, doing nothing.")) << log.text();
  // The holder is gone: a later attempt takes the lock.
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; })) << log.text();
  EXPECT_EQ("aaa", local("a.ogg"));
}

TEST_F(SoundpackUpdater, FolderThatCannotBeMadeIsReportedAndRetried)
{
  config.write_file("soundpack", "a file where the folder should be");
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->runs() >= 2; }));
  EXPECT_EQ(TESK_UPDATE_FOLDER_UNUSABLE, updater->last_result());
  EXPECT_TRUE(log.contains("Unable to create soundpack directory '")) << log.text();
  EXPECT_EQ(0, updater->successes());
}

TEST_F(SoundpackUpdater, StopEndsALongPauseAtOnce)
{
  site.publish({{"a.ogg", "aaa"}});
  timing.success_pause_ms = 6 * 3600 * 1000;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; }));
  EXPECT_EQ(1, updater->stop(2000));
  EXPECT_EQ(1, updater->runs());
}

TEST_F(SoundpackUpdater, UnreachableServerIsAFailureRetriedLater)
{
  site.stop();   // nothing listens on that port any more
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->runs() >= 2; }));
  EXPECT_EQ(0, updater->successes());
  EXPECT_TRUE(log.contains("Soundpack update failed?  Trying again in ten minutes.")) << log.text();
}

// A file the server cannot deliver makes the run incomplete, not a success: it is
// tried again after the short pause, and lands once the server has it.
TEST_F(SoundpackUpdater, FailedDownloadIsRetriedAfterTheShortPause)
{
  timing.success_pause_ms = 600000;
  site.publish({{"bell.ogg", "ding"}}, token_for("gong!") + " 5 gong.ogg\n");
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->runs() >= 2; })) << log.text();
  EXPECT_EQ(0, updater->successes());
  EXPECT_EQ("ding", local("bell.ogg"));
  EXPECT_TRUE(log.contains("Soundpack update incomplete: 1 of 2 files could not be downloaded.")) << log.text();
  EXPECT_FALSE(log.contains("sleeping six hours")) << log.text();

  site.files().write_file("soundpack/gong.ogg", "gong!");
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; })) << log.text();
  EXPECT_EQ("gong!", local("gong.ogg"));
}

// A name the manifest should not have is refused at every run: it neither shortens
// the pause nor counts as a file to update.
TEST_F(SoundpackUpdater, ARefusedNameKeepsTheLongPause)
{
  timing.success_pause_ms = 600000;
  site.publish({{"bell.ogg", "ding"}}, token_for("x") + " 1 ../escape.ogg\n");
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; })) << log.text();
  EXPECT_EQ(1, updater->runs());
  EXPECT_EQ("ding", local("bell.ogg"));
  EXPECT_TRUE(log.contains("1/1 files successfully updated.")) << log.text();
  EXPECT_TRUE(log.contains("1 file names of the remote manifest were refused.")) << log.text();
  EXPECT_FALSE(log.contains("incomplete")) << log.text();
}

// A file that arrived but could not be put in place (here a plain file stands where
// its folder should be) is tried again after the short pause, not in six hours.
TEST_F(SoundpackUpdater, AFileThatCannotBePutInPlaceIsRetriedAfterTheShortPause)
{
  timing.success_pause_ms = 600000;
  site.publish({{"bell.ogg", "ding"}, {"sub/gong.ogg", "gong!"}});
  config.write_file("soundpack/sub", "a file where the folder should be");
  log_capture log;
  start();
  ASSERT_TRUE(wait_for([&] { return updater->runs() >= 2; })) << log.text();
  EXPECT_EQ(0, updater->successes());
  EXPECT_EQ("ding", local("bell.ogg"));
  EXPECT_TRUE(log.contains("Soundpack update incomplete: 1 of 2 files could not be installed.")) << log.text();

  fs::remove(pack_dir + "/sub");
  ASSERT_TRUE(wait_for([&] { return updater->successes() >= 1; })) << log.text();
  EXPECT_EQ("gong!", local("sub/gong.ogg"));
}

}  // namespace
