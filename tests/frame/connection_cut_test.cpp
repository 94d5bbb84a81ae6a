// The connection is reset in the middle of a colour sequence, a UTF-8 character,
// a tag or a telnet command: the player still reads the whole loss message, and
// the text of the next connection arrives whole on its own line.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "client/widgets/themes.h"
#include "support/config_home.h"
#include "support/poll_until.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int wait_limit_ms = 15000;

bool pump_until(tesk_mw* frame, const std::function<bool()>& done)
{
  return poll_until(
      [&] {
        frame->socket_handler();
        wxTheApp->Yield(true);
      },
      done, wait_limit_ms, 10);
}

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
    config_home home;
    tls_test_server cut_server(&certificate);
    cut_server.receive(1).send(std::string("Hello there.\n") + row.last_bytes).wait_for_release().reset();
    tls_test_server good_server(&certificate);
    good_server.send("Back again.\n");
    setenv("RUVANE_SERVER", ("127.0.0.1:" + std::to_string(cut_server.port())).c_str(), 1);

    initialize_themes();
    RConfig::forget_all();
    tesk_create_global_fonts("DejaVu Sans Mono");
    load_system_config();
    tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
    frame->Show();
    auto output = [&] { return frame->main_output->text_control->view.lines().all_text(); };

    // The reset waits until the text was shown: a reset overtaking it would discard it unread.
    EXPECT_TRUE(pump_until(frame, [&] { return output().find("Hello there.\n") != std::string::npos; })) << output();
    cut_server.release();
    EXPECT_TRUE(pump_until(frame, [&] { return output().find("\nConnection to server lost.\n") != std::string::npos; }))
      << output();
    EXPECT_NE(std::string::npos, output().find("To log in again, type 'connect'")) << output();

    frame->socket_connect(good_server.port());
    EXPECT_TRUE(pump_until(frame, [&] { return output().find("\nBack again.\n") != std::string::npos; })) << output();

    frame->Destroy();
    wxTheApp->ProcessIdle();
    RConfig::forget_all();
    tesk_destroy_global_fonts();
  }
  unsetenv("RUVANE_SERVER");
}
