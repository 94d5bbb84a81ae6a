#pragma once
// A scripted server on 127.0.0.1 for socket tests, running on its own thread: TLS
// with a test certificate, or plain TCP. Each accepted connection runs the script
// (after the TLS handshake); without a closing step it then reads until the peer
// closes. Everything it reads is recorded.

#include "support/test_certificate.h"

#include <condition_variable>
#include <mutex>
#include <openssl/types.h>
#include <string>
#include <thread>
#include <vector>

class tls_test_server
{
public:
  // certificate null: plain TCP. The certificate must outlive the server.
  explicit tls_test_server(const test_certificate* certificate);
  ~tls_test_server();
  tls_test_server(const tls_test_server&) = delete;
  tls_test_server& operator=(const tls_test_server&) = delete;

  int port() const { return port_; }

  // Script steps, in order, for every connection accepted afterwards. The server
  // accepts from construction on; set the script before connecting.
  tls_test_server& send(const std::string& bytes);
  tls_test_server& receive(size_t count);      // reads until count more bytes arrived
  tls_test_server& wait_for_release();         // reads nothing until release()
  tls_test_server& close_with_notify();        // TLS close_notify (plain: FIN), then close
  tls_test_server& close_without_notify();     // closes the descriptor only
  tls_test_server& reset();                    // SO_LINGER 0: the peer sees a reset
  tls_test_server& stay_silent();              // holds the connection until destroyed
  // Accepts connections but never speaks, not even the TLS handshake.
  tls_test_server& silent_accept();
  // Serves later connections with another certificate.
  void use_certificate(const test_certificate* certificate);
  void release();

  // Waits up to milliseconds until count connections have ended; true when they have.
  bool wait_connections_done(int count, int milliseconds);
  std::string received() const;
  int handshakes() const;
  std::string last_server_name() const;  // name the client sent in its handshake

private:
  enum class step_kind { send, receive, wait_release, close_notify, close_plain, reset, silent };
  struct step
  {
    step_kind kind;
    std::string bytes;
    size_t count;
  };

  void run();
  void serve(int fd);
  bool wait_io(int fd, bool for_write);
  bool handshake(int fd, SSL* ssl);
  bool send_all(int fd, SSL* ssl, const std::string& bytes);
  long read_some(int fd, SSL* ssl);   // > 0 bytes recorded, 0 nothing yet, < 0 ended
  void hold_until(bool released_only);
  tls_test_server& add(step_kind kind, const std::string& bytes = "", size_t count = 0);

  int listen_fd_ = -1;
  int port_ = 0;
  SSL_CTX* context_ = nullptr;

  mutable std::mutex mutex_;
  std::vector<step> script_;
  bool never_speak_ = false;
  std::condition_variable changed_;
  const test_certificate* certificate_;
  bool stopping_ = false;
  bool released_ = false;
  int done_ = 0;
  int handshakes_ = 0;
  std::string received_;
  std::string server_name_;
  std::thread thread_;
};
