#include "support/practice_server_process.h"

#include "tesk_core/tesk_time.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

practice_server_process::~practice_server_process()
{
  stop();
}

bool practice_server_process::start(const std::vector<std::string>& extra_arguments)
{
  if (pid_ > 0)
    return false;
  if (dir_.path().empty())
    return false;
  std::string port_path = dir_.path() + "/port";
  cert_path_ = dir_.path() + "/cert.pem";
  stdout_path_ = dir_.path() + "/stdout";
  // A port file from an earlier run must not be taken for this one.
  unlink(port_path.c_str());

  std::vector<std::string> arguments = {RUVANE_BINARY_DIR "/ruvane-practice-server",
                                        "--port", "0", "--port-file", port_path,
                                        "--cert-out", cert_path_};
  arguments.insert(arguments.end(), extra_arguments.begin(), extra_arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t parent = getpid();
  pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0) {
    // Never outlive a test that dies before it can stop the server.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
      _exit(127);
    int out = open(stdout_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0)
      dup2(out, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  pid_ = child;

  int64_t give_up = tesk_monotonic_useconds() + 20 * 1000000LL;
  while (tesk_monotonic_useconds() < give_up) {
    std::string text = dir_.read_file("port");
    if (!text.empty()) {
      port_ = atoi(text.c_str());
      return port_ > 0;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    tesk_sleep_ms(20);
  }
  return false;
}

std::string practice_server_process::printed() const
{
  return dir_.read_file("stdout");
}

int practice_server_process::stop()
{
  if (pid_ <= 0)
    return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  int64_t give_up = tesk_monotonic_useconds() + 10 * 1000000LL;
  while (tesk_monotonic_useconds() < give_up) {
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_ || (done < 0 && errno != EINTR)) {
      pid_ = -1;
      return done == 0 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
    }
    tesk_sleep_ms(20);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return -1;
}
