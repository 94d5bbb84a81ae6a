// A connection reset at every point of the TLS handshake and of the game text
// after it: the loss is reported once, what arrived is an exact beginning of what
// was sent, and the next connect starts clean and gets the whole stream.
#include "client/net/game_connection.h"
#include "net/recording_owner.h"
#include "support/cutting_proxy.h"
#include "support/poll_until.h"
#include "support/temp_dir.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_socket/ssl_context.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Colour sequences, accented letters and a tag, each split over several TLS
// records so that a cut can fall inside any of them.
const std::string game_text =
  "Welcome to the grounds.\n\x1b[1;31mRed words\x1b[0m caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\n"
  ";shp;10 20 30 40 50 60;ehp;After the tag.\n";
constexpr size_t record_bytes = 3;
// Well under a record of text (3 bytes and 22 of framing) and over the two or three
// bytes by which an ECDSA signature's encoding varies.
constexpr long signature_slack = 8;

std::string handshake_line()
{
  return std::string("_Ruvane ") + test_client_id + " " + tesk_game_connection::client_version + "\n";
}

bool starts_with(const std::string& whole, const std::string& part)
{
  return whole.compare(0, part.size(), part) == 0;
}

}  // namespace

TEST(ConnectionCut, ResetAtEveryStageIsReportedAndTheNextConnectIsClean)
{
  ASSERT_EQ(1, tesk_ssl_startup());
  temp_dir dir;
  test_certificate certificate{"localhost", "DNS:localhost,IP:127.0.0.1"};
  tls_test_server server(&certificate);
  server.receive(handshake_line().size());
  for (size_t at = 0; at < game_text.size(); at += record_bytes)
    server.send(game_text.substr(at, record_bytes));
  cutting_proxy proxy(server.port());

  recording_owner owner;
  owner.fresh_text_each_connection = 1;
  tesk_game_connection connection(owner);
  connection.configure("localhost", proxy.port(), (dir.path() + "/server_certificates.txt").c_str());
  connection.set_client_id(test_client_id);
  auto pump_until = [&](const std::function<bool()>& done) {
    return poll_until([&] { connection.socket_handler(); }, done, 8000, 2);
  };

  // A whole session first: how many bytes the server sends from accept to the last record.
  ASSERT_TRUE(pump_until([&] { return owner.received == game_text; }));
  ASSERT_EQ(1, owner.established);
  long whole = proxy.relayed_to_client();
  ASSERT_GT(whole, (long)game_text.size());
  connection.socket_disconnect("done");
  size_t losses = owner.lost.size();

  // Cut points through the server's handshake messages (a few bytes apart at the
  // start, where the record and message headers are) and through the records of text.
  // The handshake's signature varies by a few bytes between sessions, so the last cut
  // stays that far inside the last record: a cut behind a shorter session's end never comes.
  const long last_cut = whole - signature_slack;
  std::vector<long> cuts = {0, 1, 2, 4, 5, 6, 9, 10, 40};
  for (long n = 60; n < last_cut; n += whole / 40)
    cuts.push_back(n);
  cuts.push_back(last_cut);

  for (long cut : cuts) {
    SCOPED_TRACE("cut after " + std::to_string(cut) + " of " + std::to_string(whole) + " bytes");
    proxy.cut_after(cut);
    owner.received.clear();
    int established = owner.established;
    int resets = owner.decoder_resets;
    connection.socket_connect(0);
    ASSERT_TRUE(pump_until([&] { return owner.lost.size() > losses; })) << "the loss was never reported";
    for (int tick = 0; tick < 5; tick++)
      connection.socket_handler();
    ASSERT_EQ(losses + 1, owner.lost.size()) << "reported more than once";
    losses = owner.lost.size();
    EXPECT_FALSE(owner.lost.back().empty());
    EXPECT_FALSE(connection.is_connected());
    EXPECT_FALSE(connection.is_connecting());
    EXPECT_EQ(0, connection.pending_bytes());
    EXPECT_GT(owner.decoder_resets, resets) << "the decoder keeps the cut stream's state";
    if (owner.established > established) {
      EXPECT_TRUE(starts_with(game_text, owner.received)) << "received text is not what was sent";
    }

    proxy.cut_after(cutting_proxy::never);
    owner.received.clear();
    established = owner.established;
    connection.socket_connect(0);
    ASSERT_TRUE(pump_until([&] { return owner.received == game_text; })) << "the next connect did not recover";
    EXPECT_EQ(established + 1, owner.established);
    EXPECT_TRUE(starts_with(server.received().substr(server.received().size() - handshake_line().size()),
                            handshake_line()));
    connection.socket_disconnect("done");
    losses = owner.lost.size();
  }
}
