#pragma once
// A log file written only through system calls (open, write, close, dup), one
// write per message, so it is safe from any thread and from signal handlers.

class tesk_signal_safe_logfile
{
public:
  static constexpr int max_nesting = 25;   // nested writes allowed before the limiter trips

  tesk_signal_safe_logfile() = default;
  ~tesk_signal_safe_logfile() { close(); }
  tesk_signal_safe_logfile(const tesk_signal_safe_logfile&) = delete;
  tesk_signal_safe_logfile& operator=(const tesk_signal_safe_logfile&) = delete;

  // Opens path for appending, created 0600 and never through a symbolic link; 1 on success.
  int open(const char* path);
  // Writes to a duplicate of standard output; 1 on success.
  int use_stdout_fd();
  void close();
  int is_open() const { return fd_ >= 0; }
  // Writes the whole text with one system call; 1 on success, 0 on failure or recursion.
  int write(const char* text);
  int nesting_depth() const { return depth_; }

private:
  int fd_ = -1;
  int depth_ = 0;             // writes in progress on this call chain (reports re-enter)
  int write_failed_ = 0;      // a failure was reported and no write has succeeded since
};
