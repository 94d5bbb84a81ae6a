#include "tools/practice_server/connection.h"

#include "tools/practice_server/log.h"

#include <openssl/err.h>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

static const char* tls_reason()
{
  static char reason[256];
  unsigned long code = ERR_get_error();
  if (!code)
    return errno ? strerror(errno) : "connection ended";
  ERR_error_string_n(code, reason, sizeof reason);
  ERR_clear_error();
  return reason;
}

practice_connection::practice_connection(int fd, SSL* ssl, practice_world& world, int id,
                                         const practice_limits& limits, int64_t now_us)
    : fd_(fd), ssl_(ssl), id_(id), limits_(limits), session_(world, id), started_us_(now_us),
      last_input_us_(now_us)
{
}

practice_connection::~practice_connection()
{
  SSL_free(ssl_);
  if (fd_ >= 0)
    close(fd_);
}

void practice_connection::service(int64_t now_us)
{
  more_work_ = 0;
  want_write_ = 0;
  if (phase_ == practice_tls_accepting)
    accept_tls(now_us);
  if (phase_ == practice_open)
    pump(now_us);
  if (phase_ == practice_closing)
    send_close_notify(now_us);
  if (phase_ == practice_lingering)
    linger(now_us);
}

void practice_connection::accept_tls(int64_t now_us)
{
  ERR_clear_error();
  errno = 0;
  int result = SSL_accept(ssl_);
  if (result == 1) {
    phase_ = practice_open;
    practice_log("session %d: TLS ready (%s, %s)", id_, SSL_get_version(ssl_),
                 SSL_get_cipher_name(ssl_));
    return;
  }
  int error = SSL_get_error(ssl_, result);
  if (error == SSL_ERROR_WANT_READ) {
    want_read_ = 1;
  } else if (error == SSL_ERROR_WANT_WRITE) {
    want_read_ = 0;
    want_write_ = 1;
  } else {
    drop(tls_reason());
    return;
  }
  if (now_us >= started_us_ + limits_.handshake_us)
    drop("no TLS handshake in time");
}

void practice_connection::pump(int64_t now_us)
{
  int round = 0;
  for (; round < max_rounds; round++) {
    int progress = read_some(now_us);
    if (phase_ != practice_open)
      return;
    if (round == 0)
      session_.tick(now_us);
    if (input_length_ > 0) {
      int used = session_.feed(input_, input_length_);
      if (used > 0) {
        memmove(input_, input_ + used, input_length_ - used);
        input_length_ -= used;
        progress = 1;
      }
    }
    session_.refill();
    int wrote = write_some();
    if (wrote < 0)
      return;
    if (session_.cut_requested() && session_.output().length() == 0) {
      cut();
      return;
    }
    if (session_.finished() && finished_us_ == 0)
      finished_us_ = now_us;
    if (session_.finished() && session_.output().length() == 0) {
      start_closing(now_us);
      return;
    }
    if (!progress && !wrote)
      break;
  }
  if (round == max_rounds)
    more_work_ = 1;
  check_limits(now_us);
}

// 1 when bytes were read; 0 otherwise (the phase changes when the peer is gone).
int practice_connection::read_some(int64_t now_us)
{
  want_read_ = !session_.finished() && input_length_ < input_capacity;
  if (!want_read_)
    return 0;
  ERR_clear_error();
  errno = 0;
  int n = SSL_read(ssl_, input_ + input_length_, input_capacity - input_length_);
  if (n > 0) {
    input_length_ += n;
    last_input_us_ = now_us;
    return 1;
  }
  int error = SSL_get_error(ssl_, n);
  if (error == SSL_ERROR_WANT_READ)
    return 0;
  if (error == SSL_ERROR_WANT_WRITE) {
    want_write_ = 1;
    return 0;
  }
  if (error == SSL_ERROR_ZERO_RETURN) {
    // An orderly end from the client: answer with our close_notify.
    if (!session_.finished())
      practice_log("session %d: the client closed the connection", id_);
    session_.peer_closed();
    input_length_ = 0;
    start_closing(now_us);
    return 0;
  }
  drop(tls_reason());
  return 0;
}

