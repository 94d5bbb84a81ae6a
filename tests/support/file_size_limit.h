#pragma once
// Makes every write past a number of bytes in any file of this process fail (as
// a full disk would) for the lifetime of the object.

#include <csignal>
#include <sys/resource.h>

class file_size_limit
{
public:
  explicit file_size_limit(rlim_t limit)
  {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~file_size_limit()
  {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

private:
  rlimit saved_;
  void (*old_handler_)(int);
};
