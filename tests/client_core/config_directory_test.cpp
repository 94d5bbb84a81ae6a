#include "support/temp_dir.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_core/buffer.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A user other than root and the tester ("nobody" on Debian).
constexpr uid_t other_user = 65534;

}  // namespace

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
  std::string folder() const { return dir.path() + "/.config/Gloamreach"; }
  temp_dir dir;
};

TEST_F(ConfigDirectory, UsesThePerUserFolderFirst)
{
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(folder(), tesk_client_get_config_directory_path());
  EXPECT_TRUE(fs::is_directory(folder()));
  EXPECT_EQ(fs::perms::owner_all, fs::status(folder()).permissions());
  EXPECT_STREQ("", tesk_client_config_directory_refusal());
  Buffer path;
  ASSERT_EQ(1, tesk_client_config_file_path("gloamreach.cfg", path));
  EXPECT_EQ(folder() + "/gloamreach.cfg", path.text());
}

TEST_F(ConfigDirectory, HonoursXdgConfigHome)
{
  setenv("XDG_CONFIG_HOME", (dir.path() + "/xdg").c_str(), 1);
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(dir.path() + "/xdg/Gloamreach", tesk_client_get_config_directory_path());
}

// What is checked is what is used: a parent reached through a link is named by its real path.
TEST_F(ConfigDirectory, ALinkedParentIsUsedByItsRealPath)
{
  fs::create_directories(dir.path() + "/dotfiles/config");
  fs::create_directory_symlink(dir.path() + "/dotfiles/config", dir.path() + "/.config");
  ASSERT_EQ(1, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(dir.path() + "/dotfiles/config/Gloamreach", tesk_client_get_config_directory_path());
}

// There is no other place to fall back to: not the working directory, not /tmp,
// where another user could have made the folder first.
TEST_F(ConfigDirectory, AnUnusableFolderHasNoFallback)
{
  std::string base = "RuvaneNoFallback" + std::to_string(getpid());
  dir.write_file(".config", "a file where the folder should be");
  EXPECT_EQ(0, tesk_client_set_up_config_directory(base.c_str()));
  EXPECT_EQ(nullptr, tesk_client_get_config_directory_path());
  EXPECT_NE(std::string::npos, std::string(tesk_client_config_directory_refusal()).find("/.config"));
  EXPECT_FALSE(fs::exists(dir.path() + "/." + base));
  EXPECT_FALSE(fs::exists(dir.path() + "/" + base));
  EXPECT_FALSE(fs::exists("/tmp/" + base));
  Buffer path;
  EXPECT_EQ(0, tesk_client_config_file_path("gloamreach.cfg", path));
  EXPECT_EQ(0, path.length());
}

TEST_F(ConfigDirectory, UnsetHomeFindsNoFolderEvenWithXdgSet)
{
  setenv("XDG_CONFIG_HOME", (dir.path() + "/xdg").c_str(), 1);
  unsetenv("HOME");
  EXPECT_EQ(0, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_NE(std::string::npos, std::string(tesk_client_config_directory_refusal()).find("HOME"));
  EXPECT_EQ(0, tesk_client_set_up_config_directory(nullptr));
  EXPECT_FALSE(fs::exists(dir.path() + "/xdg"));
}

// A folder someone else can change is not used, whoever made it: its settings, sound
// pack and certificate pins would be theirs to plant.
struct refused_row
{
  const char* name;
  const char* reason;   // what the refusal says
  const char* folder;   // made in the home folder: the configuration folder or its parent
  mode_t mode;
  uid_t owner;          // the tester unless other_user
  bool link;            // the folder is a link to a private folder elsewhere
};

void PrintTo(const refused_row& row, std::ostream* out)
{
  *out << row.name;
}

class RefusedConfigDirectory : public ConfigDirectory, public testing::WithParamInterface<refused_row>
{
protected:
  void prepare(const refused_row& row)
  {
    std::string made = dir.path() + "/" + row.folder;
    if (row.link) {
      fs::create_directories(dir.path() + "/elsewhere");
      chmod((dir.path() + "/elsewhere").c_str(), row.mode);
      fs::create_directories(fs::path(made).parent_path());
      fs::create_directory_symlink(dir.path() + "/elsewhere", made);
      return;
    }
    fs::create_directories(made);
    if (row.owner == other_user) {
      ASSERT_EQ(0, chown(made.c_str(), other_user, other_user));
    }
    chmod(made.c_str(), row.mode);
  }
};

TEST_P(RefusedConfigDirectory, IsNotUsedAndNothingIsWrittenInIt)
{
  const refused_row& row = GetParam();
  if (row.owner == other_user && geteuid() != 0)
    GTEST_SKIP() << "giving a folder to another user takes root (the suite runs as root in CI)";
  prepare(row);
  EXPECT_EQ(0, tesk_client_set_up_config_directory("Gloamreach"));
  EXPECT_EQ(nullptr, tesk_client_get_config_directory_path());
  std::string refusal = tesk_client_config_directory_refusal();
  EXPECT_NE(std::string::npos, refusal.find(row.reason)) << refusal;
  if (fs::is_directory(folder())) {
    EXPECT_TRUE(fs::is_empty(folder()));
  }
}

const refused_row refused_rows[] = {
    {"OwnedByAnotherUser", "belongs to another user", ".config/Gloamreach", 0700, other_user, false},
    {"GroupWritable", "can be changed by its group", ".config/Gloamreach", 0770, 0, false},
    {"WorldWritable", "can be changed by other users", ".config/Gloamreach", 01777, 0, false},
    {"SymbolicLink", "is a symbolic link", ".config/Gloamreach", 0700, 0, true},
    {"ParentOwnedByAnotherUser", "belongs to another user", ".config", 0755, other_user, false},
    {"ParentWorldWritable", "can be changed by other users", ".config", 0777, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, RefusedConfigDirectory, testing::ValuesIn(refused_rows),
                         [](const testing::TestParamInfo<refused_row>& info) { return std::string(info.param.name); });

// Folders no other user can change are fine: a sticky shared parent (as /tmp is)
// lets no one rename what is not theirs, and a parent writable by its group is what
// systems that give each user a group of their own make.
TEST_F(ConfigDirectory, StickyOrGroupWritableParentsAreAccepted)
{
  for (mode_t mode : {(mode_t)01777, (mode_t)0775}) {
    SCOPED_TRACE(mode);
    tesk_client_forget_config_directory();
    fs::create_directories(dir.path() + "/.config");
    chmod((dir.path() + "/.config").c_str(), mode);
    EXPECT_EQ(1, tesk_client_set_up_config_directory("Gloamreach")) << tesk_client_config_directory_refusal();
  }
}
