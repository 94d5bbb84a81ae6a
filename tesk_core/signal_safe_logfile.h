#pragma once
// A log file written only through system calls, one write per message, safe from any
// thread. With a size limit the file is rotated once: at the limit it becomes
// "<path>.1" (replacing the older one) and a fresh file takes its place, so the log
// never takes more than twice the limit on disk.
//
// Threads: writers take no lock and never wait. The descriptor number is fixed once
// the first file is open; a later file (another path, a rotation, standard output) is
// moved onto that number with dup2, and close() only stops further writes. So a write
// racing with a change lands in the old file or the new one, never in a descriptor
// that was closed and perhaps reused for something else. The path, which the rotation
// reads, is guarded by a mutex that writers only ever try.

#include <atomic>
#include <mutex>

class tesk_signal_safe_logfile
{
public:
  static constexpr int max_nesting = 25;        // nested writes allowed before the limiter trips
  static constexpr int path_capacity = 4096;    // the file's path, with its NUL

  tesk_signal_safe_logfile() = default;
  // Closes the descriptor: no thread may write to this object any more.
  ~tesk_signal_safe_logfile();
  tesk_signal_safe_logfile(const tesk_signal_safe_logfile&) = delete;
  tesk_signal_safe_logfile& operator=(const tesk_signal_safe_logfile&) = delete;

  // Opens path for appending, created 0600 and never through a symbolic link, and
  // makes it where writes go; 1 on success. On 0 nothing changes.
  int open(const char* path);
  // Writes go to standard output (never rotated); 1 on success.
  int use_stdout_fd();
  // Later writes fail until the next open; a write already under way finishes in the old file.
  void close();
  int is_open() const { return open_.load(); }
  // Bytes a file may reach before it is rotated; 0: no limit (the default).
  void set_size_limit(long long bytes) { size_limit_ = bytes; }
  // Writes the whole text with one system call; 1 on success, 0 on failure, recursion or when closed.
  int write(const char* text);
  // Writes in progress on the calling thread's call chain (reports re-enter write).
  static int nesting_depth();

private:
  // Makes the fresh descriptor where writes go, for path (empty: standard output); 1 on success.
  int publish(int fresh, const char* path);
  // Moves the full file to "<path>.1" and points the descriptor at a fresh file.
  void rotate();

  std::atomic<int> fd_{-1};           // set by the first open, then fixed until destruction
  std::atomic<int> open_{0};          // writes are taken
  std::atomic<int> write_failed_{0};  // a failure was reported and no write has succeeded since
  std::atomic<long long> size_limit_{0};
  std::atomic<long long> size_{0};    // bytes in the current file
  std::mutex path_mutex_;             // guards path_
  char path_[path_capacity] = "";     // empty when writing to standard output
};
