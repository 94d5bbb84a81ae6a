// The built server against real TLS clients on 127.0.0.1.

#include "tools/practice_server/certificate.h"

#include "support/loopback.h"
#include "support/practice_server_process.h"
#include "support/temp_dir.h"
#include "support/tls_test_client.h"

#include "tesk_core/tesk_time.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

static const std::string handshake =
    "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";
static const std::string name_question = "By what name are you known? ";
static const std::string echo_off = "\xff\xfe\x01";
static const std::string echo_on = "\xff\xfd\x01";
static const std::string prompt = "\x1b[32m> \x1b[0m";
static const std::string rvpong = ";sevent;rvpong;eevent;";

static void log_in(tls_test_client& client, const std::string& name)
{
  ASSERT_TRUE(client.send(handshake));
  ASSERT_TRUE(client.read_until(name_question));
  ASSERT_TRUE(client.send(name + "\n"));
  ASSERT_TRUE(client.read_until("Password: "));
  ASSERT_TRUE(client.send("practice\n"));
  ASSERT_TRUE(client.read_until(prompt));
  client.take();
}

static int run_status(const std::string& command)
{
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PracticeServer, WholeConversationFromHandshakeToQuit)
{
  practice_server_process server;
  ASSERT_TRUE(server.start());
  EXPECT_EQ("listening on 127.0.0.1:" + std::to_string(server.port()) + "\n", server.printed());

  tls_test_client client;
  ASSERT_TRUE(client.connect(server.port(), server.cert_path().c_str()))
      << "the certificate must verify for localhost";
  ASSERT_TRUE(client.send(handshake));
  ASSERT_TRUE(client.read_until(name_question));
  std::string greeting = client.take();
  EXPECT_NE(std::string::npos, greeting.find("\x1b[1m")) << "the greeting is coloured";
  EXPECT_NE(std::string::npos, greeting.find("G L O A M R E A C H"));

  ASSERT_TRUE(client.send("Tester\n"));
  ASSERT_TRUE(client.read_until("Password: "));
  EXPECT_EQ(echo_off + "Password: ", client.take());

  ASSERT_TRUE(client.send("hidden\n"));
  ASSERT_TRUE(client.read_until(prompt));
  std::string welcome = client.take();
  EXPECT_EQ(0u, welcome.find(echo_on));
  EXPECT_NE(std::string::npos, welcome.find(";slogin;Tester;elogin;"));
  EXPECT_NE(std::string::npos, welcome.find("The Practice Yard"));

  ASSERT_TRUE(client.send("rvping\n"));
  ASSERT_TRUE(client.read_until(rvpong));
  EXPECT_EQ(rvpong, client.take());

  ASSERT_TRUE(client.send("say one;two\n"));
  ASSERT_TRUE(client.read_until(prompt));
  EXPECT_NE(std::string::npos, client.take().find("You say 'one;;two'"));

  ASSERT_TRUE(client.send("frobnicate\nquit\n"));
  EXPECT_EQ(1, client.read_until_closed()) << "the server ends with close_notify";
  std::string last = client.take();
  EXPECT_NE(std::string::npos, last.find("Huh?"));
  EXPECT_NE(std::string::npos, last.find("Farewell, Tester"));

  EXPECT_EQ(0, server.stop()) << "a clean stop on SIGTERM, nothing leaked";
}

// What the client sends when its window is closed while playing, then its log-off
// dialog's lines: the check only answers, the quit that follows ends the session.
TEST(PracticeServer, QuitCheckAnswersAndTheLogOffQuits)
{
  practice_server_process server;
  ASSERT_TRUE(server.start());
  tls_test_client client;
  ASSERT_TRUE(client.connect(server.port(), server.cert_path().c_str()));
  log_in(client, "Checker");
  ASSERT_TRUE(client.send("quit -check\n"));
  ASSERT_TRUE(client.read_until(prompt));
  EXPECT_NE(std::string::npos, client.take().find("You may leave safely now"));
  ASSERT_TRUE(client.send("\nrecall\nquit -f\nrecall\nquit -f\n"));
  EXPECT_EQ(1, client.read_until_closed());
  EXPECT_NE(std::string::npos, client.take().find("Farewell, Checker"));
}

TEST(PracticeServer, OneStalledClientDoesNotHoldUpAnother)
{
  practice_server_process server;
  ASSERT_TRUE(server.start());

  tls_test_client ann;
  ASSERT_TRUE(ann.connect(server.port(), server.cert_path().c_str()));
  ASSERT_TRUE(ann.send(handshake.substr(0, 20)));   // half a line, then silence

  tls_test_client bob;
  ASSERT_TRUE(bob.connect(server.port(), server.cert_path().c_str()));
  log_in(bob, "Bob");
  ASSERT_TRUE(bob.send("rvping\n"));
  ASSERT_TRUE(bob.read_until(rvpong));
  bob.take();

  ASSERT_TRUE(ann.send(handshake.substr(20)));
  ASSERT_TRUE(ann.read_until(name_question));
  ASSERT_TRUE(ann.send("Ann\n"));
  ASSERT_TRUE(ann.read_until("Password: "));
  ASSERT_TRUE(ann.send("pw\n"));
  ASSERT_TRUE(ann.read_until(prompt));
  ASSERT_TRUE(bob.read_until("Ann has arrived"));

  ASSERT_TRUE(ann.send("say hello, Bob\n"));
  ASSERT_TRUE(bob.read_until("Ann says 'hello, Bob'"));
  ASSERT_TRUE(bob.send("who\n"));
  ASSERT_TRUE(bob.read_until("2 players."));
  EXPECT_NE(std::string::npos, bob.received().find("  Bob\n  Ann\n"));

  EXPECT_EQ(0, server.stop()) << "stopping with players connected frees everything";
}

