// The connection is reset in the middle of a colour sequence, a UTF-8 character,
// a tag or a telnet command: the player still reads the whole loss message, and
// the text of the next connection arrives whole on its own line.
#include "client/frame/tesk_mw.h"
#include "support/frame_session.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_socket/ssl_context.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct cut_row
{
  const char* name;
  const char* last_bytes;
};

const cut_row cut_rows[] = {
  {"mid_colour_sequence", "Red: \x1b[1;3"},
  {"after_escape_only", "Plain \x1b"},
  {"mid_utf8_character", "caf\xc3"},
  {"mid_three_byte_character", "price \xe2\x82"},
  {"mid_tag_data", ";shp;10 20 3"},
  {"mid_tag_name", ";sh"},
  {"mid_telnet_command", "\xff\xfb"},
};

}  // namespace

TEST(ConnectionCutFrame, LossMessageAndTheNextSessionsTextArriveWhole)
{
  ASSERT_EQ(1, tesk_ssl_startup());
  test_certificate certificate{"127.0.0.1", "IP:127.0.0.1"};
  for (const cut_row& row : cut_rows) {
    SCOPED_TRACE(row.name);
    tls_test_server cut_server(&certificate);
    cut_server.receive(1).send(std::string("Hello there.\n") + row.last_bytes).wait_for_release().reset();
    tls_test_server good_server(&certificate);
    good_server.send("Back again.\n");
    // Declared after the servers, so the frame goes before they do.
    frame_session session;
    ASSERT_EQ(1, session.point_at(cut_server.port()));
    ASSERT_EQ(1, session.open_frame());
    auto output = [&] { return session.output(); };

    // The reset waits until the text was shown: a reset overtaking it would discard it unread.
    EXPECT_TRUE(session.pump_until_output("Hello there.\n")) << output();
    cut_server.release();
    EXPECT_TRUE(session.pump_until_output("\nConnection to server lost.\n")) << output();
    EXPECT_NE(std::string::npos, output().find("To log in again, type 'connect'")) << output();

    session.frame->socket_connect(good_server.port());
    EXPECT_TRUE(session.pump_until_output("\nBack again.\n")) << output();
  }
}
