#include "tesk_core/signal_safe_logfile.h"

#include "tesk_core/notify.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int open_flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
constexpr const char rotated_suffix[] = ".1";

// Per thread: nesting is a property of one call chain, and writers on other threads
// must neither trip nor reset this one's limiter.
thread_local int depth = 0;

}  // namespace

tesk_signal_safe_logfile::~tesk_signal_safe_logfile()
{
  if (fd_ >= 0)
    ::close(fd_);
}

int tesk_signal_safe_logfile::nesting_depth()
{
  return depth;
}

int tesk_signal_safe_logfile::publish(int fresh, const char* path)
{
  std::lock_guard<std::mutex> lock(path_mutex_);
  int fd = fd_.load();
  if (fd < 0) {
    fd_ = fresh;
  } else {
    int moved = ::dup2(fresh, fd) >= 0;
    ::close(fresh);
    if (!moved)
      return 0;
  }
  strcpy(path_, path);
  struct stat info;
  size_ = path[0] && fstat(fd_, &info) == 0 ? (long long)info.st_size : 0;
  open_ = 1;
  return 1;
}

int tesk_signal_safe_logfile::open(const char* path)
{
  if (!path || !path[0] || strlen(path) + sizeof rotated_suffix > sizeof path_)
    return 0;
  int fresh = ::open(path, open_flags, 0600);
  return fresh >= 0 && publish(fresh, path);
}

int tesk_signal_safe_logfile::use_stdout_fd()
{
  int fresh = fcntl(1, F_DUPFD_CLOEXEC, 0);
  return fresh >= 0 && publish(fresh, "");
}

void tesk_signal_safe_logfile::close()
{
  std::lock_guard<std::mutex> lock(path_mutex_);
  open_ = 0;
  path_[0] = 0;
  size_ = 0;
}

void tesk_signal_safe_logfile::rotate()
{
  // A writer never waits: while another thread rotates or the file is being changed,
  // a later write tries again.
  std::unique_lock<std::mutex> lock(path_mutex_, std::try_to_lock);
  if (!lock.owns_lock())
    return;
  size_ = 0;
  if (!path_[0])
    return;
  char rotated[path_capacity + sizeof rotated_suffix];
  strcpy(rotated, path_);
  strcat(rotated, rotated_suffix);
  // rename replaces a link planted at "<path>.1" rather than following it; the fresh
  // file is created exclusively, so nothing planted at the path in between is used.
  int fresh = ::rename(path_, rotated) == 0 ? ::open(path_, open_flags | O_EXCL, 0600) : -1;
  int restarted = 0;
  if (fresh >= 0) {
    restarted = ::dup2(fresh, fd_) >= 0;
    ::close(fresh);
  }
  // The folder refuses the rotation: start the file over rather than let it grow.
  if (!restarted)
    restarted = ::ftruncate(fd_, 0) == 0;
  int error = errno;
  lock.unlock();
  if (!restarted) {
    char text[128];
    snprintf(text, sizeof text,
             "Error in tesk_signal_safe_logfile::rotate(), the log can be neither rotated nor "
             "started over (errno %d).",
             error);
    library_code_notify(text, TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  }
}

int tesk_signal_safe_logfile::write(const char* text)
{
  if (depth > max_nesting)
    return 0;
  if (depth == max_nesting) {
    depth++;
    library_code_notify("Error in tesk_signal_safe_logfile::write(), recursion limiter triggered.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
    depth--;
    return 0;
  }
  if (!open_)
    return 0;
  if (!text)
    text = "(null)";
  size_t length = strlen(text);
  // The depth stays raised while a failure is reported: the report comes back
  // through this function, and the limiter above bounds that chain.
  depth++;
  long long limit = size_limit_;
  if (limit > 0) {
    long long before = size_.fetch_add((long long)length);
    if (before > 0 && before + (long long)length > limit) {
      rotate();
      size_ += (long long)length;
    }
  }
  ssize_t written = ::write(fd_, text, length);
  int ok = written >= 0 && (size_t)written == length;
  if (!ok && !write_failed_)
    library_code_notify("Error in tesk_signal_safe_logfile::write(), write failed.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  write_failed_ = !ok;
  depth--;
  return ok;
}
