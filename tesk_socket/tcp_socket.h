#pragma once
// An outgoing IPv4 TCP connection with optional TLS that connects, reads and writes
// either without blocking (polled by its owner) or within a time limit.
//
// States: 1 unconnected -> 2 TCP connect in progress -> 4 TLS handshake -> 8 connected
// (2 -> 8 directly without TLS); any state -> 1 on failure, end of stream or
// disconnect_close. Reads and writes work only in state 8. With TLS, a peer is used
// only when its certificate is trusted (tesk_socket/peer_trust.h): a refused peer
// fails the connect before a single byte of data is sent to it.

#include "tesk_socket/error_codes.h"
#include "tesk_socket/network_socket.h"
#include "tesk_socket/peer_trust.h"

#include <netinet/in.h>
#include <openssl/types.h>

constexpr int TESK_SOCKET_UNCONNECTED = 1;
constexpr int TESK_SOCKET_CONNECTING = 2;
constexpr int TESK_SOCKET_TLS_HANDSHAKE = 4;
constexpr int TESK_SOCKET_CONNECTED = 8;

constexpr int TESK_PEER_HOST_CAPACITY = 256;        // host name, with its NUL
constexpr int TESK_PEER_PIN_FILE_CAPACITY = 4096;   // pin file path, with its NUL

class tesk_tcp_socket
{
public:
  tesk_tcp_socket() = default;
  ~tesk_tcp_socket();
  tesk_tcp_socket(const tesk_tcp_socket&) = delete;
  tesk_tcp_socket& operator=(const tesk_tcp_socket&) = delete;

  // Switch TLS on or off for the next connect; 1, or 0 when not unconnected.
  // Enabling twice reports once per extra call and still returns 1.
  int enable_ssl();
  int disable_ssl();

  // Names the TLS peer for the next connects: host is sent as the server name and
  // checked against the certificate; host:port keys the pin in pin_file (null: accept
  // only a peer verified against the trusted certificates). Kept across connects.
  // 1, or 0 when not unconnected or an argument is unusable.
  int set_peer_identity(const char* host, int port, const char* pin_file);

  // 1 connected, 0 in progress (poll get_connection_status), negative error code.
  int start_nonblocking_connect(const sockaddr_in* address, int port);
  // TCP connect and TLS handshake together within milliseconds (negative: no limit).
  // 1 connected; -1 failed, socket closed, reason in write_error (-41 time-out,
  // -50 untrusted peer); 0 only when the TLS object could not be created (state 2).
  int blocking_connect(const sockaddr_in* address, int port, int milliseconds);
  // Advances a connect in progress without waiting: 1 connected, 0 not yet, -1 failed.
  int retry_nonblocking_connect();
  // Advances a connect in progress, then returns the state bits.
  int get_connection_status();

  // Bytes read (> 0), 0 for nothing now, -1 when the connection ended (read_error 0:
  // orderly close) or failed (read_error < 0); the socket is then closed.
  int nonblocking_read(char* buffer, int size);
  // The same after waiting at most milliseconds for data (negative: no limit).
  int blocking_read(char* buffer, int size, int milliseconds);
  // Bytes written (> 0, possibly fewer than asked), 0 when the socket cannot take data
  // now, -1 when the connection ended or failed (socket closed). After a 0 with TLS,
  // the next call must start with the same bytes (it may offer more after them).
  int nonblocking_write(const char* data, int length);
  // Waits at most milliseconds until data can be written, then one nonblocking_write.
  int blocking_write(const char* data, int length, int milliseconds);

  // State 1, descriptor closed. TLS flag and peer identity stay.
  void disconnect_close();

  // The descriptor an event loop can watch for readiness; -1 when closed.
  int descriptor() const { return socket_.descriptor(); }
  // Bytes the TLS layer holds that the descriptor no longer shows: the decrypted ones, or 1
  // when only undecrypted ones wait (0 without TLS or when nothing waits).
  int buffered_read_bytes() const;

  // The trust decision of the last TLS handshake (TESK_TRUST_*).
  int get_trust_result() const { return trust_result_; }
  // SHA-256 of the last TLS peer's certificate, "AB:CD:...", or "".
  const char* get_peer_fingerprint() const { return peer_fingerprint_; }

  int read_error = 0;   // 0 or a library error code; 0 after an orderly close
  int write_error = 0;  // 0 or a library error code of the last write or connect

private:
  int finish_tcp_connect();
  int ssl_try_connect();
  int ssl_retry_connect();
  int accept_or_refuse_peer();
  int fail_connect(int code);
  void close_after_failure();

  SSL* ssl_ = nullptr;
  int ssl_enabled_ = 0;
  tesk_network_socket socket_;
  sockaddr_in remote_address_ = {};
  int state_ = TESK_SOCKET_UNCONNECTED;
  int tcp_established_ = 0;                 // TCP is up; only TLS is missing
  int ssl_wanted_ = TESK_READY_READ;        // what a waiting handshake needs
  char peer_host_[TESK_PEER_HOST_CAPACITY] = "";
  int peer_port_ = 0;
  char pin_file_[TESK_PEER_PIN_FILE_CAPACITY] = "";
  int trust_result_ = TESK_TRUST_NOT_CHECKED;
  char peer_fingerprint_[TESK_FINGERPRINT_CAPACITY] = "";
};
