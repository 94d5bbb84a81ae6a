#include "client/net/game_connection.h"
#include "net/recording_owner.h"
#include "support/poll_until.h"
#include "support/temp_dir.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

class GameConnection : public testing::Test
{
protected:
  void SetUp() override { ASSERT_EQ(1, tesk_ssl_startup()); }

  void configure(tesk_game_connection& connection, int port)
  {
    connection.configure("localhost", port, (dir.path() + "/server_certificates.txt").c_str());
    connection.set_client_id(test_client_id);
  }

  // Runs ticks until done() holds or about two seconds passed.
  bool pump_until(tesk_game_connection& connection, const std::function<bool()>& done)
  {
    return poll_until([&] { connection.socket_handler(); }, done, 2000, 2);
  }

  // Ends the first session; then the server shows another certificate, and the
  // next connect is refused before the line queued meanwhile leaves. Call it
  // through ASSERT_NO_FATAL_FAILURE.
  void reconnect_to_an_impostor(tls_test_server& server, tesk_game_connection& connection)
  {
    connection.socket_disconnect("Disconnecting.");
    ASSERT_TRUE(server.wait_connections_done(1, 5000));
    size_t first_session = server.received().size();

    server.use_certificate(&impostor);
    connection.socket_send_command("my password");
    connection.socket_connect(0);
    ASSERT_TRUE(pump_until(connection, [&] { return owner.lost.size() == 2u; }));
    EXPECT_NE(std::string::npos, owner.lost[1].find("certificate has changed"));
    EXPECT_EQ(1, owner.established);
    server.wait_connections_done(2, 2000);
    EXPECT_EQ(first_session, server.received().size());
  }

  temp_dir dir;
  test_certificate certificate{"localhost", "DNS:localhost,IP:127.0.0.1"};
  recording_owner owner;
  test_certificate impostor{"localhost", "DNS:localhost,IP:127.0.0.1"};   // same names, another key
};

}  // namespace

TEST_F(GameConnection, FirstTickConnectsAndSendsTheHandshakeLine)
{
  tls_test_server server(&certificate);
  std::string handshake = std::string("_Ruvane ") + test_client_id + " 1.096.03-mac-rc6\n";
  server.receive(handshake.size()).send("Welcome\n");
  tesk_game_connection connection(owner);
  configure(connection, server.port());

  ASSERT_TRUE(pump_until(connection, [&] { return owner.received == "Welcome\n"; }));
  EXPECT_EQ(handshake, server.received());
  EXPECT_EQ(1, owner.established);
  EXPECT_NE(std::string::npos, owner.shown.find("trusted on first use"));
  EXPECT_TRUE(owner.lost.empty());
}

TEST_F(GameConnection, OrderlyCloseAndResetGiveTheirOwnMessages)
{
  struct row { const char* name; void (*script)(tls_test_server&); const char* message; } rows[] = {
    {"close_notify", [](tls_test_server& s) { s.send("bye\n").close_with_notify(); }, "Connection closed by server."},
    {"no close_notify", [](tls_test_server& s) { s.send("bye\n").close_without_notify(); }, "Connection closed by server."},
    {"reset", [](tls_test_server& s) { s.send("bye\n").reset(); }, "Connection to server lost."},
  };
  for (const row& r : rows) {
    recording_owner fresh;
    tls_test_server server(&certificate);
    r.script(server);
    tesk_game_connection connection(fresh);
    configure(connection, server.port());
    ASSERT_TRUE(pump_until(connection, [&] { return !fresh.lost.empty(); })) << r.name;
    EXPECT_EQ(r.message, fresh.lost[0]) << r.name;
    EXPECT_EQ(0, connection.pending_bytes()) << r.name;
  }
}

// A peer that stops reading makes writes partial; whatever was queued must still
// arrive once, whole and in order.
TEST_F(GameConnection, BackpressureKeepsEveryQueuedByteInOrder)
{
  tls_test_server server(&certificate);
  server.wait_for_release();
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  ASSERT_TRUE(pump_until(connection, [&] { return connection.is_connected() && connection.pending_bytes() == 0; }));

  std::string queued;
  int stalled_ticks = 0;
  for (int line = 0; stalled_ticks < 20 && line < 100000; line++) {
    std::string text = "line " + std::to_string(line) + " " + std::string(900, 'a' + line % 26);
    if (connection.pending_bytes() + (int)text.size() + 1 <= tesk_game_connection::write_buffer_size) {
      connection.socket_send_command(text.c_str());
      queued += text + "\n";
    }
    int before = connection.pending_bytes();
    connection.socket_handler();
    stalled_ticks = connection.pending_bytes() == before ? stalled_ticks + 1 : 0;
  }
  ASSERT_GT(connection.pending_bytes(), 0) << "the peer never pushed back";
  server.release();
  ASSERT_TRUE(pump_until(connection, [&] { return connection.pending_bytes() == 0; }));
  connection.socket_disconnect("done");
  ASSERT_TRUE(server.wait_connections_done(1, 5000));
  std::string got = server.received();
  ASSERT_GE(got.size(), queued.size());
  EXPECT_TRUE(got.substr(got.size() - queued.size()) == queued);
}

