#include "support/temp_dir.h"
#include "tesk_client_core/config_directory.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// Each test runs in its own process (one test per ctest case), so changing the
// environment and the working directory here affects no other test.
class ConfigDirectory : public testing::Test
{
protected:
  void SetUp() override
  {
    tesk_client_forget_config_directory();
    setenv("HOME", dir.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(0, chdir(dir.path().c_str()));
  }
  void TearDown() override { tesk_client_forget_config_directory(); }
  temp_dir dir;
};

TEST_F(ConfigDirectory, UsesThePerUserFolderFirst)
{
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(dir.path() + "/.config/Gloamreach", tesk_client_get_config_directory_path());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/.config/Gloamreach"));
}

TEST_F(ConfigDirectory, HonoursXdgConfigHome)
{
  setenv("XDG_CONFIG_HOME", (dir.path() + "/xdg").c_str(), 1);
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(dir.path() + "/xdg/Gloamreach", tesk_client_get_config_directory_path());
}

TEST_F(ConfigDirectory, FallsBackToHiddenFolderInWorkingDirectory)
{
  dir.write_file(".config", "a file where the folder should be");
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_STREQ(".Gloamreach", tesk_client_get_config_directory_path());
}

TEST_F(ConfigDirectory, ThenToTmp)
{
  dir.write_file(".config", "x");
  dir.write_file(".RuvaneFallbackTest", "x");
  ASSERT_EQ(1, tesk_client_set_up_config_directory("RuvaneFallbackTest"));
  EXPECT_STREQ("/tmp/RuvaneFallbackTest", tesk_client_get_config_directory_path());
  std::filesystem::remove_all("/tmp/RuvaneFallbackTest");
}

TEST_F(ConfigDirectory, ThenToThePlainNameAndFinallyGivesUp)
{
  std::string base = "RuvaneLastChance" + std::to_string(getpid());
  std::string in_tmp = "/tmp/" + base;
  dir.write_file(".config", "x");
  dir.write_file("." + base, "x");
  { FILE* blocker = fopen(in_tmp.c_str(), "w"); ASSERT_NE(nullptr, blocker); fclose(blocker); }
  EXPECT_EQ(1, tesk_client_set_up_config_directory(base.c_str()));
  EXPECT_EQ(base, tesk_client_get_config_directory_path());

  tesk_client_forget_config_directory();
  std::filesystem::remove_all(dir.path() + "/" + base);
  dir.write_file(base, "x");
  EXPECT_EQ(0, tesk_client_set_up_config_directory(base.c_str()));
  EXPECT_EQ(nullptr, tesk_client_get_config_directory_path());
  std::filesystem::remove(in_tmp);
}

TEST_F(ConfigDirectory, UnsetHomeFailsEvenWithXdgSet)
{
  setenv("XDG_CONFIG_HOME", (dir.path() + "/xdg").c_str(), 1);
  unsetenv("HOME");
  EXPECT_EQ(0, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(0, tesk_client_set_up_config_directory(nullptr));
}
