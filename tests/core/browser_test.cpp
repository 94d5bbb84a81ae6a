// Opening an address starts the desktop's handler and never leaves it behind as a
// zombie: a thread of its own waits for it.
#include "tesk_core/browser.h"

#include "support/poll_until.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Children of this process that have ended and not been waited for.
int zombie_children()
{
  int zombies = 0;
  DIR* proc = opendir("/proc");
  if (!proc)
    return -1;
  while (dirent* entry = readdir(proc)) {
    std::ifstream stat_file(std::string("/proc/") + entry->d_name + "/stat");
    std::string line;
    if (!std::getline(stat_file, line))
      continue;
    // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
    const size_t close = line.rfind(')');
    if (close == std::string::npos || close + 4 > line.size())
      continue;
    const char state = line[close + 2];
    const int parent = atoi(line.c_str() + close + 4);
    if (parent == getpid() && state == 'Z')
      zombies++;
  }
  closedir(proc);
  return zombies;
}

TEST(Browser, TheHandlerIsReapedWhenItEnds)
{
  temp_dir dir;
  dir.write_file("bin/xdg-open", "#!/bin/sh\ntouch " + dir.path() + "/ran\n");
  chmod((dir.path() + "/bin/xdg-open").c_str(), 0755);
  const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir.path() + "/bin:" + old_path).c_str(), 1);
  const int opened = tesk_http_fork("http://127.0.0.1/");
  setenv("PATH", old_path.c_str(), 1);
  ASSERT_EQ(opened, 1);
  EXPECT_TRUE(poll_until([] {}, [&] { return access((dir.path() + "/ran").c_str(), F_OK) == 0; },
                         5000, 10))
    << "the handler never ran";
  EXPECT_TRUE(poll_until([] {}, [] { return zombie_children() == 0; }, 5000, 10)) << "the handler was never waited for";
}

TEST(Browser, NothingToOpenIsRefused)
{
  EXPECT_EQ(tesk_http_fork(nullptr), 0);
  EXPECT_EQ(tesk_http_fork(""), 0);
}

}  // namespace