TEST_F(GameConnection, ChangedCertificateIsRefusedBeforeAnythingIsSent)
{
  tls_test_server server(&certificate);
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  ASSERT_TRUE(pump_until(connection, [&] { return owner.established == 1 && connection.pending_bytes() == 0; }));
  ASSERT_NO_FATAL_FAILURE(reconnect_to_an_impostor(server, connection));
  EXPECT_NE(std::string::npos, owner.lost[1].find("server_certificates.txt"));
}

TEST_F(GameConnection, RefusedConnectionEndsOnceAndIsNotRetried)
{
  int port;
  {
    tls_test_server gone(nullptr);
    port = gone.port();
  }
  tesk_game_connection connection(owner);
  configure(connection, port);
  ASSERT_TRUE(pump_until(connection, [&] { return !owner.lost.empty(); }));
  for (int tick = 0; tick < 10; tick++)
    connection.socket_handler();
  ASSERT_EQ(1u, owner.lost.size());
  EXPECT_FALSE(connection.is_connecting());
  EXPECT_EQ("Unable to connect to server.", owner.lost[0]);
  EXPECT_NE(std::string::npos, owner.shown.find("nothing is listening on that port"));
}

// What the player typed while a connect that then failed was under way is not lost
// without a word, and never reaches a later connection.
TEST_F(GameConnection, LinesTypedBeforeAFailedConnectAreReportedNotSent)
{
  int port;
  {
    tls_test_server gone(nullptr);
    port = gone.port();
  }
  tesk_game_connection connection(owner);
  configure(connection, port);
  connection.socket_handler();
  ASSERT_TRUE(connection.is_connecting());
  connection.socket_send_command("Aldric");
  connection.socket_send_command("secret");
  ASSERT_TRUE(pump_until(connection, [&] { return !owner.lost.empty(); }));
  EXPECT_NE(std::string::npos, owner.shown.find("2 lines typed while connecting were not sent."));
  EXPECT_EQ(0, connection.pending_bytes());
}

// A peer that never answers ends the connect at its limit, and no tick on the way
// holds the window: each returns at once while the connect waits.
TEST_F(GameConnection, SilentTlsPeerFailsWithinTheConnectLimit)
{
  tls_test_server server(&certificate);
  server.silent_accept();
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  int64_t start = tesk_monotonic_useconds();
  int64_t longest_tick_us = 0;
  int ticks = 0;
  while (owner.lost.empty() && tesk_monotonic_useconds() - start < 20000000) {
    int64_t before = tesk_monotonic_useconds();
    connection.socket_handler();
    longest_tick_us = std::max(longest_tick_us, tesk_monotonic_useconds() - before);
    ticks++;
    tesk_sleep_ms(20);
  }
  int64_t waited_ms = (tesk_monotonic_useconds() - start) / 1000;
  EXPECT_GT(ticks, 10);
  EXPECT_LT(longest_tick_us, 1000000) << "a tick blocked while connecting";
  ASSERT_EQ(1u, owner.lost.size());
  EXPECT_EQ("Unable to connect to server.", owner.lost[0]);
  EXPECT_LE(waited_ms, tesk_game_connection::connect_time_limit_ms + 1500);
  EXPECT_NE(std::string::npos, owner.shown.find("did not answer in time"));
  EXPECT_EQ("", server.received());
}

TEST(GameConnectionBuffer, FullBufferCutsTheLineAndDropsLaterOnes)
{
  recording_owner owner;
  tesk_game_connection connection(owner);
  std::string line(tesk_game_connection::write_buffer_size, 'x');
  connection.socket_send_command(line.c_str());
  EXPECT_EQ(tesk_game_connection::write_buffer_size, connection.pending_bytes());
  EXPECT_EQ('x', connection.pending_data()[tesk_game_connection::write_buffer_size - 1]);
  connection.socket_send_command("more");
  EXPECT_EQ(tesk_game_connection::write_buffer_size, connection.pending_bytes());

  tesk_game_connection other(owner);
  std::string almost(tesk_game_connection::write_buffer_size - 1, 'y');
  other.socket_send_command(almost.c_str());
  EXPECT_EQ('\n', other.pending_data()[tesk_game_connection::write_buffer_size - 1]);
}

