#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "tesk_core/atomic_file.h"
#include "tesk_core/file_backup.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<std::string> entries(const std::string& dir)
{
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (!d)
    return names;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..")
      names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

int write_all(tesk_atomic_file& file, const std::string& text)
{
  return fwrite(text.data(), 1, text.size(), file.file()) == text.size();
}

}  // namespace

TEST(AtomicFile, CommitReplacesTheTargetAndLeavesNoTemporaryFile)
{
  temp_dir dir;
  std::string target = dir.path() + "/settings.cfg";
  dir.write_file("settings.cfg", "old contents");
  tesk_atomic_file file;
  ASSERT_EQ(1, file.open(target.c_str()));
  ASSERT_TRUE(write_all(file, "new contents"));
  EXPECT_EQ("old contents", dir.read_file("settings.cfg"));   // nothing visible before commit
  EXPECT_EQ(1, file.commit());
  EXPECT_EQ("new contents", dir.read_file("settings.cfg"));
  EXPECT_EQ(std::vector<std::string>{"settings.cfg"}, entries(dir.path()));
}

TEST(AtomicFile, AbandonAndDestructionLeaveTheTargetAlone)
{
  temp_dir dir;
  std::string target = dir.path() + "/settings.cfg";
  dir.write_file("settings.cfg", "old");
  {
    tesk_atomic_file file;
    ASSERT_EQ(1, file.open(target.c_str()));
    write_all(file, "half");
  }
  EXPECT_EQ("old", dir.read_file("settings.cfg"));
  EXPECT_EQ(std::vector<std::string>{"settings.cfg"}, entries(dir.path()));
}

TEST(AtomicFile, WriteFailingAtAnyByteKeepsTheOldFileWhole)
{
  temp_dir dir;
  std::string target = dir.path() + "/settings.cfg";
  std::string old_text = "the old settings, which must survive\n";
  std::string new_text;
  for (int i = 0; i < 300; i++)
    new_text += (char)('a' + i % 26);
  dir.write_file("settings.cfg", old_text);
  for (size_t limit = 0; limit < new_text.size(); limit++) {
    SCOPED_TRACE(limit);
    tesk_atomic_file file;
    ASSERT_EQ(1, file.open(target.c_str()));
    int committed;
    {
      file_size_limit full(limit);
      // Small unbuffered writes so the failure can strike at any single write.
      setvbuf(file.file(), nullptr, _IONBF, 0);
      for (char c : new_text)
        fputc(c, file.file());
      committed = file.commit();
    }
    EXPECT_EQ(0, committed);
    EXPECT_EQ(old_text, dir.read_file("settings.cfg"));
    EXPECT_EQ(std::vector<std::string>{"settings.cfg"}, entries(dir.path()));
  }
  tesk_atomic_file file;
  ASSERT_EQ(1, file.open(target.c_str()));
  ASSERT_TRUE(write_all(file, new_text));
  EXPECT_EQ(1, file.commit());
  EXPECT_EQ(new_text, dir.read_file("settings.cfg"));
}

TEST(AtomicFile, FailureAtCloseIsReported)
{
  temp_dir dir;
  std::string target = dir.path() + "/settings.cfg";
  dir.write_file("settings.cfg", "old");
  tesk_atomic_file file;
  ASSERT_EQ(1, file.open(target.c_str()));
  int committed;
  {
    // Fully buffered: every byte reaches the disk only at the flush before closing.
    file_size_limit full(10);
    ASSERT_TRUE(write_all(file, std::string(100, 'x')));
    committed = file.commit();
  }
  EXPECT_EQ(0, committed);
  EXPECT_EQ("old", dir.read_file("settings.cfg"));
}

TEST(AtomicFile, DirectoryInPlaceOfTheTargetFailsCleanly)
{
  temp_dir dir;
  std::string target = dir.path() + "/settings.cfg";
  ASSERT_EQ(0, mkdir(target.c_str(), 0700));
  dir.write_file("settings.cfg/inside", "kept");
  tesk_atomic_file file;
  ASSERT_EQ(1, file.open(target.c_str()));
  ASSERT_TRUE(write_all(file, "new"));
  EXPECT_EQ(0, file.commit());
  EXPECT_EQ("kept", dir.read_file("settings.cfg/inside"));
  EXPECT_EQ(std::vector<std::string>{"settings.cfg"}, entries(dir.path()));
}

TEST(AtomicFile, MissingFolderOrEmptyPathCannotOpen)
{
  temp_dir dir;
  tesk_atomic_file file;
  EXPECT_EQ(0, file.open((dir.path() + "/no/such/file").c_str()));
  EXPECT_EQ(0, file.open(""));
  EXPECT_EQ(0, file.open(nullptr));
  EXPECT_EQ(0, file.commit());
}

TEST(UnreadableBackup, KeepsEveryEarlierBackup)
{
  temp_dir dir;
  std::string path = dir.path() + "/s.cfg";
  dir.write_file("s.cfg", "first");
  Buffer backup;
  ASSERT_EQ(1, tesk_keep_unreadable_file(path.c_str(), &backup));
  EXPECT_EQ(path + ".bad", backup.text());
  dir.write_file("s.cfg", "second");
  ASSERT_EQ(1, tesk_keep_unreadable_file(path.c_str(), nullptr));
  EXPECT_EQ("first", dir.read_file("s.cfg.bad"));
  EXPECT_EQ("second", dir.read_file("s.cfg.bad2"));
  EXPECT_EQ((std::vector<std::string>{"s.cfg.bad", "s.cfg.bad2"}), entries(dir.path()));
  EXPECT_EQ(0, tesk_keep_unreadable_file(path.c_str(), nullptr));
}
