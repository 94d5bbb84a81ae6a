#include "socket_test_helpers.h"
#include "support/log_capture.h"
#include "support/poll_until.h"
#include "support/temp_dir.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/tcp_socket.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int connect_limit_ms = 5000;
constexpr int io_limit_ms = 5000;
constexpr int server_done_ms = 5000;

// Connects to server, with TLS when tls is set (a first contact, pinned into dir).
void connect_to(tesk_tcp_socket& socket, const tls_test_server& server, bool tls,
                const temp_dir& dir)
{
  if (tls) {
    ASSERT_EQ(tesk_ssl_startup(), 1);
    ASSERT_EQ(socket.enable_ssl(), 1);
    ASSERT_EQ(socket.set_peer_identity("localhost", server.port(),
                                       (dir.path() + "/pins.txt").c_str()),
              1);
  }
  sockaddr_in address = loopback_address();
  ASSERT_EQ(socket.blocking_connect(&address, server.port(), connect_limit_ms), 1)
      << "write error " << socket.write_error;
  ASSERT_EQ(socket.get_connection_status(), TESK_SOCKET_CONNECTED);
}

// Reads until the connection ends; the result of the final read.
int read_until_end(tesk_tcp_socket& socket)
{
  char buffer[4096];
  int64_t give_up = tesk_monotonic_useconds() + (int64_t)io_limit_ms * 1000;
  int n = 0;
  while (n >= 0 && tesk_monotonic_useconds() < give_up)
    n = socket.blocking_read(buffer, sizeof buffer, 100);
  return n;
}

}  // namespace

TEST(tcp_socket, connect_to_a_port_without_listener_is_refused)
{
  tesk_tcp_socket socket;
  sockaddr_in address = loopback_address();
  EXPECT_EQ(socket.blocking_connect(&address, unused_loopback_port(), connect_limit_ms), -1);
  EXPECT_EQ(socket.write_error, TESK_ERROR_REFUSED);
  EXPECT_EQ(socket.get_connection_status(), TESK_SOCKET_UNCONNECTED);
}

TEST(tcp_socket, reading_or_writing_a_socket_never_connected_fails_with_not_connected)
{
  tesk_tcp_socket socket;
  char buffer[16];
  EXPECT_EQ(socket.nonblocking_read(buffer, sizeof buffer), -1);
  EXPECT_EQ(socket.read_error, TESK_ERROR_NOT_CONNECTED);
  EXPECT_EQ(socket.blocking_read(buffer, sizeof buffer, 10), -1);
  EXPECT_EQ(socket.nonblocking_write("x", 1), -1);
  EXPECT_EQ(socket.write_error, TESK_ERROR_NOT_CONNECTED);
  EXPECT_EQ(socket.blocking_write("x", 1, 10), -1);
  EXPECT_EQ(socket.get_connection_status(), TESK_SOCKET_UNCONNECTED);
  EXPECT_EQ(socket.retry_nonblocking_connect(), -1);
  EXPECT_EQ(socket.write_error, TESK_ERROR_NOT_CONNECTED);
}

TEST(tcp_socket, plain_connection_carries_bytes_both_ways)
{
  temp_dir dir;
  tls_test_server server(nullptr);
  server.send("hello").receive(5).close_with_notify();
  tesk_tcp_socket socket;
  connect_to(socket, server, false, dir);
  EXPECT_EQ(read_bytes(socket, 5, io_limit_ms), "hello");
  EXPECT_EQ(socket.blocking_write("world", 5, io_limit_ms), 5);
  EXPECT_EQ(read_until_end(socket), -1);
  EXPECT_EQ(socket.read_error, 0);
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
  EXPECT_EQ(server.received(), "world");
  EXPECT_EQ(server.handshakes(), 0);
}

TEST(tcp_socket, connecting_again_while_connected_is_refused)
{
  temp_dir dir;
  tls_test_server server(nullptr);
  server.stay_silent();
  tesk_tcp_socket socket;
  connect_to(socket, server, false, dir);
  sockaddr_in address = loopback_address();
  EXPECT_EQ(socket.start_nonblocking_connect(&address, server.port()), -1);
  EXPECT_EQ(socket.write_error, TESK_ERROR_IS_CONNECTED);
  EXPECT_EQ(socket.get_connection_status(), TESK_SOCKET_CONNECTED);
  socket.disconnect_close();
}