// A flood is taken one time budget per pass, so the window keeps painting between
// passes; nothing is lost or reordered across them, and a pass that ran out of time
// asks for the next one even when the socket shows nothing new.
TEST_F(GameConnection, FloodIsReadInTimedPassesWithoutLoss)
{
  const size_t flood_size = 4 * 1024 * 1024;
  std::string flood;
  for (size_t line = 0; flood.size() < flood_size; line++)
    flood += "flood line " + std::to_string(line) + "\n";
  tls_test_server server(&certificate);
  server.send(flood);
  // Every look at the clock finds a millisecond gone: a pass handles ten chunks at most.
  int64_t fake_now = 0;
  tesk_game_connection connection(owner, [&] { return fake_now += 1000; });
  configure(connection, server.port());
  ASSERT_TRUE(pump_until(connection, [&] { return owner.received.size() > 0; }));

  const size_t pass_limit = (size_t)(tesk_game_connection::read_budget_us / 1000) *
                            tesk_game_connection::read_chunk_size;
  size_t largest_pass = 0;
  int passes = 0;
  int out_of_time_passes = 0;
  int64_t deadline = tesk_monotonic_useconds() + 10000000;
  while (owner.received.size() < flood.size() && tesk_monotonic_useconds() < deadline) {
    size_t before = owner.received.size();
    connection.socket_handler();
    passes++;
    size_t moved = owner.received.size() - before;
    largest_pass = std::max(largest_pass, moved);
    // TLS records split the chunks, so a pass's bytes vary; its ten reads do not.
    if (moved > 0 && owner.received.size() < flood.size() && connection.needs_pump())
      out_of_time_passes++;
    tesk_sleep_ms(1);
  }
  EXPECT_TRUE(owner.received == flood);
  EXPECT_LE(largest_pass, pass_limit);
  EXPECT_GE(passes, (int)(flood.size() / pass_limit));
  EXPECT_GT(out_of_time_passes, 0) << "passes cut short by their budget must ask for another";
}

// At rest, a connected pump has nothing to do until the socket is readable; queued
// output, a pass cut short and a connect under way each keep it going.
TEST_F(GameConnection, NeedsThePumpOnlyWhileWorkIsPending)
{
  tls_test_server server(&certificate);
  server.receive(1).wait_for_release().send("late news\n");
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  EXPECT_EQ(1, connection.needs_pump()) << "the first pass connects";
  EXPECT_EQ(-1, connection.readiness_descriptor());
  connection.socket_handler();
  EXPECT_EQ(1, connection.needs_pump()) << "a connect under way";
  ASSERT_TRUE(pump_until(connection, [&] { return connection.needs_pump() == 0; }));
  EXPECT_EQ(1, owner.established);
  EXPECT_GE(connection.readiness_descriptor(), 0);

  connection.socket_send_command("look");
  EXPECT_EQ(1, connection.needs_pump()) << "queued output";
  connection.socket_handler();
  EXPECT_EQ(0, connection.needs_pump());

  server.release();
  ASSERT_TRUE(pump_until(connection, [&] { return owner.received == "late news\n"; }));
  EXPECT_EQ(0, connection.needs_pump());
  connection.socket_disconnect("Disconnecting.");
  EXPECT_EQ(0, connection.needs_pump());
  EXPECT_EQ(-1, connection.readiness_descriptor());
}

// A port number is never wrapped into another port: 70000 would otherwise reach 4464.
TEST_F(GameConnection, PortsOutsideTheRangeAreRefusedWithAMessage)
{
  tls_test_server server(&certificate);
  for (int port : {-1, 65536, 70000, server.port() + 65536}) {
    recording_owner fresh;
    tesk_game_connection connection(fresh);
    configure(connection, server.port());
    connection.socket_connect(port);
    ASSERT_EQ(1u, fresh.lost.size()) << port;
    EXPECT_EQ("There is no port " + std::to_string(port) + ": a port is a number from 1 to 65535.",
              fresh.lost[0]);
    EXPECT_EQ(0, fresh.established) << port;
    EXPECT_FALSE(connection.is_connected()) << port;
  }
  EXPECT_EQ(0, server.handshakes());
}

