#include "support/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int run_limit_ms = 10000;

}  // namespace

child_process::child_process(const std::vector<std::string>& arguments)
{
  int pipe_fds[2];
  if (arguments.empty() || pipe2(pipe_fds, O_CLOEXEC) != 0)
    return;
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    dup2(pipe_fds[1], STDERR_FILENO);
    int null_input = open("/dev/null", O_RDONLY);
    dup2(null_input, STDIN_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_fds[1]);
  if (pid_ < 0) {
    close(pipe_fds[0]);
    return;
  }
  output_fd_ = pipe_fds[0];
}

child_process::~child_process()
{
  stop();
}

std::string child_process::read_until(const std::string& needle, int milliseconds)
{
  auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (output_fd_ >= 0 && (needle.empty() || output_.find(needle) == std::string::npos)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    give_up - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0)
      break;
    pollfd entry = {output_fd_, POLLIN, 0};
    if (poll(&entry, 1, (int)left) <= 0)
      continue;
    char buffer[4096];
    ssize_t count = read(output_fd_, buffer, sizeof buffer);
    if (count <= 0) {
      close(output_fd_);
      output_fd_ = -1;
      break;
    }
    output_.append(buffer, (size_t)count);
  }
  return output_;
}

void child_process::stop()
{
  if (pid_ > 0) {
    // Some programs (the speech service among them) now and then ignore SIGTERM while
    // busy; a test must not hang on them, so they get SIGKILL after a grace period.
    kill(pid_, SIGTERM);
    auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(stop_grace_ms);
    pid_t done = 0;
    while ((done = waitpid(pid_, nullptr, WNOHANG)) == 0 && std::chrono::steady_clock::now() < give_up)
      usleep(10000);
    if (done == 0) {
      kill(pid_, SIGKILL);
      while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    pid_ = -1;
  }
  if (output_fd_ >= 0) {
    close(output_fd_);
    output_fd_ = -1;
  }
}

int child_process::wait_for_exit(int milliseconds)
{
  auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (pid_ > 0) {
    int status = 0;
    pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (ended < 0 && errno != EINTR)
      return -1;
    if (std::chrono::steady_clock::now() >= give_up)
      return -1;
    // Reading meanwhile keeps the pipe drained, so the program never blocks on it.
    if (output_fd_ >= 0)
      read_until("", 50);
    else
      usleep(50 * 1000);
  }
  return -1;
}

std::string child_process::run(const std::vector<std::string>& arguments)
{
  child_process child(arguments);
  return child.read_until("", run_limit_ms);
}
