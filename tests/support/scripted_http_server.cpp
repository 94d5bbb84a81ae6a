#include "support/scripted_http_server.h"

#include "support/loopback.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

scripted_http_server::scripted_http_server(handler respond) : respond_(std::move(respond))
{
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address = loopback_address();
  if (bind(listen_fd_, (sockaddr*)&address, sizeof address) == 0 && listen(listen_fd_, 8) == 0) {
    socklen_t length = sizeof address;
    getsockname(listen_fd_, (sockaddr*)&address, &length);
    port_ = ntohs(address.sin_port);
  }
  thread_ = std::thread([this] { run(); });
}

scripted_http_server::~scripted_http_server()
{
  stopping_ = true;
  thread_.join();
  close(listen_fd_);
}

std::vector<std::string> scripted_http_server::requests()
{
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

bool scripted_http_server::wait_for_stop(int ms)
{
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!stopping_ && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return stopping_;
}

void scripted_http_server::run()
{
  while (!stopping_) {
    pollfd ready = {listen_fd_, POLLIN, 0};
    if (poll(&ready, 1, 20) <= 0)
      continue;
    int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    std::string request;
    char block[1024];
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
      pollfd data = {fd, POLLIN, 0};
      if (poll(&data, 1, 20) <= 0)
        continue;
      ssize_t n = read(fd, block, sizeof block);
      if (n <= 0)
        break;
      request.append(block, n);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    if (!stopping_)
      respond_(*this, fd, request);
    close(fd);
  }
}

bool scripted_http_server::send_all(int fd, const std::string& bytes)
{
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0)
      return false;
    sent += n;
  }
  return true;
}

bool scripted_http_server::send_in_pieces(int fd, const std::string& bytes, size_t piece)
{
  for (size_t at = 0; at < bytes.size(); at += piece) {
    if (!send_all(fd, bytes.substr(at, piece)))
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string http_response(int status, const std::string& reason, const std::string& body,
                          const std::string& extra_fields)
{
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n" + extra_fields + "\r\n" + body;
}
