#include "support/temp_dir.h"
#include "tesk_core/files.h"
#include "tesk_updater/file_updater.h"
#include "tesk_updater/soundpack_update.h"
#include "updater/soundpack_site.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> tree(const std::string& root)
{
  std::set<std::string> names;
  for (const auto& item : fs::recursive_directory_iterator(root))
    names.insert(fs::relative(item.path(), root).string());
  return names;
}

class SoundpackUpdate : public testing::Test
{
protected:
  void SetUp() override
  {
    if (!site.running())
      GTEST_SKIP() << "nginx unavailable: " << site.problem();
    pack = config.path() + "/soundpack";
    hooks.transfer_time_limit_ms = 10000;
  }

  int run()
  {
    return tesk_soundpack_update_run(pack.c_str(), hooks, &report);
  }

  std::string local(const std::string& name) { return config.read_file("soundpack/" + name); }

  soundpack_site site{"# sound pack\n"};
  temp_dir config;
  std::string pack;
  tesk_soundpack_update_hooks hooks;
  tesk_soundpack_update_report report;
};

TEST_F(SoundpackUpdate, FreshThenUnchangedThenChangedThenDeletedLocally)
{
  std::map<std::string, std::string> files = {
    {"weather/rain.ogg", std::string(70000, 'r')}, {"bell.ogg", "ding"}, {"combat/hit hard.ogg", "thwack"}};
  site.publish(files);
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(3, report.updated);
  EXPECT_EQ(1, report.manifest_load_failed);
  for (const auto& [name, contents] : files)
    EXPECT_EQ(contents, local(name)) << name;
  std::string recorded = local("update_manifest.lst");
  EXPECT_NE(std::string::npos, recorded.find(token_for("ding") + "          4 bell.ogg\n"));

  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(0, report.manifest_load_failed);
  EXPECT_EQ(0, report.to_update);

  files["bell.ogg"] = "dong-dong";
  site.publish(files);
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(1, report.updated);
  EXPECT_EQ("dong-dong", local("bell.ogg"));

  fs::remove(pack + "/combat/hit hard.ogg");
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(1, report.updated);
  EXPECT_EQ("thwack", local("combat/hit hard.ogg"));
  EXPECT_FALSE(fs::exists(pack + "/update_manifest.lst.new"));
}

TEST_F(SoundpackUpdate, ExcludedNameIsNeverDownloaded)
{
  site.publish({{"a.ogg", "aaa"}, {"b.ogg", "bbb"}});
  config.write_file("soundpack/update_exclude.lst", "# mine\nb.ogg\n");
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(1, report.updated);
  EXPECT_FALSE(fs::exists(pack + "/b.ogg"));
}

TEST_F(SoundpackUpdate, HostileNamesAreRefusedAndNothingLandsOutside)
{
  // Every hostile name is also served, so only the refusal keeps it out.
  site.files().write_file("escape.ogg", "outside!");
  site.files().write_file("soundpack/custom/rain.ogg", "server copy");
  site.files().write_file("soundpack/update_manifest.lst", "0123456789 1 poisoned\n");
  site.files().write_file("soundpack/tmp/update.tmp", "x");
  site.files().write_file("soundpack/download.lck", "x");
  std::string absolute = config.path() + "/absolute.ogg";
  std::vector<std::string> hostile = {"../escape.ogg", "a/../../escape.ogg", absolute, "custom/rain.ogg",
                                      "CUSTOM/rain.ogg", "update_manifest.lst", "update_manifest.lst.new",
                                      "tmp/update.tmp", "download.lck", "update_exclude.lst", "a//b.ogg",
                                      "bad\x01name.ogg"};
  std::string lines;
  for (const std::string& name : hostile)
    lines += token_for(name) + " 1 " + name + "\n";
  site.publish({{"good.ogg", "fine"}}, lines);
  config.write_file("soundpack/custom/rain.ogg", "player's own");
  std::set<std::string> outside_before = tree(config.path());

  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ((int)hostile.size(), report.refused);
  EXPECT_EQ(0, report.other_errors);
  EXPECT_EQ(0, report.download_failures);
  EXPECT_EQ(1, report.to_update) << "a refused name is not a file to update";
  EXPECT_EQ(1, report.updated);
  EXPECT_EQ("fine", local("good.ogg"));
  EXPECT_EQ("player's own", local("custom/rain.ogg"));
  EXPECT_EQ(std::string::npos, local("update_manifest.lst").find("poisoned"));
  std::set<std::string> after = tree(config.path());
  std::set<std::string> expected = outside_before;
  for (const char* added : {"soundpack/good.ogg", "soundpack/update_manifest.lst", "soundpack/download.lck",
                            "soundpack/tmp"})
    expected.insert(added);
  EXPECT_EQ(expected, after);
  EXPECT_FALSE(fs::exists(site.files().path() + "/../escape.ogg"));
}

