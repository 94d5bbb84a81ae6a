#include "socket_test_helpers.h"
#include "support/child_process.h"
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

int connect_tls(tesk_tcp_socket& socket, const char* host, int port, const char* pin_file)
{
  EXPECT_EQ(tesk_ssl_startup(), 1);
  if (socket.enable_ssl() != 1 || socket.set_peer_identity(host, port, pin_file) != 1)
    return -2;
  sockaddr_in address = loopback_address();
  return socket.blocking_connect(&address, port, connect_limit_ms);
}

// A refused peer: the connect failed, the socket is closed and cannot send.
void expect_refused(tesk_tcp_socket& socket, int result, int trust)
{
  EXPECT_EQ(result, -1);
  EXPECT_EQ(socket.write_error, TESK_ERROR_PEER_UNTRUSTED);
  EXPECT_EQ(socket.get_trust_result(), trust);
  EXPECT_EQ(socket.get_connection_status(), TESK_SOCKET_UNCONNECTED);
  EXPECT_EQ(socket.nonblocking_write("secret", 6), -1);
}

}  // namespace

TEST(peer_trust, first_contact_pins_the_certificate_and_a_changed_one_is_refused)
{
  temp_dir dir;
  const std::string pin_file = dir.path() + "/pins.txt";
  test_certificate first("localhost", "DNS:localhost");
  test_certificate second("localhost", "DNS:localhost");
  tls_test_server server(&first);
  server.send("welcome");
  const std::string pin_line = "localhost:" + std::to_string(server.port()) + " " + first.fingerprint() + "\n";

  tesk_tcp_socket socket;
  ASSERT_EQ(connect_tls(socket, "localhost", server.port(), pin_file.c_str()), 1);
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_FIRST_USE);
  EXPECT_EQ(socket.get_peer_fingerprint(), first.fingerprint());
  EXPECT_EQ(dir.read_file("pins.txt"), pin_line) << "the pin is written before the connect returns";
  EXPECT_EQ(read_bytes(socket, 7, io_limit_ms), "welcome");
  EXPECT_EQ(socket.blocking_write("one", 3, io_limit_ms), 3);
  socket.disconnect_close();
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));

  sockaddr_in address = loopback_address();
  ASSERT_EQ(socket.blocking_connect(&address, server.port(), connect_limit_ms), 1);
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_PIN_MATCHED);
  EXPECT_EQ(read_bytes(socket, 7, io_limit_ms), "welcome");
  EXPECT_EQ(socket.blocking_write("two", 3, io_limit_ms), 3);
  socket.disconnect_close();
  ASSERT_TRUE(server.wait_connections_done(2, server_done_ms));

  server.use_certificate(&second);
  int result = socket.blocking_connect(&address, server.port(), connect_limit_ms);
  expect_refused(socket, result, TESK_TRUST_PIN_MISMATCH);
  EXPECT_EQ(socket.get_peer_fingerprint(), second.fingerprint());
  ASSERT_TRUE(server.wait_connections_done(3, server_done_ms));
  EXPECT_EQ(server.handshakes(), 3);
  EXPECT_EQ(server.received(), "onetwo") << "nothing may reach a refused peer";
  EXPECT_EQ(dir.read_file("pins.txt"), pin_line) << "a refused certificate is not pinned";
}

TEST(peer_trust, pins_are_kept_per_host_and_port)
{
  temp_dir dir;
  const std::string pin_file = dir.path() + "/pins.txt";
  test_certificate first("localhost", "DNS:localhost");
  test_certificate second("localhost", "DNS:localhost");
  tls_test_server server_a(&first);
  tls_test_server server_b(&second);
  tesk_tcp_socket a;
  tesk_tcp_socket b;
  ASSERT_EQ(connect_tls(a, "localhost", server_a.port(), pin_file.c_str()), 1);
  ASSERT_EQ(connect_tls(b, "localhost", server_b.port(), pin_file.c_str()), 1);
  EXPECT_EQ(a.get_trust_result(), TESK_TRUST_FIRST_USE);
  EXPECT_EQ(b.get_trust_result(), TESK_TRUST_FIRST_USE);
  a.disconnect_close();
  b.disconnect_close();
  std::string pins = dir.read_file("pins.txt");
  EXPECT_NE(pins.find(":" + std::to_string(server_a.port()) + " " + first.fingerprint()), std::string::npos);
  EXPECT_NE(pins.find(":" + std::to_string(server_b.port()) + " " + second.fingerprint()), std::string::npos);
}

