#include "support/tls_test_client.h"

#include "support/loopback.h"

#include "tesk_core/tesk_time.h"

#include <openssl/err.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

tls_test_client::~tls_test_client()
{
  SSL_free(ssl_);
  SSL_CTX_free(context_);
  if (fd_ >= 0)
    close(fd_);
}

bool tls_test_client::wait_for(short events, long long deadline_us)
{
  long long left_ms = (deadline_us - tesk_monotonic_useconds()) / 1000;
  if (left_ms <= 0)
    return false;
  struct pollfd one = {fd_, events, 0};
  int ready = poll(&one, 1, (int)left_ms);
  // A hang-up or error wakes poll at once; the caller's next call reports it, and
  // the deadline still bounds a peer that keeps waking us without data.
  return ready > 0 && tesk_monotonic_useconds() < deadline_us;
}

bool tls_test_client::connect(int port, const char* ca_file, int timeout_ms)
{
  // A server that hangs up must fail the test, not kill it.
  signal(SIGPIPE, SIG_IGN);
  long long deadline = tesk_monotonic_useconds() + timeout_ms * 1000LL;
  context_ = SSL_CTX_new(TLS_client_method());
  if (!context_)
    return false;
  SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
  if (ca_file) {
    if (SSL_CTX_load_verify_locations(context_, ca_file, nullptr) != 1)
      return false;
    SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
  }
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0)
    return false;
  sockaddr_in address = loopback_address(port);
  if (::connect(fd_, (struct sockaddr*)&address, sizeof address) != 0) {
    if (errno != EINPROGRESS || !wait_for(POLLOUT, deadline))
      return false;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
      return false;
  }
  ssl_ = SSL_new(context_);
  if (!ssl_ || SSL_set_fd(ssl_, fd_) != 1)
    return false;
  SSL_set_tlsext_host_name(ssl_, "localhost");
  if (ca_file)
    SSL_set1_host(ssl_, "localhost");
  for (;;) {
    ERR_clear_error();
    int result = SSL_connect(ssl_);
    if (result == 1)
      return true;
    int error = SSL_get_error(ssl_, result);
    if (error == SSL_ERROR_WANT_READ && wait_for(POLLIN, deadline))
      continue;
    if (error == SSL_ERROR_WANT_WRITE && wait_for(POLLOUT, deadline))
      continue;
    return false;
  }
}

bool tls_test_client::send(const std::string& text, int timeout_ms)
{
  if (!ssl_)
    return false;
  long long deadline = tesk_monotonic_useconds() + timeout_ms * 1000LL;
  size_t sent = 0;
  while (sent < text.size()) {
    ERR_clear_error();
    int n = SSL_write(ssl_, text.data() + sent, (int)(text.size() - sent));
    if (n > 0) {
      sent += n;
      continue;
    }
    int error = SSL_get_error(ssl_, n);
    if (error == SSL_ERROR_WANT_WRITE && wait_for(POLLOUT, deadline))
      continue;
    if (error == SSL_ERROR_WANT_READ && wait_for(POLLIN, deadline))
      continue;
    return false;
  }
  return true;
}

bool tls_test_client::read_until(const std::string& needle, int timeout_ms)
{
  if (!ssl_)
    return false;
  long long deadline = tesk_monotonic_useconds() + timeout_ms * 1000LL;
  while (received_.find(needle) == std::string::npos) {
    char chunk[4096];
    ERR_clear_error();
    int n = SSL_read(ssl_, chunk, sizeof chunk);
    if (n > 0) {
      received_.append(chunk, n);
      continue;
    }
    int error = SSL_get_error(ssl_, n);
    if (error == SSL_ERROR_WANT_READ && wait_for(POLLIN, deadline))
      continue;
    if (error == SSL_ERROR_WANT_WRITE && wait_for(POLLOUT, deadline))
      continue;
    return false;
  }
  return true;
}

int tls_test_client::read_until_closed(int timeout_ms)
{
  if (!ssl_)
    return 0;
  long long deadline = tesk_monotonic_useconds() + timeout_ms * 1000LL;
  for (;;) {
    char chunk[4096];
    ERR_clear_error();
    int n = SSL_read(ssl_, chunk, sizeof chunk);
    if (n > 0) {
      received_.append(chunk, n);
      continue;
    }
    int error = SSL_get_error(ssl_, n);
    if (error == SSL_ERROR_ZERO_RETURN)
      return 1;
    if (error == SSL_ERROR_WANT_READ) {
      if (wait_for(POLLIN, deadline))
        continue;
      return -1;
    }
    if (error == SSL_ERROR_WANT_WRITE) {
      if (wait_for(POLLOUT, deadline))
        continue;
      return -1;
    }
    return 0;
  }
}

std::string tls_test_client::take()
{
  std::string taken;
  taken.swap(received_);
  return taken;
}

X509* tls_test_client::peer_certificate() const
{
  return ssl_ ? SSL_get0_peer_certificate(ssl_) : nullptr;
}