TEST_F(SoundpackUpdate, SizeDifferentFromTheManifestIsNotInstalled)
{
  site.publish({{"ok.ogg", "okay"}}, token_for("short") + " 10 short.ogg\n");
  site.files().write_file("soundpack/short.ogg", "short");
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(1, report.download_failures);
  EXPECT_FALSE(fs::exists(pack + "/short.ogg"));
  EXPECT_EQ(std::string::npos, local("update_manifest.lst").find("short.ogg"));
}

TEST_F(SoundpackUpdate, MalformedRemoteManifestDownloadsNothing)
{
  site.publish({{"a.ogg", "aaa"}}, "this line is broken\n");
  EXPECT_EQ(TESK_UPDATE_NO_REMOTE_MANIFEST, run());
  EXPECT_FALSE(fs::exists(pack + "/a.ogg"));
}

TEST_F(SoundpackUpdate, MissingFileOnServerCountsAsAFailedDownload)
{
  site.publish({{"a.ogg", "aaa"}}, token_for("gone") + " 4 gone.ogg\n");
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(1, report.updated);
  EXPECT_EQ(1, report.download_failures);
  EXPECT_FALSE(fs::exists(pack + "/gone.ogg"));
}

TEST_F(SoundpackUpdate, ManifestThatCannotBeSavedIsAnErrorNotAnExit)
{
  site.publish({{"a.ogg", "aaa"}});
  fs::create_directories(pack + "/update_manifest.lst/blocker");
  EXPECT_EQ(TESK_UPDATE_MANIFEST_NOT_SAVED, run());
}

TEST_F(SoundpackUpdate, SecondProcessFindsTheLockHeld)
{
  site.publish({{"a.ogg", "aaa"}});
  fs::create_directories(pack);
  int ready[2];
  ASSERT_EQ(0, pipe(ready));
  pid_t holder = fork();
  if (holder == 0) {
    int fd = tesk_try_get_file_lock((pack + "/download.lck").c_str());
    char byte = fd >= 0 ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1)
      _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(1, read(ready[0], &byte, 1));
  EXPECT_EQ(1, byte);
  EXPECT_EQ(TESK_UPDATE_LOCKED, run());
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(TESK_UPDATE_OK, run());
}

TEST(FileUpdater, SetupProblemsReturnTheirCodes)
{
  temp_dir dir;
  tesk_file_updater updater;
  EXPECT_EQ(TESK_UPDATE_NO_MANIFEST_PATH, updater.update("127.0.0.1", "/r", "m.gz"));
  updater.use_local_manifest((dir.path() + "/m.lst").c_str());
  EXPECT_EQ(TESK_UPDATE_NO_TEMP_FILE, updater.update("127.0.0.1", "/r", "m.gz"));
  ASSERT_EQ(1, updater.set_download_tmp_filename((dir.path() + "/tmp/u.tmp").c_str()));
  EXPECT_EQ(TESK_UPDATE_NO_TARGET, updater.update("127.0.0.1", "/r", "m.gz"));
  EXPECT_EQ(0, updater.set_download_target_directory("/proc/self/nope"));
}

TEST(FileUpdater, DecisionFollowsHashAndSize)
{
  temp_dir dir;
  dir.write_file("t/a", "x");
  dir.write_file("m.lst", "0123456789abcdef 5 a\n");
  tesk_file_updater updater;
  ASSERT_EQ(1, updater.set_download_target_directory((dir.path() + "/t").c_str()));
  ASSERT_EQ(1, updater.use_local_manifest((dir.path() + "/m.lst").c_str()));
  mzu_file_manifest_entry same("a", "0123456789abcdef", 5);
  mzu_file_manifest_entry other_size("a", "0123456789abcdef", 6);
  mzu_file_manifest_entry other_hash("a", "0123456789abcdee", 5);
  mzu_file_manifest_entry missing("b", "0123456789abcdef", 5);
  EXPECT_EQ(0, updater.should_update(&same));
  EXPECT_EQ(1, updater.should_update(&other_size));
  EXPECT_EQ(1, updater.should_update(&other_hash));
  EXPECT_EQ(1, updater.should_update(&missing));
  updater.set_should_update_callback([](const char* name) -> int { return name[0] != 'b'; });
  EXPECT_EQ(0, updater.should_update(&missing));
}

}  // namespace
