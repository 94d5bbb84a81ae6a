#include "support/nginx_server.h"

#include "support/loopback.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

const char* nginx_server::program = "/usr/sbin/nginx";

namespace {

bool accepts_connections(int port)
{
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback_address(port);
  bool ok = connect(fd, (sockaddr*)&address, sizeof address) == 0;
  close(fd);
  return ok;
}

}  // namespace

nginx_server::nginx_server(const std::string& root)
{
  if (access(program, X_OK) != 0) {
    problem_ = std::string(program) + " is not installed (scripts/deps test installs it)";
    return;
  }
  const std::string& work_dir = dir_.path();
  if (work_dir.empty()) {
    problem_ = "no temporary folder";
    return;
  }
  std::filesystem::create_directories(work_dir + "/tmp");
  int port = unused_loopback_port();
  {
    std::ofstream conf(work_dir + "/nginx.conf");
    conf << "daemon off;\n"
            "master_process off;\n"
            "worker_processes 1;\n"
         << "pid " << work_dir << "/nginx.pid;\n"
         << "error_log " << work_dir << "/error.log;\n"
         << "events { worker_connections 64; }\n"
            "http {\n"
            "  access_log off;\n"
            "  default_type application/octet-stream;\n"
         << "  client_body_temp_path " << work_dir << "/tmp/body;\n"
         << "  proxy_temp_path " << work_dir << "/tmp/proxy;\n"
         << "  fastcgi_temp_path " << work_dir << "/tmp/fastcgi;\n"
         << "  uwsgi_temp_path " << work_dir << "/tmp/uwsgi;\n"
         << "  scgi_temp_path " << work_dir << "/tmp/scgi;\n"
         << "  server {\n"
         << "    listen 127.0.0.1:" << port << ";\n"
         << "    root " << root << ";\n"
         << "  }\n"
            "}\n";
  }
  pid_t child = fork();
  if (child == 0) {
    std::string log = work_dir + "/stderr.log";
    FILE* out = freopen(log.c_str(), "w", stderr);
    (void)out;
    execl(program, program, "-p", work_dir.c_str(), "-e", (work_dir + "/error.log").c_str(), "-c",
          (work_dir + "/nginx.conf").c_str(), (char*)nullptr);
    _exit(127);
  }
  pid_ = child;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    int status;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      std::ifstream log(work_dir + "/error.log");
      std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      problem_ = "nginx exited at start: " + text;
      return;
    }
    if (accepts_connections(port)) {
      port_ = port;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  problem_ = "nginx did not start listening";
  stop();
}

nginx_server::~nginx_server()
{
  stop();
}

void nginx_server::stop()
{
  if (pid_ <= 0)
    return;
  kill(pid_, SIGTERM);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int status;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid_ = -1;
}
