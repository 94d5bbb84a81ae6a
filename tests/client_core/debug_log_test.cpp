#include "support/temp_dir.h"
#include "tesk_client_core/debug_log.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class DebugLog : public testing::Test
{
protected:
  void TearDown() override
  {
    if (tesk_client_is_debug_logfile_open())
      tesk_client_debug_logfile_close();
    tesk_client_set_debug_logfile_name(nullptr);
  }
  temp_dir dir;
};

TEST_F(DebugLog, WritesExactlyWhatWasFormattedToA0600File)
{
  std::string path = dir.path() + "/log.txt";
  tesk_client_set_debug_logfile_name(path.c_str());
  tesk_client_debug_log_level = 1;
  tesk_client_debug_log_function("value %d and %s\n", 42, "text");
  EXPECT_EQ("value 42 and text\n", dir.read_file("log.txt"));
  struct stat info;
  ASSERT_EQ(0, stat(path.c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
}

TEST_F(DebugLog, UnopenableFileDropsMessagesUntilANewNameIsSet)
{
  tesk_client_set_debug_logfile_name((dir.path() + "/missing/log.txt").c_str());
  tesk_client_debug_log_function("lost\n");
  EXPECT_EQ(1, tesk_client_get_debug_logfile_open_failed());
  EXPECT_FALSE(tesk_client_is_debug_logfile_open());

  tesk_client_set_debug_logfile_name((dir.path() + "/log.txt").c_str());
  EXPECT_EQ(0, tesk_client_get_debug_logfile_open_failed());
  tesk_client_debug_log_function("kept\n");
  EXPECT_EQ("kept\n", dir.read_file("log.txt"));
}

TEST_F(DebugLog, NeverFollowsASymbolicLink)
{
  dir.write_file("target.txt", "");
  std::string link = dir.path() + "/log.txt";
  ASSERT_EQ(0, symlink((dir.path() + "/target.txt").c_str(), link.c_str()));
  tesk_client_set_debug_logfile_name(link.c_str());
  tesk_client_debug_log_function("secret\n");
  EXPECT_EQ(1, tesk_client_get_debug_logfile_open_failed());
  EXPECT_EQ("", dir.read_file("target.txt"));
}

TEST_F(DebugLog, NameCannotChangeWhileOpen)
{
  tesk_client_set_debug_logfile_name((dir.path() + "/first.txt").c_str());
  tesk_client_debug_log_function("one\n");
  tesk_client_set_debug_logfile_name((dir.path() + "/second.txt").c_str());
  tesk_client_debug_log_function("two\n");
  EXPECT_EQ(std::string("one\nError in tesk_client_set_debug_logfile_name(), logfile already open.\ntwo\n"),
            dir.read_file("first.txt"));
}

// When every write fails, each failure report fails too: the chain of nested
// reports must end at the limiter, and logging must work again afterwards.
TEST_F(DebugLog, FailingWritesEndInTheRecursionLimiterAndRecover)
{
  std::string path = dir.path() + "/log.txt";
  pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    tesk_client_set_debug_logfile_name(path.c_str());
    tesk_client_debug_log_level = 1;
    struct rlimit limit = {0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    tesk_client_debug_log_function("this write fails\n");
    tesk_client_debug_log_function("and so does this one\n");
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    tesk_client_debug_log_function("recovered\n");
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "logging crashed (unbounded recursion?)";
  EXPECT_EQ(0, WEXITSTATUS(status));
  EXPECT_EQ("recovered\n", dir.read_file("log.txt"));
}

TEST(LogEscape, ControlBytesCannotForgeLines)
{
  struct row { const char* input; const char* escaped; } rows[] = {
    {"plain", "plain"},
    {"tag\nWarning: forged", "tag\\x0aWarning: forged"},
    {"back\\slash", "back\\\\slash"},
    {"\x1b[31mred", "\\x1b[31mred"},
    {"", ""},
  };
  for (const row& r : rows) {
    char out[64];
    EXPECT_STREQ(r.escaped, tesk_log_escape(r.input, out, sizeof out)) << r.input;
  }
  char small[6];
  EXPECT_STREQ("ab", tesk_log_escape("ab\ncd", small, sizeof small));
}

// The log file is capped: at the limit it moves to ".1" once, so the log never takes
// more than twice the limit, and the newest messages are always in the file itself.
TEST_F(DebugLog, FileIsRotatedOnceAtItsSizeLimit)
{
  const long long limit = 64 * 1024;
  tesk_client_set_debug_logfile_size_limit(limit);
  std::string path = dir.path() + "/log.txt";
  tesk_client_set_debug_logfile_name(path.c_str());
  tesk_client_debug_log_level = 1;
  std::string line(1000, 'x');
  // Written past the repeat limit, as distinct messages would be.
  for (int i = 0; i < 1000; i++)
    tesk_log_admitted("%s line %d\n", line.c_str(), i);
  tesk_client_set_debug_logfile_size_limit(tesk_debug_log_size_limit);
  struct stat current, rotated;
  ASSERT_EQ(0, stat(path.c_str(), &current));
  ASSERT_EQ(0, stat((path + ".1").c_str(), &rotated));
  EXPECT_LE(current.st_size, limit);
  EXPECT_LE(rotated.st_size, limit);
  EXPECT_GT(rotated.st_size, limit / 2);
  EXPECT_NE(0, access((path + ".2").c_str(), F_OK));
  EXPECT_EQ(0600u, current.st_mode & 0777);
  std::string text = dir.read_file("log.txt");
  EXPECT_NE(std::string::npos, text.find(line + " line 999\n"));
}

// A flood of one warning is written a few times and then counted, not written a
// million times.
TEST_F(DebugLog, RepeatedWarningIsLimited)
{
  std::string path = dir.path() + "/log.txt";
  tesk_client_set_debug_logfile_name(path.c_str());
  tesk_client_debug_log_level = 2;
  for (int i = 0; i < 100000; i++)
    tesk_log(TESK_LOG_DEBUG, "Warning in a_test(), the same thing again %d.\n", i);
  tesk_log(TESK_LOG_DEBUG, "Another message.\n");
  std::string text = dir.read_file("log.txt");
  EXPECT_LT(text.size(), 4000u);
  EXPECT_NE(std::string::npos, text.find("the same thing again 0.\n"));
  EXPECT_NE(std::string::npos, text.find("Another message.\n"));
  tesk_client_debug_log_level = 1;
}
