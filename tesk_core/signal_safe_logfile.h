#pragma once
// A log file written only through system calls (open, write, close, dup, rename), one
// write per message, so it is safe from any thread and from signal handlers. With a
// size limit the file is rotated once: at the limit it becomes "<path>.1" (replacing
// the older one) and a fresh file takes its place, so the log never takes more than
// twice the limit on disk.

#include <atomic>

class tesk_signal_safe_logfile
{
public:
  static constexpr int max_nesting = 25;        // nested writes allowed before the limiter trips
  static constexpr int path_capacity = 4096;    // the file's path, with its NUL

  tesk_signal_safe_logfile() = default;
  ~tesk_signal_safe_logfile() { close(); }
  tesk_signal_safe_logfile(const tesk_signal_safe_logfile&) = delete;
  tesk_signal_safe_logfile& operator=(const tesk_signal_safe_logfile&) = delete;

  // Opens path for appending, created 0600 and never through a symbolic link; 1 on success.
  int open(const char* path);
  // Writes to a duplicate of standard output (never rotated); 1 on success.
  int use_stdout_fd();
  void close();
  int is_open() const { return fd_ >= 0; }
  // Bytes a file may reach before it is rotated; 0: no limit (the default).
  void set_size_limit(long long bytes) { size_limit_ = bytes; }
  // Writes the whole text with one system call; 1 on success, 0 on failure or recursion.
  int write(const char* text);
  int nesting_depth() const { return depth_; }

private:
  // Moves the full file to "<path>.1" and points the descriptor at a fresh file.
  void rotate();

  int fd_ = -1;
  int depth_ = 0;             // writes in progress on this call chain (reports re-enter)
  int write_failed_ = 0;      // a failure was reported and no write has succeeded since
  char path_[path_capacity] = "";   // empty when writing to standard output
  long long size_limit_ = 0;
  std::atomic<long long> size_{0};  // bytes in the current file
  std::atomic<int> rotating_{0};    // one thread rotates; the others write on meanwhile
};