TEST(peer_trust, unverified_peer_without_pin_file_is_refused)
{
  temp_dir dir;
  test_certificate self_signed("localhost", "DNS:localhost");
  tls_test_server server(&self_signed);
  tesk_tcp_socket socket;
  int result = connect_tls(socket, "localhost", server.port(), nullptr);
  expect_refused(socket, result, TESK_TRUST_UNVERIFIED);
  EXPECT_EQ(socket.get_peer_fingerprint(), self_signed.fingerprint());
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
  EXPECT_EQ(server.received(), "");
}

TEST(peer_trust, tls_peer_is_refused_when_no_identity_was_given)
{
  test_certificate self_signed("localhost", "DNS:localhost");
  tls_test_server server(&self_signed);
  ASSERT_EQ(tesk_ssl_startup(), 1);
  tesk_tcp_socket socket;
  ASSERT_EQ(socket.enable_ssl(), 1);
  sockaddr_in address = loopback_address();
  int result = socket.blocking_connect(&address, server.port(), connect_limit_ms);
  expect_refused(socket, result, TESK_TRUST_UNVERIFIED);
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
  EXPECT_EQ(server.received(), "");
}

TEST(peer_trust, unusable_pin_file_refuses_an_unverified_peer)
{
  temp_dir dir;
  const std::string pin_file = dir.path() + "/no-such-folder/pins.txt";
  test_certificate self_signed("localhost", "DNS:localhost");
  tls_test_server server(&self_signed);
  tesk_tcp_socket socket;
  int result = connect_tls(socket, "localhost", server.port(), pin_file.c_str());
  expect_refused(socket, result, TESK_TRUST_PIN_STORE_FAILED);
}

TEST(peer_trust, certificate_from_a_trusted_authority_must_name_the_host)
{
  temp_dir dir;
  test_certificate authority("Ruvane Test Authority", "", nullptr, true);
  test_certificate other_authority("Other Test Authority", "", nullptr, true);
  test_certificate signed_leaf("localhost", "DNS:localhost,IP:127.0.0.1", &authority);
  test_certificate foreign_leaf("localhost", "DNS:localhost,IP:127.0.0.1", &other_authority);
  ASSERT_TRUE(authority.write_pem(dir.path() + "/authority.pem", ""));
  ASSERT_EQ(tesk_ssl_startup(), 1);
  ASSERT_EQ(tesk_ssl_add_trusted_certificates((dir.path() + "/authority.pem").c_str()), 1);

  struct row
  {
    const char* name;
    const test_certificate* leaf;
    const char* host;
    int trust;
    const char* server_name;  // the name the server saw in the handshake
  };
  const row table[] = {
      {"host name matches", &signed_leaf, "localhost", TESK_TRUST_CA_VERIFIED, "localhost"},
      {"address matches", &signed_leaf, "127.0.0.1", TESK_TRUST_CA_VERIFIED, ""},
      {"host name differs", &signed_leaf, "game.example", TESK_TRUST_UNVERIFIED, "game.example"},
      {"address differs", &signed_leaf, "127.0.0.2", TESK_TRUST_UNVERIFIED, ""},
      {"untrusted authority", &foreign_leaf, "localhost", TESK_TRUST_UNVERIFIED, "localhost"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    tls_test_server server(r.leaf);
    server.send("hi");
    tesk_tcp_socket socket;
    int result = connect_tls(socket, r.host, server.port(), nullptr);
    if (tesk_trust_is_accepted(r.trust)) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(socket.get_trust_result(), r.trust);
      EXPECT_EQ(read_bytes(socket, 2, io_limit_ms), "hi");
      EXPECT_EQ(socket.blocking_write("ok", 2, io_limit_ms), 2);
      socket.disconnect_close();
    } else {
      expect_refused(socket, result, r.trust);
    }
    ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));
    EXPECT_EQ(server.last_server_name(), r.server_name);
    EXPECT_EQ(server.received(), tesk_trust_is_accepted(r.trust) ? "ok" : "");
  }
}

