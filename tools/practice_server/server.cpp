#include "tools/practice_server/server.h"

#include "tools/practice_server/log.h"

#include "tesk_core/buffer.h"
#include "tesk_core/tesk_time.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Longest single wait; deadlines nearer than this shorten it.
static constexpr int max_wait_ms = 1000;
static constexpr int listen_backlog = 16;

practice_server::practice_server(const practice_modes& modes) : world_(modes)
{
}

practice_server::~practice_server()
{
  for (int i = 0; i < count_; i++)
    delete connections_[i];
  if (listen_fd_ >= 0)
    close(listen_fd_);
  SSL_CTX_free(context_);
}

int practice_server::listen_on(SSL_CTX* context, int port, int max_clients, int idle_seconds,
                               Buffer* error)
{
  if (!context || listen_fd_ >= 0 || port < 0 || port > 65535 || max_clients < 1 ||
      max_clients > practice_max_clients_limit || idle_seconds < 1) {
    if (error)
      error->append("bad listening arguments");
    return 0;
  }
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    if (error)
      error->append(strerror(errno));
    return 0;
  }
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  struct sockaddr_in address;
  memset(&address, 0, sizeof address);
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons((unsigned short)port);
  socklen_t length = sizeof address;
  if (bind(fd, (struct sockaddr*)&address, sizeof address) != 0 ||
      listen(fd, listen_backlog) != 0 ||
      getsockname(fd, (struct sockaddr*)&address, &length) != 0) {
    if (error) {
      error->append("cannot listen on 127.0.0.1:");
      error->append_int(port);
      error->append(": ");
      error->append(strerror(errno));
    }
    close(fd);
    return 0;
  }
  SSL_CTX_up_ref(context);
  context_ = context;
  listen_fd_ = fd;
  port_ = ntohs(address.sin_port);
  max_clients_ = max_clients;
  limits_.handshake_us = (int64_t)practice_handshake_seconds * 1000000;
  if (limits_.handshake_us > (int64_t)idle_seconds * 1000000)
    limits_.handshake_us = (int64_t)idle_seconds * 1000000;
  limits_.idle_us = (int64_t)idle_seconds * 1000000;
  limits_.flush_us = (int64_t)practice_flush_seconds * 1000000;
  limits_.linger_us = (int64_t)practice_linger_seconds * 1000000;
  return 1;
}

int practice_server::run(volatile sig_atomic_t* stop, const sigset_t* wait_mask)
{
  while (!*stop)
    if (!run_once(max_wait_ms, wait_mask))
      return 0;
  return 1;
}

int practice_server::run_once(int timeout_ms, const sigset_t* wait_mask)
{
  if (listen_fd_ < 0)
    return 0;
  struct pollfd fds[1 + practice_max_clients_limit];
  fds[0].fd = listen_fd_;
  fds[0].events = POLLIN;
  int64_t now = tesk_monotonic_useconds();
  int64_t wait_us = (int64_t)timeout_ms * 1000;
  for (int i = 0; i < count_; i++) {
    fds[1 + i].fd = connections_[i]->fd();
    fds[1 + i].events = connections_[i]->events();
    int64_t until = connections_[i]->deadline() - now;
    if (connections_[i]->more_work() || until < 0)
      until = 0;
    if (until < wait_us)
      wait_us = until;
  }
  struct timespec wait = {(time_t)(wait_us / 1000000), (long)(wait_us % 1000000) * 1000};
  int ready = ppoll(fds, 1 + count_, &wait, wait_mask);
  if (ready < 0 && errno != EINTR) {
    practice_log("poll failed: %s", strerror(errno));
    return 0;
  }
  now = tesk_monotonic_useconds();

  // Every connection is served on every round: cheap at this size, and another
  // player's words may have queued output for a connection that had no event.
  // Finished ones go before new ones are accepted, so a slot freed in this round
  // can be taken at once.
  int kept = 0;
  for (int i = 0; i < count_; i++) {
    practice_connection* connection = connections_[i];
    connection->service(now);
    if (connection->done())
      delete connection;
    else
      connections_[kept++] = connection;
  }
  for (int i = kept; i < count_; i++)
    connections_[i] = nullptr;
  count_ = kept;
  if (ready > 0 && (fds[0].revents & POLLIN))
    accept_new(now);
  return 1;
}

void practice_server::accept_new(int64_t now_us)
{
  for (;;) {
    struct sockaddr_in peer;
    socklen_t length = sizeof peer;
    int fd = accept4(listen_fd_, (struct sockaddr*)&peer, &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED)
        continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK)
        practice_log("accept failed: %s", strerror(errno));
      return;
    }
    int id = ++next_id_;
    if (count_ >= max_clients_) {
      practice_log("session %d: refused, all %d places are taken", id, count_);
      close(fd);
      continue;
    }
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    SSL* ssl = SSL_new(context_);
    if (!ssl || SSL_set_fd(ssl, fd) != 1) {
      practice_log("session %d: cannot start TLS", id);
      SSL_free(ssl);
      close(fd);
      continue;
    }
    SSL_set_accept_state(ssl);
    practice_log("session %d: connection from port %d", id, ntohs(peer.sin_port));
    connections_[count_++] = new practice_connection(fd, ssl, world_, id, limits_, now_us);
  }
}