TEST(tcp_socket, orderly_close_and_reset_are_told_apart_by_the_read_error)
{
  struct row
  {
    const char* name;
    bool tls;
    tls_test_server& (tls_test_server::*close_step)();
    int read_error;
  };
  const row table[] = {
      {"plain close", false, &tls_test_server::close_with_notify, 0},
      {"plain reset", false, &tls_test_server::reset, TESK_ERROR_CONNECTION_RESET},
      {"tls close_notify", true, &tls_test_server::close_with_notify, 0},
      {"tls close without close_notify", true, &tls_test_server::close_without_notify, 0},
      {"tls reset", true, &tls_test_server::reset, TESK_ERROR_CONNECTION_RESET},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    temp_dir dir;
    test_certificate certificate("localhost", "DNS:localhost");
    tls_test_server server(r.tls ? &certificate : nullptr);
    // The reply proves the client has read "bye" before the server ends the connection.
    (server.send("bye").receive(2).*r.close_step)();
    tesk_tcp_socket socket;
    connect_to(socket, server, r.tls, dir);
    EXPECT_EQ(read_bytes(socket, 3, io_limit_ms), "bye");
    EXPECT_EQ(socket.blocking_write("ok", 2, io_limit_ms), 2);
    EXPECT_EQ(read_until_end(socket), -1);
    EXPECT_EQ(socket.read_error, r.read_error);
    EXPECT_EQ(socket.get_connection_status(), TESK_SOCKET_UNCONNECTED);
  }
}

TEST(tcp_socket, partial_writes_resume_where_they_stopped)
{
  // Large enough to fill both socket buffers while the server does not read.
  constexpr size_t total = 16u << 20;
  const std::string data = counting_pattern(total);
  for (bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "tls" : "plain");
    temp_dir dir;
    test_certificate certificate("localhost", "DNS:localhost");
    tls_test_server server(tls ? &certificate : nullptr);
    server.wait_for_release().receive(total).close_with_notify();
    tesk_tcp_socket socket;
    connect_to(socket, server, tls, dir);

    size_t sent = 0;
    bool saw_partial = false;
    for (;;) {
      int n = socket.nonblocking_write(data.data() + sent, (int)(total - sent));
      ASSERT_GE(n, 0);
      if (n == 0)
        break;
      saw_partial = saw_partial || (size_t)n < total - sent;
      sent += (size_t)n;
      ASSERT_LT(sent, total) << "the socket took everything; nothing was left to resume";
    }
    EXPECT_TRUE(saw_partial);

    // Like the connection pump: the unsent rest moves to the front of another buffer.
    const std::string pending = data.substr(sent);
    size_t done = 0;
    server.release();
    int64_t give_up = tesk_monotonic_useconds() + (int64_t)io_limit_ms * 1000;
    while (done < pending.size() && tesk_monotonic_useconds() < give_up) {
      int n = socket.blocking_write(pending.data() + done, (int)(pending.size() - done), 100);
      ASSERT_GE(n, 0) << "write error " << socket.write_error;
      done += (size_t)n;
    }
    EXPECT_EQ(done, pending.size());
    ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
    EXPECT_TRUE(server.received() == data) << "received " << server.received().size() << " bytes";
    socket.disconnect_close();
  }
}

TEST(tcp_socket, enable_ssl_twice_reports_once_and_only_works_while_unconnected)
{
  log_capture log;
  tesk_tcp_socket socket;
  EXPECT_EQ(socket.enable_ssl(), 1);
  EXPECT_EQ(socket.enable_ssl(), 1);
  EXPECT_EQ(log.count("Error in tesk_server_socket_writeable::make_ssl_capable(), socket already "
                      "SSL enabled.\n"),
            1);

  temp_dir dir;
  tls_test_server server(nullptr);
  server.stay_silent();
  tesk_tcp_socket plain;
  connect_to(plain, server, false, dir);
  EXPECT_EQ(plain.enable_ssl(), 0);
  EXPECT_EQ(plain.disable_ssl(), 0);
  EXPECT_EQ(plain.set_peer_identity("localhost", 1, nullptr), 0);
  EXPECT_EQ(log.count("Error in tesk_tcp_socket::enable_ssl(), socket not in unconnected state.\n"), 1);
  EXPECT_EQ(log.count("Error in tesk_tcp_socket::disable_ssl(), socket not in unconnected state.\n"), 1);
  plain.disconnect_close();
  EXPECT_EQ(plain.enable_ssl(), 1);
}

TEST(tcp_socket, nonblocking_connect_completes_through_status_polls)
{
  ASSERT_EQ(tesk_ssl_startup(), 1);
  temp_dir dir;
  test_certificate certificate("localhost", "DNS:localhost");
  tls_test_server server(&certificate);
  server.send("hi").receive(3).close_with_notify();
  tesk_tcp_socket socket;
  ASSERT_EQ(socket.enable_ssl(), 1);
  ASSERT_EQ(socket.set_peer_identity("localhost", server.port(), (dir.path() + "/pins").c_str()), 1);
  sockaddr_in address = loopback_address();
  ASSERT_EQ(socket.start_nonblocking_connect(&address, server.port()), 0);
  int status = TESK_SOCKET_CONNECTING;
  poll_until([] {},
             [&] {
               status = socket.get_connection_status();
               return status == TESK_SOCKET_CONNECTED || status == TESK_SOCKET_UNCONNECTED;
             },
             connect_limit_ms, 2);
  ASSERT_EQ(status, TESK_SOCKET_CONNECTED) << "write error " << socket.write_error;
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_FIRST_USE);
  EXPECT_EQ(read_bytes(socket, 2, io_limit_ms), "hi");
  EXPECT_EQ(socket.blocking_write("abc", 3, io_limit_ms), 3);
  EXPECT_EQ(read_until_end(socket), -1);
  EXPECT_EQ(socket.read_error, 0);
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
  EXPECT_EQ(server.received(), "abc");
}

