#include "tesk_core/signal_safe_logfile.h"

#include "tesk_core/notify.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int tesk_signal_safe_logfile::open(const char* path)
{
  close();
  if (!path)
    return 0;
  fd_ = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  return fd_ >= 0;
}

int tesk_signal_safe_logfile::use_stdout_fd()
{
  close();
  fd_ = ::dup(1);
  return fd_ >= 0;
}

void tesk_signal_safe_logfile::close()
{
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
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
  ssize_t written = fd_ >= 0 ? ::write(fd_, text, length) : -1;
  int ok = written >= 0 && (size_t)written == length;
  if (!ok && !write_failed_)
    library_code_notify("Error in tesk_signal_safe_logfile::write(), write failed.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  write_failed_ = !ok;
  depth_--;
  return ok;
}
