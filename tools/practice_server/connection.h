#pragma once
// One client connection: a non-blocking socket, its TLS state and the session it
// carries. service() does whatever can be done now without blocking; the poll
// loop calls it on every round and waits on events() until deadline().

#include "tools/practice_server/session.h"

#include <openssl/ssl.h>

#include <cstdint>

struct practice_limits
{
  int64_t handshake_us;   // from accept to the end of the handshake line
  int64_t idle_us;        // no input for this long ends a session
  int64_t flush_us;       // from the last words to the sent close_notify
  int64_t linger_us;      // after close_notify, how long to wait for the peer's end
};

enum practice_connection_phase
{
  practice_tls_accepting = 1,
  practice_open = 2,
  practice_closing = 3,     // sending close_notify
  practice_lingering = 4,   // reading and dropping what the peer still sends until it closes
  practice_done = 5,        // ready to be destroyed
};

class practice_connection
{
public:
  static constexpr int input_capacity = 8192;   // received bytes not yet taken by the session
  static constexpr int max_rounds = 16;         // read/answer/write rounds per service call

  // Takes ownership of the socket and of ssl (already bound to it in accept state).
  practice_connection(int fd, SSL* ssl, practice_world& world, int id,
                      const practice_limits& limits, int64_t now_us);
  ~practice_connection();
  practice_connection(const practice_connection&) = delete;
  practice_connection& operator=(const practice_connection&) = delete;

  void service(int64_t now_us);
  // Poll events to wait for (POLLIN, POLLOUT).
  short events() const;
  // When service() must run again even if no event comes.
  int64_t deadline() const;
  // 1 when service() stopped with work left (call again without waiting).
  int more_work() const { return more_work_; }
  int done() const { return phase_ == practice_done; }
  int phase() const { return phase_; }
  int fd() const { return fd_; }
  practice_session& session() { return session_; }

private:
  void accept_tls(int64_t now_us);
  void pump(int64_t now_us);
  int read_some(int64_t now_us);
  int write_some();
  void check_limits(int64_t now_us);
  void start_closing(int64_t now_us);
  void send_close_notify(int64_t now_us);
  void linger(int64_t now_us);
  void drop(const char* why);
  void cut();

  int fd_;
  SSL* ssl_;
  int id_;
  practice_limits limits_;
  practice_session session_;
  int phase_ = practice_tls_accepting;
  int want_read_ = 1;
  int want_write_ = 0;
  int more_work_ = 0;
  int64_t started_us_;
  int64_t last_input_us_;
  int64_t finished_us_ = 0;    // when the session finished; 0 while it runs
  int64_t linger_until_us_ = 0;
  char input_[input_capacity];
  int input_length_ = 0;
};