TEST(tcp_socket, failed_tls_object_allocation_leaves_the_connect_pending_until_a_poll_succeeds)
{
  ASSERT_EQ(tesk_ssl_startup(), 1);
  temp_dir dir;
  test_certificate certificate("localhost", "DNS:localhost");
  tls_test_server server(&certificate);
  server.send("up").close_with_notify();
  tesk_tcp_socket socket;
  ASSERT_EQ(socket.enable_ssl(), 1);
  ASSERT_EQ(socket.set_peer_identity("localhost", server.port(), (dir.path() + "/pins").c_str()), 1);

  log_capture log;
  SSL_CTX* context = global_ssl_context;
  global_ssl_context = nullptr;
  sockaddr_in address = loopback_address();
  int result = socket.blocking_connect(&address, server.port(), connect_limit_ms);
  int status = socket.get_connection_status();
  global_ssl_context = context;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(status, TESK_SOCKET_CONNECTING);
  EXPECT_EQ(log.count("Unable to allocate SSL struct in tesk_tcp_socket::ssl_try_connect(), did "
                      "you run tesk_ssl_startup()?\n"),
            2);

  poll_until([] {},
             [&] {
               status = socket.get_connection_status();
               return status != TESK_SOCKET_CONNECTING && status != TESK_SOCKET_TLS_HANDSHAKE;
             },
             connect_limit_ms, 2);
  ASSERT_EQ(status, TESK_SOCKET_CONNECTED);
  EXPECT_EQ(read_bytes(socket, 2, io_limit_ms), "up");
  socket.disconnect_close();
}

TEST(tcp_socket, connect_gives_up_with_timeout_after_its_limit)
{
  // The limit covers the TCP connect and the TLS handshake together.
  constexpr int limit_ms = 300;
  constexpr int64_t generous_upper_bound_us = 3000000;
  ASSERT_EQ(tesk_ssl_startup(), 1);
  test_certificate certificate("localhost", "DNS:localhost");

  for (bool during_tls : {true, false}) {
    SCOPED_TRACE(during_tls ? "peer accepts and stays silent" : "TCP connect never completes");
    tls_test_server server(&certificate);
    server.silent_accept();
    int filler = -1;
    int port = server.port();
    int backlog_full = -1;
    if (!during_tls) {
      // A listener whose one-place accept queue is taken drops further connects.
      backlog_full = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address = loopback_address();
      socklen_t length = sizeof address;
      bind(backlog_full, reinterpret_cast<sockaddr*>(&address), length);
      listen(backlog_full, 0);
      getsockname(backlog_full, reinterpret_cast<sockaddr*>(&address), &length);
      port = ntohs(address.sin_port);
      filler = socket(AF_INET, SOCK_STREAM, 0);
      ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&address), length), 0);
    }
    tesk_tcp_socket client;
    ASSERT_EQ(client.enable_ssl(), 1);
    ASSERT_EQ(client.set_peer_identity("localhost", port, nullptr), 1);
    sockaddr_in address = loopback_address();
    int64_t started = tesk_monotonic_useconds();
    int result = client.blocking_connect(&address, port, limit_ms);
    int64_t elapsed = tesk_monotonic_useconds() - started;
    EXPECT_EQ(result, -1);
    EXPECT_EQ(client.write_error, TESK_ERROR_TIMEOUT);
    EXPECT_EQ(client.get_connection_status(), TESK_SOCKET_UNCONNECTED);
    EXPECT_GE(elapsed, (int64_t)limit_ms * 1000);
    EXPECT_LT(elapsed, generous_upper_bound_us);
    if (filler >= 0)
      close(filler);
    if (backlog_full >= 0)
      close(backlog_full);
  }
}

// A TLS record read in part leaves the rest inside the TLS layer, where the descriptor
// no longer shows it: the owner is told, so it keeps reading without waiting for the
// descriptor to become readable again.
TEST(tcp_socket, bytes_held_inside_tls_are_reported_until_read)
{
  temp_dir dir;
  test_certificate certificate{"localhost", "DNS:localhost,IP:127.0.0.1"};
  tls_test_server server(&certificate);
  const std::string record(12000, 'r');   // one record: less than TLS's 16 KiB
  server.send(record).stay_silent();
  tesk_tcp_socket socket;
  connect_to(socket, server, true, dir);

  char small[1000];
  int n = 0;
  ASSERT_TRUE(poll_until([&] { n = socket.nonblocking_read(small, sizeof small); }, [&] { return n != 0; },
                         io_limit_ms, 1));
  ASSERT_EQ(n, 1000);
  EXPECT_EQ(socket.buffered_read_bytes(), 11000);
  char rest[20000];
  EXPECT_EQ(socket.nonblocking_read(rest, sizeof rest), 11000);
  EXPECT_EQ(socket.buffered_read_bytes(), 0);
  socket.disconnect_close();
  EXPECT_EQ(socket.buffered_read_bytes(), 0);
}
