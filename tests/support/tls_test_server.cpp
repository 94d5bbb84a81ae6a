#include "support/tls_test_server.h"

#include "support/loopback.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int poll_slice_ms = 20;
constexpr int read_chunk = 16384;

}  // namespace

tls_test_server::tls_test_server(const test_certificate* certificate) : certificate_(certificate)
{
  // As the application does: a write to a vanished peer must fail, not kill the program.
  signal(SIGPIPE, SIG_IGN);
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int on = 1;
  setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address = loopback_address();
  socklen_t length = sizeof address;
  if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      listen(listen_fd_, 8) == 0 &&
      getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port_ = ntohs(address.sin_port);
  context_ = SSL_CTX_new(TLS_server_method());
  SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
  SSL_CTX_set_options(context_, SSL_OP_IGNORE_UNEXPECTED_EOF);
  thread_ = std::thread([this] { run(); });
}

tls_test_server::~tls_test_server()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable())
    thread_.join();
  close(listen_fd_);
  SSL_CTX_free(context_);
}

tls_test_server& tls_test_server::add(step_kind kind, const std::string& bytes, size_t count)
{
  std::lock_guard<std::mutex> lock(mutex_);
  script_.push_back(step{kind, bytes, count});
  return *this;
}

tls_test_server& tls_test_server::send(const std::string& bytes)
{
  return add(step_kind::send, bytes);
}
tls_test_server& tls_test_server::receive(size_t count)
{
  return add(step_kind::receive, "", count);
}
tls_test_server& tls_test_server::wait_for_release()
{
  return add(step_kind::wait_release);
}
tls_test_server& tls_test_server::close_with_notify()
{
  return add(step_kind::close_notify);
}
tls_test_server& tls_test_server::close_without_notify()
{
  return add(step_kind::close_plain);
}
tls_test_server& tls_test_server::reset()
{
  return add(step_kind::reset);
}
tls_test_server& tls_test_server::stay_silent()
{
  return add(step_kind::silent);
}
tls_test_server& tls_test_server::silent_accept()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    never_speak_ = true;
  }
  return add(step_kind::silent);
}

void tls_test_server::use_certificate(const test_certificate* certificate)
{
  std::lock_guard<std::mutex> lock(mutex_);
  certificate_ = certificate;
}

void tls_test_server::release()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

bool tls_test_server::wait_connections_done(int count, int milliseconds)
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                           [&] { return done_ >= count; });
}

std::string tls_test_server::received() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

int tls_test_server::handshakes() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return handshakes_;
}

std::string tls_test_server::last_server_name() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return server_name_;
}

void tls_test_server::run()
{
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_)
        return;
    }
    pollfd entry = {listen_fd_, POLLIN, 0};
    if (poll(&entry, 1, poll_slice_ms) <= 0)
      continue;
    int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
      continue;
    serve(fd);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_++;
    }
    changed_.notify_all();
  }
}

// Waits a slice for the descriptor; false once the server is stopping.
bool tls_test_server::wait_io(int fd, bool for_write)
{
  pollfd entry = {fd, (short)(for_write ? POLLOUT : POLLIN), 0};
  poll(&entry, 1, poll_slice_ms);
  std::lock_guard<std::mutex> lock(mutex_);
  return !stopping_;
}

bool tls_test_server::handshake(int fd, SSL* ssl)
{
  for (;;) {
    ERR_clear_error();
    int result = SSL_accept(ssl);
    if (result == 1)
      break;
    int error = SSL_get_error(ssl, result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
      return false;
    if (!wait_io(fd, error == SSL_ERROR_WANT_WRITE))
      return false;
  }
  const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
  std::lock_guard<std::mutex> lock(mutex_);
  handshakes_++;
  server_name_ = name ? name : "";
  return true;
}

bool tls_test_server::send_all(int fd, SSL* ssl, const std::string& bytes)
{
  size_t sent = 0;
  while (sent < bytes.size()) {
    int length = (int)(bytes.size() - sent);
    if (ssl) {
      ERR_clear_error();
      int result = SSL_write(ssl, bytes.data() + sent, length);
      if (result > 0) {
        sent += (size_t)result;
        continue;
      }
      int error = SSL_get_error(ssl, result);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        return false;
      if (!wait_io(fd, error == SSL_ERROR_WANT_WRITE))
        return false;
      continue;
    }
    ssize_t result = ::send(fd, bytes.data() + sent, (size_t)length, MSG_NOSIGNAL);
    if (result > 0) {
      sent += (size_t)result;
      continue;
    }
    if (result < 0 && errno != EAGAIN && errno != EINTR)
      return false;
    if (!wait_io(fd, true))
      return false;
  }
  return true;
}

long tls_test_server::read_some(int fd, SSL* ssl)
{
  char buffer[read_chunk];
  long count;
  if (ssl) {
    ERR_clear_error();
    int result = SSL_read(ssl, buffer, sizeof buffer);
    if (result <= 0) {
      int error = SSL_get_error(ssl, result);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        return -1;
      return wait_io(fd, error == SSL_ERROR_WANT_WRITE) ? 0 : -1;
    }
    count = result;
  } else {
    ssize_t result = ::recv(fd, buffer, sizeof buffer, 0);
    if (result == 0 || (result < 0 && errno != EAGAIN && errno != EINTR))
      return -1;
    if (result < 0)
      return wait_io(fd, false) ? 0 : -1;
    count = result;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  received_.append(buffer, (size_t)count);
  return count;
}

void tls_test_server::hold_until(bool released_only)
{
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || (released_only && released_); });
}

void tls_test_server::serve(int fd)
{
  SSL* ssl = nullptr;
  const test_certificate* certificate;
  std::vector<step> script;
  bool never_speak;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    certificate = certificate_;
    script = script_;
    never_speak = never_speak_;
  }
  if (certificate && !never_speak) {
    ssl = SSL_new(context_);
    SSL_use_certificate(ssl, certificate->certificate());
    SSL_use_PrivateKey(ssl, certificate->key());
    SSL_set_fd(ssl, fd);
    if (!handshake(fd, ssl)) {
      SSL_free(ssl);
      close(fd);
      return;
    }
  }
  bool open = true;
  for (const step& next : script) {
    if (!open)
      break;
    switch (next.kind) {
    case step_kind::send:
      open = send_all(fd, ssl, next.bytes);
      break;
    case step_kind::receive: {
      size_t wanted = next.count;
      while (wanted > 0) {
        long count = read_some(fd, ssl);
        if (count < 0) {
          open = false;
          break;
        }
        wanted -= (size_t)count < wanted ? (size_t)count : wanted;
      }
      break;
    }
    case step_kind::wait_release:
      hold_until(true);
      break;
    case step_kind::close_notify:
      if (ssl) {
        SSL_shutdown(ssl);
      } else {
        shutdown(fd, SHUT_WR);
      }
      open = false;
      break;
    case step_kind::close_plain:
      open = false;
      break;
    case step_kind::reset: {
      linger abort_now = {1, 0};
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort_now, sizeof abort_now);
      open = false;
      break;
    }
    case step_kind::silent:
      hold_until(false);
      open = false;
      break;
    }
  }
  while (open && read_some(fd, ssl) >= 0) {
  }
  SSL_free(ssl);
  close(fd);
}
