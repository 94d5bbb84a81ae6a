#pragma once
// Sends the debug log to a temporary file at the most verbose level and reads back
// what was written after the capture began. Header-only: only test programs that
// link tesk_client_core include it.

#include "tesk_client_core/debug_log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class log_capture
{
public:
  log_capture()
  {
    static const log_file file;
    const std::string& path = file.path;
    const char* current = tesk_client_is_debug_logfile_open() ? tesk_client_get_debug_logfile_name()
                                                               : nullptr;
    if (!current || path != current) {
      if (tesk_client_is_debug_logfile_open())
        tesk_client_debug_logfile_close();
      tesk_client_set_debug_logfile_name(path.c_str());
    }
    tesk_client_debug_log_level = 3;
    tesk_client_check_debug_logfile_open();
    path_ = path;
    start_ = contents().size();
  }

  // Everything logged since this capture began.
  std::string text() const { return contents().substr(start_); }

  // How often needle occurs in text().
  int count(const std::string& needle) const
  {
    std::string logged = text();
    int found = 0;
    for (size_t at = logged.find(needle); at != std::string::npos;
         at = logged.find(needle, at + needle.size()))
      found++;
    return found;
  }

private:
  // One log file per test program, removed when the program ends.
  struct log_file
  {
    log_file()
    {
      char pattern[] = "/tmp/ruvane-test-log-XXXXXX";
      int fd = mkstemp(pattern);
      if (fd >= 0)
        close(fd);
      path = pattern;
    }
    ~log_file() { unlink(path.c_str()); }
    std::string path;
  };

  std::string contents() const
  {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::string path_;
  size_t start_ = 0;
};