// The server may hand out a new identifier during a session; the next connect in
// the same run must announce that one, not the one known at start-up.
TEST_F(GameConnection, ReconnectSendsTheCurrentIdentifier)
{
  char identifier[40] = "0123456789abcdef0123456789abcdef";
  tls_test_server server(&certificate);
  server.receive(std::string("_Ruvane ").size() + 32 + std::string(" 1.096.03-mac-rc6\n").size());
  tesk_game_connection connection(owner);
  connection.configure("localhost", server.port(), (dir.path() + "/server_certificates.txt").c_str());
  connection.set_client_id(identifier);
  ASSERT_TRUE(pump_until(connection, [&] { return owner.established == 1 && connection.pending_bytes() == 0; }));
  connection.socket_disconnect("Disconnecting.");
  ASSERT_TRUE(server.wait_connections_done(1, 5000));

  snprintf(identifier, sizeof identifier, "%s", "fedcba9876543210fedcba9876543210");
  connection.socket_connect(0);
  ASSERT_TRUE(pump_until(connection, [&] { return owner.established == 2 && connection.pending_bytes() == 0; }));
  connection.socket_disconnect("Disconnecting.");
  ASSERT_TRUE(server.wait_connections_done(2, 5000));
  EXPECT_NE(std::string::npos, server.received().find("_Ruvane fedcba9876543210fedcba9876543210 1.096.03"));
}

// The window keeps taking keys while a connect is under way; what the player typed
// then goes out right behind the handshake line, in order.
TEST_F(GameConnection, LinesTypedWhileConnectingFollowTheHandshake)
{
  tls_test_server server(&certificate);
  std::string handshake = std::string("_Ruvane ") + test_client_id + " 1.096.03-mac-rc6\n";
  server.receive(handshake.size() + std::string("Aldric\nsay hello\n").size());
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  // Typed before the connection is up: on loopback the connect may finish within the
  // first tick, so the lines go in before it rather than racing it.
  connection.socket_send_command("Aldric");
  connection.socket_send_command("say hello");
  ASSERT_TRUE(pump_until(connection, [&] { return owner.established == 1 && connection.pending_bytes() == 0; }));
  connection.socket_disconnect("Disconnecting.");
  ASSERT_TRUE(server.wait_connections_done(1, 5000));
  EXPECT_EQ(handshake + "Aldric\nsay hello\n", server.received());
}

// After a certificate an authority verified, a self-signed one for the same server is
// refused with the changed-certificate message, before anything is sent.
TEST_F(GameConnection, UnverifiedCertificateAfterAVerifiedOneIsRefused)
{
  test_certificate authority("Ruvane Connection Authority", "", nullptr, true);
  test_certificate signed_leaf("localhost", "DNS:localhost,IP:127.0.0.1", &authority);
  ASSERT_TRUE(authority.write_pem(dir.path() + "/authority.pem", ""));
  ASSERT_EQ(1, tesk_ssl_add_trusted_certificates((dir.path() + "/authority.pem").c_str()));
  tls_test_server server(&signed_leaf);
  tesk_game_connection connection(owner);
  configure(connection, server.port());
  ASSERT_TRUE(pump_until(connection, [&] { return owner.established == 1 && connection.pending_bytes() == 0; }));
  EXPECT_EQ(std::string::npos, owner.shown.find("trusted on first use"));
  ASSERT_NO_FATAL_FAILURE(reconnect_to_an_impostor(server, connection));
}

// A name that cannot be looked up fails with its own message, within the connect
// limit, without a tick that holds the window.
TEST_F(GameConnection, UnknownNameFailsWithoutHoldingTheWindow)
{
  tesk_game_connection connection(owner);
  connection.configure("no-such-host.invalid", 3102, (dir.path() + "/server_certificates.txt").c_str());
  connection.set_client_id(test_client_id);
  int64_t start = tesk_monotonic_useconds();
  int64_t longest_tick_us = 0;
  while (owner.lost.empty() && tesk_monotonic_useconds() - start < 20000000) {
    int64_t before = tesk_monotonic_useconds();
    connection.socket_handler();
    longest_tick_us = std::max(longest_tick_us, tesk_monotonic_useconds() - before);
    tesk_sleep_ms(5);
  }
  ASSERT_EQ(1u, owner.lost.size());
  EXPECT_EQ("Unable to look up address for game server.", owner.lost[0]);
  EXPECT_LE((tesk_monotonic_useconds() - start) / 1000, tesk_game_connection::connect_time_limit_ms + 1500);
  EXPECT_LT(longest_tick_us, 1000000);
}
