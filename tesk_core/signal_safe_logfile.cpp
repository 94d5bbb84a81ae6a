#include "tesk_core/signal_safe_logfile.h"

#include "tesk_core/notify.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int open_flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
constexpr const char rotated_suffix[] = ".1";

}  // namespace

int tesk_signal_safe_logfile::open(const char* path)
{
  close();
  if (!path || strlen(path) + sizeof rotated_suffix > sizeof path_)
    return 0;
  fd_ = ::open(path, open_flags, 0600);
  if (fd_ < 0)
    return 0;
  strcpy(path_, path);
  struct stat info;
  size_ = fstat(fd_, &info) == 0 ? (long long)info.st_size : 0;
  return 1;
}

int tesk_signal_safe_logfile::use_stdout_fd()
{
  close();
  fd_ = ::dup(1);
  return fd_ >= 0;
}

void tesk_signal_safe_logfile::rotate()
{
  int expected = 0;
  if (!rotating_.compare_exchange_strong(expected, 1))
    return;
  char rotated[path_capacity + sizeof rotated_suffix];
  strcpy(rotated, path_);
  strcat(rotated, rotated_suffix);
  // dup2 swaps the file behind the descriptor in one step, so a write from another
  // thread lands in the old file or the new one, never in a closed descriptor.
  int fresh = ::rename(path_, rotated) == 0 ? ::open(path_, open_flags | O_TRUNC, 0600) : -1;
  if (fresh >= 0) {
    ::dup2(fresh, fd_);
    ::close(fresh);
  } else {
    // The folder refuses the rotation: start the file over rather than let it grow.
    ::ftruncate(fd_, 0);
  }
  size_ = 0;
  rotating_ = 0;
}

void tesk_signal_safe_logfile::close()
{
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  path_[0] = 0;
  size_ = 0;
}

int tesk_signal_safe_logfile::write(const char* text)
{
  if (depth_ > max_nesting)
    return 0;
  if (depth_ == max_nesting) {
    depth_++;
    library_code_notify("Error in tesk_signal_safe_logfile::write(), recursion limiter triggered.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
    depth_--;
    return 0;
  }
  if (!text)
    text = "(null)";
  size_t length = strlen(text);
  // The depth stays raised while a failure is reported: the report comes back
  // through this function, and the limiter above bounds that chain.
  depth_++;
  if (size_limit_ > 0 && path_[0]) {
    long long before = size_.fetch_add((long long)length);
    if (before > 0 && before + (long long)length > size_limit_) {
      rotate();
      size_ += (long long)length;
    }
  }
  ssize_t written = fd_ >= 0 ? ::write(fd_, text, length) : -1;
  int ok = written >= 0 && (size_t)written == length;
  if (!ok && !write_failed_)
    library_code_notify("Error in tesk_signal_safe_logfile::write(), write failed.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  write_failed_ = !ok;
  depth_--;
  return ok;
}