TEST(peer_trust, fingerprint_and_pin_agree_with_the_openssl_tool_against_s_server)
{
  temp_dir dir;
  test_certificate certificate("localhost", "DNS:localhost");
  const std::string certificate_file = dir.path() + "/server.pem";
  const std::string key_file = dir.path() + "/server.key";
  ASSERT_TRUE(certificate.write_pem(certificate_file, key_file));
  std::string printed = child_process::run(
      {"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", certificate_file});
  const std::string marker = "Fingerprint=";
  size_t at = printed.find(marker);
  ASSERT_NE(at, std::string::npos) << printed;
  std::string expected = printed.substr(at + marker.size());
  expected = expected.substr(0, expected.find_first_of("\r\n"));

  // -rev: the server answers every line with the line reversed.
  const int port = unused_loopback_port();
  const std::string listen_on = "127.0.0.1:" + std::to_string(port);
  child_process server({"openssl", "s_server", "-accept", listen_on, "-cert", certificate_file,
                        "-key", key_file, "-naccept", "1", "-rev"});
  ASSERT_TRUE(server.started());
  std::string output = server.read_until("ACCEPT", io_limit_ms);
  ASSERT_NE(output.find("ACCEPT"), std::string::npos) << output;

  const std::string pin_file = dir.path() + "/pins.txt";
  tesk_tcp_socket socket;
  ASSERT_EQ(connect_tls(socket, "localhost", port, pin_file.c_str()), 1);
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_FIRST_USE);
  EXPECT_EQ(socket.get_peer_fingerprint(), expected);
  EXPECT_EQ(dir.read_file("pins.txt"), "localhost:" + std::to_string(port) + " " + expected + "\n");
  EXPECT_EQ(socket.blocking_write("ruvane\n", 7, io_limit_ms), 7);
  EXPECT_EQ(read_bytes(socket, 7, io_limit_ms), "enavur\n");
  socket.disconnect_close();
}

// A man in the middle presents a self-signed certificate; where an authority vouched
// for host:port before, that must be refused, never trusted on first use.
TEST(peer_trust, host_once_verified_by_an_authority_refuses_an_unverified_certificate)
{
  temp_dir dir;
  const std::string pin_file = dir.path() + "/pins.txt";
  test_certificate authority("Ruvane Downgrade Authority", "", nullptr, true);
  test_certificate signed_leaf("localhost", "DNS:localhost,IP:127.0.0.1", &authority);
  test_certificate impostor("localhost", "DNS:localhost,IP:127.0.0.1");
  ASSERT_TRUE(authority.write_pem(dir.path() + "/authority.pem", ""));
  ASSERT_EQ(tesk_ssl_startup(), 1);
  ASSERT_EQ(tesk_ssl_add_trusted_certificates((dir.path() + "/authority.pem").c_str()), 1);

  tls_test_server server(&signed_leaf);
  const std::string authority_line = "localhost:" + std::to_string(server.port()) + " authority\n";
  sockaddr_in address = loopback_address();
  tesk_tcp_socket socket;
  ASSERT_EQ(connect_tls(socket, "localhost", server.port(), pin_file.c_str()), 1);
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_CA_VERIFIED);
  EXPECT_EQ(dir.read_file("pins.txt"), authority_line);
  socket.disconnect_close();
  ASSERT_TRUE(server.wait_connections_done(1, server_done_ms));

  // A second verified connect keeps the file as it is.
  ASSERT_EQ(socket.blocking_connect(&address, server.port(), connect_limit_ms), 1);
  EXPECT_EQ(socket.get_trust_result(), TESK_TRUST_CA_VERIFIED);
  socket.disconnect_close();
  ASSERT_TRUE(server.wait_connections_done(2, server_done_ms));

  server.use_certificate(&impostor);
  int result = socket.blocking_connect(&address, server.port(), connect_limit_ms);
  expect_refused(socket, result, TESK_TRUST_AUTHORITY_LOST);
  ASSERT_TRUE(server.wait_connections_done(3, server_done_ms));
  EXPECT_EQ(server.received(), "");
  EXPECT_EQ(dir.read_file("pins.txt"), authority_line) << "the impostor is not pinned";

  // The same host on another port is unaffected: trust on first use still applies there.
  tls_test_server other(&impostor);
  tesk_tcp_socket fresh;
  ASSERT_EQ(connect_tls(fresh, "localhost", other.port(), pin_file.c_str()), 1);
  EXPECT_EQ(fresh.get_trust_result(), TESK_TRUST_FIRST_USE);
  fresh.disconnect_close();
}

// A self-signed pin is replaced by the authority mark once an authority vouches.
TEST(peer_trust, authority_mark_reads_back_from_the_pin_file)
{
  temp_dir dir;
  const std::string pin_file = dir.path() + "/pins.txt";
  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load(pin_file.c_str()), 1);
  ASSERT_EQ(pins.add("game.example", 3102, "AUTHORITY"), 1);
  tesk_certificate_pins again;
  ASSERT_EQ(again.load(pin_file.c_str()), 1);
  ASSERT_NE(again.find("game.example", 3102), nullptr);
  EXPECT_STREQ(again.find("game.example", 3102), TESK_PIN_AUTHORITY);
}
