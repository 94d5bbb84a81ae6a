#pragma once
// A program started by a test (a real peer such as openssl s_server), with its
// standard output and error read through a pipe and stopped by its process id.

#include <string>
#include <vector>
#include <sys/types.h>

class child_process
{
public:
  // Starts arguments[0] (searched in PATH) with the given arguments.
  explicit child_process(const std::vector<std::string>& arguments);
  ~child_process();  // stops the program if it still runs
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads output until it contains needle (empty: until the output ends) or
  // milliseconds pass; returns all output so far.
  std::string read_until(const std::string& needle, int milliseconds);
  // Sends SIGTERM and waits for the program to end; SIGKILL after stop_grace_ms.
  void stop();
  static constexpr int stop_grace_ms = 3000;
  // Waits up to milliseconds for the program to end by itself: its exit code, or
  // -1 when it still runs (it is left running) or ended by a signal.
  int wait_for_exit(int milliseconds);

  // Runs a program to its end and returns its output (empty if it could not start).
  static std::string run(const std::vector<std::string>& arguments);

private:
  pid_t pid_ = -1;
  int output_fd_ = -1;
  std::string output_;
};