// 1 when bytes were written, 0 when none could be, -1 when the connection failed.
int practice_connection::write_some()
{
  const practice_output& out = session_.output();
  if (out.length() == 0)
    return 0;
  ERR_clear_error();
  errno = 0;
  int n = SSL_write(ssl_, out.data(), out.length());
  if (n > 0) {
    session_.output().consume(n);
    return 1;
  }
  int error = SSL_get_error(ssl_, n);
  if (error == SSL_ERROR_WANT_WRITE) {
    want_write_ = 1;
    return 0;
  }
  if (error == SSL_ERROR_WANT_READ)
    return 0;
  drop(tls_reason());
  return -1;
}

void practice_connection::check_limits(int64_t now_us)
{
  if (session_.finished()) {
    if (now_us >= finished_us_ + limits_.flush_us)
      drop("the client does not take its last words");
    return;
  }
  int64_t limit = session_.state() == practice_awaiting_handshake
                      ? started_us_ + limits_.handshake_us
                      : last_input_us_ + limits_.idle_us;
  if (now_us < limit)
    return;
  session_.time_out();
  finished_us_ = now_us;
  more_work_ = 1;   // send the goodbye on the next round
}

void practice_connection::start_closing(int64_t now_us)
{
  phase_ = practice_closing;
  if (finished_us_ == 0)
    finished_us_ = now_us;
  send_close_notify(now_us);
}

void practice_connection::send_close_notify(int64_t now_us)
{
  ERR_clear_error();
  errno = 0;
  int result = SSL_shutdown(ssl_);
  if (result >= 0) {
    // close_notify is on its way; half-close so the peer sees the end, then keep
    // reading until it closes too, so nothing it still sends turns into a reset.
    shutdown(fd_, SHUT_WR);
    phase_ = practice_lingering;
    linger_until_us_ = now_us + limits_.linger_us;
    practice_log("session %d: closed", id_);
    linger(now_us);
    return;
  }
  int error = SSL_get_error(ssl_, result);
  if (error == SSL_ERROR_WANT_WRITE) {
    want_read_ = 0;
    want_write_ = 1;
  } else if (error == SSL_ERROR_WANT_READ) {
    want_read_ = 1;
  } else {
    drop(tls_reason());
    return;
  }
  if (now_us >= finished_us_ + limits_.flush_us)
    drop("close_notify could not be sent");
}

void practice_connection::linger(int64_t now_us)
{
  char sink[4096];
  for (int i = 0; i < max_rounds; i++) {
    ssize_t n = recv(fd_, sink, sizeof sink, 0);
    if (n > 0)
      continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
      break;
    phase_ = practice_done;
    return;
  }
  want_read_ = 1;
  if (now_us >= linger_until_us_)
    phase_ = practice_done;
}

void practice_connection::cut()
{
  // No close_notify and a reset instead of a FIN: the client sees the connection
  // die in the middle of a tag.
  struct linger hard = {1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  drop("cut in the middle of a tag");
}

void practice_connection::drop(const char* why)
{
  practice_log("session %d: dropped: %s", id_, why);
  session_.peer_closed();
  phase_ = practice_done;
}

short practice_connection::events() const
{
  short wanted = 0;
  if (want_read_)
    wanted |= POLLIN;
  if (want_write_ || (phase_ == practice_open && session_.output().length() > 0))
    wanted |= POLLOUT;
  return wanted;
}

int64_t practice_connection::deadline() const
{
  switch (phase_) {
  case practice_tls_accepting:
    return started_us_ + limits_.handshake_us;
  case practice_open:
    if (session_.finished())
      return finished_us_ + limits_.flush_us;
    if (session_.state() == practice_awaiting_handshake)
      return started_us_ + limits_.handshake_us;
    if (session_.wake_us() > 0 && session_.wake_us() < last_input_us_ + limits_.idle_us)
      return session_.wake_us();
    return last_input_us_ + limits_.idle_us;
  case practice_closing:
    return finished_us_ + limits_.flush_us;
  case practice_lingering:
    return linger_until_us_;
  default:
    return 0;
  }
}
