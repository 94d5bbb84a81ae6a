#include "support/temp_dir.h"
#include "tesk_core/buffer.h"
#include "tesk_core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

static bool is_directory(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TEST(RecursiveMkdir, CreatesOnlyComponentsBeforeSeparators)
{
  temp_dir dir;
  EXPECT_EQ(1, tesk_recursive_mkdir((dir.path() + "/a/b/c").c_str(), 0700, nullptr));
  EXPECT_TRUE(is_directory(dir.path() + "/a/b"));
  EXPECT_FALSE(is_directory(dir.path() + "/a/b/c"));
  EXPECT_EQ(1, tesk_recursive_mkdir((dir.path() + "/a//b/c/").c_str(), 0700, nullptr));
  EXPECT_TRUE(is_directory(dir.path() + "/a/b/c"));
}

TEST(RecursiveMkdir, ReportsTheFailingPrefix)
{
  temp_dir dir;
  dir.write_file("plain", "x");
  Buffer errors;
  EXPECT_EQ(0, tesk_recursive_mkdir((dir.path() + "/plain/sub/").c_str(), 0700, &errors));
  EXPECT_EQ(dir.path() + "/plain", errors.text());
}

TEST(WriteableDirectory, ProbeFileIsRemoved)
{
  temp_dir dir;
  std::string target = dir.path() + "/cfg";
  EXPECT_EQ(1, tesk_create_and_check_writeable_directory(target.c_str(), 0755, nullptr));
  EXPECT_TRUE(is_directory(target));
  EXPECT_FALSE(tesk_filename_is_regular_file((target + "/" + tesk_writeable_probe_name).c_str()));
}

TEST(WriteableDirectory, UnwritablePathLeavesItInErrors)
{
  Buffer errors;
  EXPECT_EQ(0, tesk_create_and_check_writeable_directory("/proc/self/ruvane", 0700, &errors));
  EXPECT_NE(0, errors.length());
}

TEST(FileLock, SecondLockOnSameFileFailsAtOnce)
{
  temp_dir dir;
  std::string path = dir.path() + "/lock";
  int fd = tesk_try_get_file_lock(path.c_str());
  ASSERT_GE(fd, 0);
  // lockf locks belong to the process: a second process must be refused.
  pid_t child = fork();
  if (child == 0)
    _exit(tesk_try_get_file_lock(path.c_str()) == -1 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  EXPECT_EQ(1, tesk_release_file_lock(fd));
  EXPECT_EQ(0, tesk_release_file_lock(-1));
}

TEST(FgetLine, SplitsOnEveryTerminatorAndBoundsTheLine)
{
  temp_dir dir;
  dir.write_file("lines", std::string("one\ntwo\rthree-is-long\n", 22));
  FILE* file = fopen((dir.path() + "/lines").c_str(), "r");
  ASSERT_NE(nullptr, file);
  char line[6];
  EXPECT_EQ(4, fget_line(file, line, sizeof line));
  EXPECT_STREQ("one", line);
  EXPECT_EQ(4, fget_line(file, line, sizeof line));
  EXPECT_STREQ("two", line);
  EXPECT_EQ(6, fget_line(file, line, sizeof line));
  EXPECT_STREQ("three", line);
  EXPECT_EQ(0, fget_line(file, line, sizeof line));
  fclose(file);
}
