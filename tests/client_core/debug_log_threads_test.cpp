// The debug log is written from other threads (the sound-pack updater's) while the
// window's thread may change its file ("//debugfilename": close, new name, open).
// Built twice: with the suite's sanitizers and alone under ThreadSanitizer.
#include "support/temp_dir.h"
#include "tesk_client_core/debug_log.h"

#include <gtest/gtest.h>
#include <atomic>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int changes = 300;        // changes of file while the other thread logs
constexpr int writer_threads = 2;

// True when every line of text is a whole line a writer wrote.
bool only_writer_lines(const std::string& text, int* lines)
{
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    int thread = -1, number = -1;
    char end = 0;
    if (sscanf(line.c_str(), "writer %d line %d%c", &thread, &number, &end) != 2)
      return false;
    (*lines)++;
  }
  return text.empty() || text.back() == '\n';
}

}  // namespace

TEST(DebugLogThreads, ChangingTheFileWhileOtherThreadsLog)
{
  temp_dir dir;
  const std::string names[2] = {dir.path() + "/first.txt", dir.path() + "/second.txt"};
  tesk_client_debug_log_level = 1;
  tesk_client_set_debug_logfile_name(names[0].c_str());
  tesk_client_check_debug_logfile_open();
  ASSERT_TRUE(tesk_client_is_debug_logfile_open());

  std::atomic<int> stop{0};
  std::atomic<int> written{0};
  std::thread writers[writer_threads];
  for (int t = 0; t < writer_threads; t++) {
    writers[t] = std::thread([&, t] {
      for (int i = 0; !stop; i++) {
        tesk_log_admitted("writer %d line %d\n", t, i);
        written++;
      }
    });
  }

  int decoy_bytes = 0;
  int wrong_name = 0;
  for (int round = 1; round <= changes; round++) {
    tesk_client_debug_logfile_close();
    // A file opened now takes the lowest free descriptor: the log's, had it been freed.
    std::string decoy = dir.path() + "/decoy.txt";
    int fd = open(decoy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string& next = names[round % 2];
    tesk_client_set_debug_logfile_name(next.c_str());
    tesk_client_check_debug_logfile_open();
    const char* now = tesk_client_get_debug_logfile_name();
    if (!now || next != now || !tesk_client_is_debug_logfile_open())
      wrong_name++;
    std::this_thread::yield();
    close(fd);
    decoy_bytes += (int)dir.read_file("decoy.txt").size();
  }
  stop = 1;
  for (std::thread& writer : writers)
    writer.join();
  tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name(nullptr);

  EXPECT_EQ(0, decoy_bytes) << "log lines went into a descriptor that was closed and reused";
  EXPECT_EQ(0, wrong_name) << "another thread's message overtook a change of file";
  int lines = 0;
  EXPECT_TRUE(only_writer_lines(dir.read_file("first.txt"), &lines));
  EXPECT_TRUE(only_writer_lines(dir.read_file("second.txt"), &lines));
  EXPECT_GT(lines, 0);
  EXPECT_LE(lines, written.load());
}
