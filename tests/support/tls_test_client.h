#pragma once
// A TLS client for tests against servers on 127.0.0.1: connects, sends, and reads
// with time limits so a silent server fails the test instead of hanging it.

#include <openssl/ssl.h>

#include <string>

class tls_test_client
{
public:
  tls_test_client() = default;
  ~tls_test_client();
  tls_test_client(const tls_test_client&) = delete;
  tls_test_client& operator=(const tls_test_client&) = delete;

  // TCP connect to 127.0.0.1:port and TLS handshake within timeout_ms. With a CA
  // file the server must present a certificate it signs for "localhost".
  bool connect(int port, const char* ca_file = nullptr, int timeout_ms = 10000);
  // Sends all of text; false on failure.
  bool send(const std::string& text, int timeout_ms = 10000);
  // Reads until what has arrived since the last take() contains needle; false at
  // the time limit, on an error or at the end of the stream.
  bool read_until(const std::string& needle, int timeout_ms = 10000);
  // Reads until the stream ends. 1: the server sent close_notify; 0: the
  // connection ended without it (reset or bare close); -1: time limit.
  int read_until_closed(int timeout_ms = 10000);
  // The bytes received since the last take(), removed from the store.
  std::string take();
  const std::string& received() const { return received_; }
  // The server's certificate, or null before a connection.
  X509* peer_certificate() const;

private:
  // Waits for the socket; false at the deadline.
  bool wait_for(short events, long long deadline_us);

  SSL_CTX* context_ = nullptr;
  SSL* ssl_ = nullptr;
  int fd_ = -1;
  std::string received_;
};