TEST(PracticeServer, TurnsAwayWhatIsNotTheClient)
{
  practice_server_process server;
  ASSERT_TRUE(server.start());

  tls_test_client browser;
  ASSERT_TRUE(browser.connect(server.port()));
  ASSERT_TRUE(browser.send("GET / HTTP/1.0\r\n\r\n"));
  EXPECT_EQ(1, browser.read_until_closed());
  EXPECT_NE(std::string::npos, browser.take().find("talks only to the Ruvane client"));

  // A peer that does not speak TLS at all is dropped; the server keeps serving.
  int plain = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(plain, 0);
  sockaddr_in address = loopback_address(server.port());
  ASSERT_EQ(0, connect(plain, (struct sockaddr*)&address, sizeof address));
  const char junk[] = "_Ruvane abc 1.0\n";
  ASSERT_EQ((ssize_t)sizeof junk - 1, send(plain, junk, sizeof junk - 1, MSG_NOSIGNAL));
  struct pollfd wait = {plain, POLLIN, 0};
  ASSERT_EQ(1, poll(&wait, 1, 10000));
  char reply[512];
  while (recv(plain, reply, sizeof reply, 0) > 0) {
  }
  close(plain);

  tls_test_client player;
  ASSERT_TRUE(player.connect(server.port(), server.cert_path().c_str()));
  log_in(player, "Player");
}

TEST(PracticeServer, RefusesConnectionsBeyondTheLimit)
{
  practice_server_process server;
  ASSERT_TRUE(server.start({"--max-clients", "1"}));

  tls_test_client first;
  ASSERT_TRUE(first.connect(server.port()));
  ASSERT_TRUE(first.send(handshake));
  ASSERT_TRUE(first.read_until(name_question));

  tls_test_client second;
  EXPECT_FALSE(second.connect(server.port())) << "no TLS session beyond the limit";

  ASSERT_TRUE(first.send("quit\n"));
  EXPECT_EQ(1, first.read_until_closed());
}

TEST(PracticeServer, FreedSlotIsUsableAgain)
{
  practice_server_process server;
  ASSERT_TRUE(server.start({"--max-clients", "1"}));
  {
    tls_test_client first;
    ASSERT_TRUE(first.connect(server.port()));
    log_in(first, "First");
    ASSERT_TRUE(first.send("quit\n"));
    ASSERT_EQ(1, first.read_until_closed());
  }
  tls_test_client next;
  ASSERT_TRUE(next.connect(server.port()));
  log_in(next, "Next");
}

TEST(PracticeServer, SilentClientIsSentAwayAfterTheIdleTime)
{
  practice_server_process server;
  ASSERT_TRUE(server.start({"--idle-timeout", "1"}));
  tls_test_client client;
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_TRUE(client.send(handshake));
  ASSERT_TRUE(client.read_until(name_question));
  ASSERT_TRUE(client.send("Sleepy\n"));
  ASSERT_TRUE(client.read_until("Password: "));
  client.take();
  EXPECT_EQ(1, client.read_until_closed(20000));
  std::string goodbye = client.take();
  EXPECT_EQ(0u, goodbye.find(echo_on)) << "the echo is given back before leaving";
  EXPECT_NE(std::string::npos, goodbye.find("idle too long"));
}

TEST(PracticeServer, UsesTheCertificateItIsGiven)
{
  temp_dir dir;
  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  ASSERT_EQ(1, practice_make_certificate(&cert, &key, nullptr));
  std::string cert_path = dir.path() + "/given.pem";
  std::string key_path = dir.path() + "/given.key";
  ASSERT_EQ(1, practice_write_certificate(cert_path.c_str(), cert, nullptr));
  FILE* file = fopen(key_path.c_str(), "w");
  ASSERT_NE(nullptr, file);
  ASSERT_EQ(1, PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr));
  fclose(file);

  practice_server_process server;
  ASSERT_TRUE(server.start({"--cert", cert_path, "--key", key_path}));
  tls_test_client client;
  ASSERT_TRUE(client.connect(server.port(), cert_path.c_str()));
  EXPECT_EQ(0, X509_cmp(cert, client.peer_certificate()));
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(PracticeServer, BadStartsExitWithAnError)
{
  const std::string binary = RUVANE_BINARY_DIR "/ruvane-practice-server";
  EXPECT_EQ(2, run_status(binary + " --port nonsense >/dev/null 2>&1"));
  EXPECT_EQ(1, run_status(binary + " --port 0 --cert /nonexistent --key /nonexistent"
                                   " >/dev/null 2>&1"));

  practice_server_process first;
  ASSERT_TRUE(first.start());
  EXPECT_EQ(1, run_status(binary + " --port " + std::to_string(first.port()) +
                          " >/dev/null 2>&1"))
      << "a port in use is an error, not a silent second server";
}
