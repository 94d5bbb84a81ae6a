#pragma once
// The listening socket on 127.0.0.1 and the poll loop over every connection: one
// thread, non-blocking sockets, so no client ever waits on another.

#include "tools/practice_server/connection.h"
#include "tools/practice_server/options.h"
#include "tools/practice_server/world.h"

#include <openssl/ssl.h>

#include <csignal>

class Buffer;

// Time limits of every connection (the idle one comes from the options).
constexpr int practice_handshake_seconds = 30;
constexpr int practice_flush_seconds = 10;
constexpr int practice_linger_seconds = 2;

class practice_server
{
public:
  // Every session of this server plays the given modes.
  explicit practice_server(const practice_modes& modes = practice_modes());
  ~practice_server();
  practice_server(const practice_server&) = delete;
  practice_server& operator=(const practice_server&) = delete;

  // Listens on 127.0.0.1:port (0: any free port) with the given TLS context (the
  // server takes its own reference). 1 on success; 0 with a reason in error.
  int listen_on(SSL_CTX* context, int port, int max_clients, int idle_seconds, Buffer* error);
  // The port actually listened on.
  int port() const { return port_; }
  // Serves until *stop is non-zero. Waits with wait_mask as the signal mask, so
  // signals blocked otherwise can interrupt the wait without a race. 1 after a
  // stop, 0 when polling failed.
  int run(volatile sig_atomic_t* stop, const sigset_t* wait_mask);
  // One round: waits at most timeout_ms for activity, accepts and serves. 1 ok.
  int run_once(int timeout_ms, const sigset_t* wait_mask);
  int connection_count() const { return count_; }

private:
  void accept_new(int64_t now_us);

  SSL_CTX* context_ = nullptr;
  int listen_fd_ = -1;
  int port_ = 0;
  int max_clients_ = practice_default_max_clients;
  practice_limits limits_ = {};
  practice_world world_;
  practice_connection* connections_[practice_max_clients_limit] = {};
  int count_ = 0;
  int next_id_ = 0;
};
