#include "tesk_socket/tcp_socket.h"

#include "tesk_core/notify.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <openssl/err.h>
#include <openssl/ssl.h>

namespace {

constexpr int64_t no_deadline = -1;

void report(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_SOCKET);
}

// Milliseconds left until deadline (rounded up so a wait never ends early), or -1
// for no deadline.
int milliseconds_left(int64_t deadline)
{
  if (deadline == no_deadline)
    return -1;
  int64_t left = deadline - tesk_monotonic_useconds();
  if (left <= 0)
    return 0;
  return (int)((left + 999) / 1000);
}

}  // namespace

tesk_tcp_socket::~tesk_tcp_socket()
{
  if (socket_.is_open()) {
    report("Error in ~tesk_tcp_socket(), socket not closed.", TESK_NOTIFY_FAILURE);
    socket_.close();
  }
  SSL_free(ssl_);
}

int tesk_tcp_socket::enable_ssl()
{
  if (state_ != TESK_SOCKET_UNCONNECTED) {
    report("Error in tesk_tcp_socket::enable_ssl(), socket not in unconnected state.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (ssl_enabled_) {
    report("Error in tesk_server_socket_writeable::make_ssl_capable(), socket already SSL enabled.",
           TESK_NOTIFY_FAILURE);
    return 1;
  }
  ssl_enabled_ = 1;
  return 1;
}

int tesk_tcp_socket::disable_ssl()
{
  if (state_ != TESK_SOCKET_UNCONNECTED) {
    report("Error in tesk_tcp_socket::disable_ssl(), socket not in unconnected state.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  ssl_enabled_ = 0;
  SSL_free(ssl_);
  ssl_ = nullptr;
  return 1;
}

int tesk_tcp_socket::set_peer_identity(const char* host, int port, const char* pin_file)
{
  if (state_ != TESK_SOCKET_UNCONNECTED) {
    report("Error in tesk_tcp_socket::set_peer_identity(), socket not in unconnected state.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (!host || !*host || (int)strlen(host) >= TESK_PEER_HOST_CAPACITY || port < 1 ||
      port > 65535 || (pin_file && (!*pin_file || (int)strlen(pin_file) >= TESK_PEER_PIN_FILE_CAPACITY))) {
    report("Error in tesk_tcp_socket::set_peer_identity(), unusable host, port or pin file.",
           TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  snprintf(peer_host_, sizeof peer_host_, "%s", host);
  peer_port_ = port;
  snprintf(pin_file_, sizeof pin_file_, "%s", pin_file ? pin_file : "");
  return 1;
}

void tesk_tcp_socket::close_after_failure()
{
  state_ = TESK_SOCKET_UNCONNECTED;
  tcp_established_ = 0;
  socket_.close();
}

int tesk_tcp_socket::fail_connect(int code)
{
  write_error = code;
  close_after_failure();
  return -1;
}

int tesk_tcp_socket::start_nonblocking_connect(const sockaddr_in* address, int port)
{
  if (state_ == TESK_SOCKET_CONNECTING || state_ == TESK_SOCKET_TLS_HANDSHAKE) {
    write_error = TESK_ERROR_IN_PROGRESS;
    return -1;
  }
  if (state_ == TESK_SOCKET_CONNECTED) {
    write_error = TESK_ERROR_IS_CONNECTED;
    return -1;
  }
  if (!address) {
    write_error = TESK_ERROR_BAD_ARGUMENT;
    return -1;
  }
  if (socket_.is_open()) {
    report("Error in tesk_tcp_socket::start_nonblocking_connect(), socket not closed.",
           TESK_NOTIFY_FAILURE);
    socket_.close();
  }
  trust_result_ = TESK_TRUST_NOT_CHECKED;
  peer_fingerprint_[0] = 0;
  tcp_established_ = 0;
  read_error = 0;
  if (!socket_.open(AF_INET, SOCK_STREAM, 0)) {
    report("Error in tesk_tcp_socket::start_nonblocking_connect(), unable to create new socket?",
           TESK_NOTIFY_ERROR);
    write_error = TESK_ERROR_NO_DESCRIPTORS;
    return -1;
  }
  state_ = TESK_SOCKET_CONNECTING;
  remote_address_ = *address;
  remote_address_.sin_family = AF_INET;
  remote_address_.sin_port = htons((uint16_t)port);
  if (!socket_.set_nonblocking())
    return fail_connect(TESK_ERROR_UNKNOWN);
  int result = socket_.connect(reinterpret_cast<const sockaddr*>(&remote_address_),
                               sizeof remote_address_);
  if (result == 0 || result == TESK_ERROR_IS_CONNECTED) {
    write_error = 0;
    tcp_established_ = 1;
    return ssl_try_connect();
  }
  write_error = result;
  if (tesk_network_socket::is_generic_retry_error_code(result) || result == TESK_ERROR_ALREADY)
    return 0;
  close_after_failure();
  return result;
}

// Writability ends a TCP connect; the error it left on the socket tells whether it failed.
int tesk_tcp_socket::finish_tcp_connect()
{
  int pending = socket_.get_pending_error();
  if (pending != 0)
    return fail_connect(pending);
  tcp_established_ = 1;
  return ssl_try_connect();
}

int tesk_tcp_socket::blocking_connect(const sockaddr_in* address, int port, int milliseconds)
{
  int64_t deadline =
      milliseconds < 0 ? no_deadline : tesk_monotonic_useconds() + (int64_t)milliseconds * 1000;
  int result = start_nonblocking_connect(address, port);
  if (result != 0)
    return result > 0 ? 1 : -1;
  for (;;) {
    if (state_ == TESK_SOCKET_CONNECTED)
      return 1;
    if (state_ == TESK_SOCKET_CONNECTING && tcp_established_)
      return 0;  // the TLS object could not be created; a status poll tries again
    int wanted = state_ == TESK_SOCKET_CONNECTING ? TESK_READY_WRITE : ssl_wanted_;
    int left = milliseconds_left(deadline);
    int ready = left == 0 ? 0 : socket_.wait_ready(wanted, left);
    if (ready == TESK_ERROR_INTERRUPTED)
      continue;
    if (ready < 0)
      return fail_connect(TESK_ERROR_UNKNOWN);
    if (ready == 0)
      return fail_connect(TESK_ERROR_TIMEOUT);
    result = state_ == TESK_SOCKET_CONNECTING ? finish_tcp_connect() : ssl_retry_connect();
    if (result < 0)
      return -1;
  }
}

int tesk_tcp_socket::retry_nonblocking_connect()
{
  if (state_ == TESK_SOCKET_CONNECTED) {
    write_error = TESK_ERROR_IS_CONNECTED;
    return -1;
  }
  if (state_ == TESK_SOCKET_UNCONNECTED) {
    write_error = TESK_ERROR_NOT_CONNECTED;
    return -1;
  }
  if (state_ == TESK_SOCKET_TLS_HANDSHAKE)
    return ssl_retry_connect();
  int ready = socket_.wait_ready(TESK_READY_WRITE, 0);
  if (ready == 0 || tesk_network_socket::is_generic_retry_error_code(ready))
    return 0;
  if (ready < 0)
    return fail_connect(ready);
  return finish_tcp_connect();
}

int tesk_tcp_socket::get_connection_status()
{
  if (state_ == TESK_SOCKET_CONNECTING || state_ == TESK_SOCKET_TLS_HANDSHAKE)
    retry_nonblocking_connect();
  return state_;
}

int tesk_tcp_socket::ssl_try_connect()
{
  if (!ssl_enabled_) {
    state_ = TESK_SOCKET_CONNECTED;
    return 1;
  }
  if (state_ != TESK_SOCKET_CONNECTING) {
    report("Error in tesk_tcp_socket::ssl_try_connect(), socket not in connecting state.",
           TESK_NOTIFY_FAILURE);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  SSL_free(ssl_);
  ERR_clear_error();
  ssl_ = global_ssl_context ? SSL_new(global_ssl_context) : nullptr;
  if (!ssl_) {
    report("Unable to allocate SSL struct in tesk_tcp_socket::ssl_try_connect(), did you run "
           "tesk_ssl_startup()?",
           TESK_NOTIFY_FAILURE);
    tesk_ssl_report_error_line(0);
    return 0;
  }
  // The owner keeps unsent bytes and offers them again from wherever they now are.
  SSL_set_mode(ssl_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  if (SSL_set_cipher_list(ssl_, global_ssl_cipher_parms) != 1) {
    report("Error in tesk_tcp_socket::ssl_try_connect(), unable to set cipher list?",
           TESK_NOTIFY_FAILURE);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  if (peer_host_[0] && !tesk_ssl_set_expected_host(ssl_, peer_host_)) {
    report("Error in tesk_tcp_socket::ssl_try_connect(), unable to set the peer host name?",
           TESK_NOTIFY_FAILURE);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  if (SSL_set_fd(ssl_, socket_.descriptor()) != 1) {
    report("Error in tesk_tcp_socket::ssl_try_connect(), set_fd failed?", TESK_NOTIFY_FAILURE);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  state_ = TESK_SOCKET_TLS_HANDSHAKE;
  return ssl_retry_connect();
}

int tesk_tcp_socket::ssl_retry_connect()
{
  if (!ssl_) {
    report("Error in tesk_tcp_socket::ssl_retry_connect(), NULL ssl context?", TESK_NOTIFY_FAILURE);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  ERR_clear_error();
  int result = SSL_connect(ssl_);
  if (result > 0)
    return accept_or_refuse_peer();
  if (result == 0) {
    report("Warning in tesk_tcp_socket::ssl_retry_connect(), SSL connect failed due to protocol "
           "issue.",
           TESK_NOTIFY_PROTOCOL);
    return fail_connect(TESK_ERROR_CONNECTION_RESET);
  }
  int error = SSL_get_error(ssl_, result);
  if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
    ssl_wanted_ = error == SSL_ERROR_WANT_READ ? TESK_READY_READ : TESK_READY_WRITE;
    return 0;
  }
  if (error == SSL_ERROR_ZERO_RETURN) {
    report("Controlled ssl close in tesk_tcp_socket::ssl_retry_connect(), bailing.",
           TESK_NOTIFY_PROTOCOL);
  } else {
    report("SSL connect failed in tesk_tcp_socket::ssl_retry_connect().", TESK_NOTIFY_PROTOCOL);
    tesk_ssl_report_error_line(error);
  }
  return fail_connect(TESK_ERROR_CONNECTION_RESET);
}

// Decided before the connection counts as usable, so an untrusted peer never gets data.
int tesk_tcp_socket::accept_or_refuse_peer()
{
  trust_result_ = tesk_decide_peer_trust(ssl_, peer_host_, peer_port_,
                                         pin_file_[0] ? pin_file_ : nullptr, peer_fingerprint_,
                                         sizeof peer_fingerprint_);
  if (tesk_trust_is_accepted(trust_result_)) {
    state_ = TESK_SOCKET_CONNECTED;
    return 1;
  }
  report("Warning in tesk_tcp_socket::ssl_retry_connect(), peer certificate not trusted.",
         TESK_NOTIFY_PROTOCOL);
  return fail_connect(TESK_ERROR_PEER_UNTRUSTED);
}

int tesk_tcp_socket::nonblocking_read(char* buffer, int size)
{
  if (state_ != TESK_SOCKET_CONNECTED) {
    read_error = TESK_ERROR_NOT_CONNECTED;
    return -1;
  }
  if (!buffer || size < 1)
    return 0;
  if (ssl_) {
    ERR_clear_error();
    errno = 0;
    int count = SSL_read(ssl_, buffer, size);
    int system_error = errno;
    if (count > 0)
      return count;
    int error = SSL_get_error(ssl_, count);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
      return 0;
    if (error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && system_error == 0)) {
      read_error = 0;
    } else {
      report("Unexpected ssl close in tesk_tcp_socket::nonblocking_read().", TESK_NOTIFY_INFO);
      read_error = TESK_ERROR_CONNECTION_RESET;
      tesk_ssl_report_error_line(error);
    }
    close_after_failure();
    return -1;
  }
  int count = socket_.read(buffer, size);
  if (count > 0)
    return count;
  if (count == 0) {
    read_error = 0;
    close_after_failure();
    return -1;
  }
  read_error = count;
  if (tesk_network_socket::is_generic_retry_error_code(count))
    return 0;
  close_after_failure();
  return -1;
}

int tesk_tcp_socket::buffered_read_bytes() const
{
  if (!ssl_ || state_ != TESK_SOCKET_CONNECTED)
    return 0;
  // Bytes of a record not yet decrypted count too: the descriptor will not show them again.
  int decrypted = SSL_pending(ssl_);
  if (decrypted > 0)
    return decrypted;
  return SSL_has_pending(ssl_) ? 1 : 0;
}

int tesk_tcp_socket::blocking_read(char* buffer, int size, int milliseconds)
{
  if (state_ != TESK_SOCKET_CONNECTED) {
    read_error = TESK_ERROR_NOT_CONNECTED;
    return -1;
  }
  if (!buffer || size <= 0)
    return 0;
  // The TLS layer may already hold decoded data that the descriptor no longer shows.
  if (ssl_) {
    int count = nonblocking_read(buffer, size);
    if (count != 0)
      return count;
  }
  int ready = socket_.wait_ready(TESK_READY_READ, milliseconds);
  if (ready == 0 || tesk_network_socket::is_generic_retry_error_code(ready))
    return 0;
  if (ready < 0) {
    read_error = ready;
    close_after_failure();
    return -1;
  }
  return nonblocking_read(buffer, size);
}

int tesk_tcp_socket::nonblocking_write(const char* data, int length)
{
  if (state_ != TESK_SOCKET_CONNECTED) {
    write_error = TESK_ERROR_NOT_CONNECTED;
    return -1;
  }
  if (!data || length < 1)
    return 0;
  if (ssl_) {
    ERR_clear_error();
    int count = SSL_write(ssl_, data, length);
    if (count > 0)
      return count;
    int error = SSL_get_error(ssl_, count);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
      return 0;
    if (error == SSL_ERROR_ZERO_RETURN) {
      write_error = 0;
      report("Clean SSL shutdown in tesk_tcp_socket::nonblocking_write().", TESK_NOTIFY_INFO);
    } else {
      write_error = TESK_ERROR_CONNECTION_RESET;
      report("Unexpected ssl close in tesk_tcp_socket::nonblocking_write().", TESK_NOTIFY_INFO);
    }
    close_after_failure();
    return -1;
  }
  int count = socket_.write(data, length);
  if (count >= 0)
    return count;
  write_error = count;
  if (tesk_network_socket::is_generic_retry_error_code(count))
    return 0;
  close_after_failure();
  return -1;
}

int tesk_tcp_socket::blocking_write(const char* data, int length, int milliseconds)
{
  if (state_ != TESK_SOCKET_CONNECTED) {
    write_error = TESK_ERROR_NOT_CONNECTED;
    return -1;
  }
  if (!data || length < 1)
    return 0;
  int ready = socket_.wait_ready(TESK_READY_WRITE, milliseconds);
  if (ready == 0 || tesk_network_socket::is_generic_retry_error_code(ready))
    return 0;
  if (ready < 0) {
    write_error = TESK_ERROR_UNKNOWN;
    close_after_failure();
    return -1;
  }
  return nonblocking_write(data, length);
}

void tesk_tcp_socket::disconnect_close()
{
  close_after_failure();
}
