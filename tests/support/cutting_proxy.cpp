#include "support/cutting_proxy.h"

#include "support/loopback.h"

#include <algorithm>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int poll_ms = 20;

// Closes with SO_LINGER 0: the peer sees a reset, not an orderly end.
void close_with_reset(int fd)
{
  linger hard = {1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  close(fd);
}

bool send_all(int fd, const char* bytes, long count)
{
  while (count > 0) {
    ssize_t sent = send(fd, bytes, count, MSG_NOSIGNAL);
    if (sent <= 0)
      return false;
    bytes += sent;
    count -= sent;
  }
  return true;
}

}  // namespace

cutting_proxy::cutting_proxy(int target_port) : target_port_(target_port)
{
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = loopback_address();
  socklen_t length = sizeof address;
  if (listen_fd_ >= 0 && bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      listen(listen_fd_, 8) == 0 && getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { run(); });
}

cutting_proxy::~cutting_proxy()
{
  stopping_ = true;
  thread_.join();
  if (listen_fd_ >= 0)
    close(listen_fd_);
}

void cutting_proxy::run()
{
  while (!stopping_) {
    pollfd ready = {listen_fd_, POLLIN, 0};
    if (poll(&ready, 1, poll_ms) <= 0)
      continue;
    int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
      continue;
    int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in target = loopback_address(target_port_);
    if (server < 0 || connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
      if (server >= 0)
        close(server);
      close_with_reset(client);
      continue;
    }
    relay(client, server);
  }
}

// One connection at a time: the tests connect one after another.
void cutting_proxy::relay(int client, int server)
{
  const long cut = cut_after_;
  relayed_ = 0;
  bool client_open = true;
  bool server_open = true;
  char block[4096];
  while (!stopping_ && client_open && server_open) {
    if (cut != never && relayed_ >= cut)
      break;
    pollfd both[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    if (poll(both, 2, poll_ms) <= 0)
      continue;
    if (both[0].revents) {
      ssize_t n = recv(client, block, sizeof block, 0);
      client_open = n > 0 && send_all(server, block, n);
    }
    if (both[1].revents) {
      long room = cut == never ? (long)sizeof block : std::min<long>(sizeof block, cut - relayed_);
      ssize_t n = recv(server, block, room, 0);
      server_open = n > 0 && send_all(client, block, n);
      if (n > 0)
        relayed_ += n;
    }
  }
  close_with_reset(client);
  close(server);
}
