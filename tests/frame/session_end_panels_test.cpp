// The connection is reset while the server is half-way through something a panel
// shows (a chat line, a colour sequence, a chat diversion, the room's exits, a
// popup being filled, a fight, a group): the next session shows none of it, and its
// own text arrives whole where it belongs.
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
constexpr const char* old_marker = "Hello there.\n";
constexpr const char* new_marker = "Back again.\n";

bool pump_until(tesk_mw* frame, const std::function<bool()>& done)
{
  return poll_until(
      [&] {
        frame->socket_handler();
        wxTheApp->Yield(true);
      },
      done, wait_limit_ms, 10);
}

std::string text_of(tesk_ansi_display* d)
{
  return d ? d->text_control->view.lines().all_text() : std::string("(none)");
}

// What the next session shows of the old one: empty when nothing.
using leftover_check = std::function<std::string(tesk_mw& frame)>;

struct session_row
{
  const char* name;
  const char* old_session;   // after old_marker, then the connection is reset
  const char* new_session;   // before new_marker
  leftover_check leftover;
};

std::string chat_whole(tesk_mw& frame)
{
  tesk_channel_window* channels = frame.panels().channel_window();
  for (const char* tab : {"gossip", "(all)"}) {
    const std::string shown = text_of(channels->display_of(tab));
    if (shown.find("\nAnn: hello\n") == std::string::npos)
      return std::string(tab) + " shows: " + shown;
  }
  return "";
}

const session_row session_rows[] = {
  {"chat_cut_mid_colour_sequence", ";schdiv;gossip;echdiv;Bob: \x1b[1;;3",
   ";schdiv;gossip;echdiv;Ann: hello\n;tchudiv;", chat_whole},
  {"chat_cut_mid_line", ";schdiv;gossip;echdiv;Bob wav", ";schdiv;gossip;echdiv;Ann: hello\n;tchudiv;",
   chat_whole},
  {"chat_diversion_left_open", ";schdiv;gossip;echdiv;Bob: hi\n", "Welcome to the next session.\n",
   [](tesk_mw& frame) -> std::string {
     const std::string gossip = text_of(frame.panels().channel_window()->display_of("gossip"));
     if (gossip.find("Welcome to the next session.") != std::string::npos)
       return "the gossip tab took the next session's text";
     if (frame.panels().routing().channel_diversion())
       return "the diversion is still on";
     return "";
   }},
  {"exits_of_the_old_room", ";sdirs;on AD;edirs;", ";sdirs;on;edirs;",
   [](tesk_mw& frame) -> std::string {
     tesk_direction_buttons& compass = frame.panels().button_bars().direction;
     for (int i = 0; i < tesk_direction_count; i++)
       if (i != TESK_DIR_OUT && compass.button(i)->highlighted())
         return "direction button " + std::to_string(i) + " is still lit";
     const int mask = frame.panels().automap_window()->renderer()->model().exit_mask;
     return mask == 0 ? "" : "the automap keeps exits " + std::to_string(mask);
   }},
  {"popup_being_filled", ";swindow_create;who\nWho is here\n40 10\nwho\n\n;ewindow_create;;sdivert;who;edivert;Alice",
   "Welcome to the next session.\n",
   [](tesk_mw& frame) -> std::string {
     if (frame.panels().popup_manager().count() != 0)
       return "the old session's popup is still there";
     const std::string main = text_of(frame.main_output);
     return main.find("Welcome to the next session.\n") != std::string::npos ? "" : "main output: " + main;
   }},
  {"fight_in_progress", ";senemyhp;75 the training dummy;eenemyhp;", "",
   [](tesk_mw& frame) -> std::string {
     const tesk_status_values& v = frame.panels().status_display_window()->values();
     if (v.enemy_health != tesk_status_values::no_enemy || std::string(v.enemy_name) != "(no enemy)")
       return "enemy " + std::to_string(v.enemy_health) + " " + v.enemy_name;
     return "";
   }},
  {"group_of_two", ";sgroup;1 2 3 4 5 6 Bob\n1 2 3 4 5 6 Carl\n;egroup;", "",
   [](tesk_mw& frame) -> std::string {
     const int members = frame.panels().group_display_window()->member_count();
     return members == 0 ? "" : std::to_string(members) + " members left";
   }},
};

}  // namespace

TEST(SessionEndPanels, TheNextSessionShowsNothingHalfReceivedFromTheOldOne)
{
  ASSERT_EQ(1, tesk_ssl_startup());
  test_certificate certificate{"127.0.0.1", "IP:127.0.0.1"};
  for (const session_row& row : session_rows) {
    SCOPED_TRACE(row.name);
    config_home home;
    tls_test_server cut_server(&certificate);
    cut_server.receive(1).send(std::string(old_marker) + row.old_session).wait_for_release().reset();
    tls_test_server next_server(&certificate);
    next_server.send(std::string(row.new_session) + new_marker);
    setenv("RUVANE_SERVER", ("127.0.0.1:" + std::to_string(cut_server.port())).c_str(), 1);

    initialize_themes();
    RConfig::forget_all();
    tesk_create_global_fonts("DejaVu Sans Mono");
    load_system_config();
    tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
    frame->Show();
    auto main_has = [&](const char* text) { return text_of(frame->main_output).find(text) != std::string::npos; };

    // The reset waits until the old session's bytes were handled.
    EXPECT_TRUE(pump_until(frame, [&] { return main_has(old_marker); })) << text_of(frame->main_output);
    cut_server.release();
    EXPECT_TRUE(pump_until(frame, [&] { return main_has("\nConnection to server lost.\n"); }))
      << text_of(frame->main_output);

    frame->socket_connect(next_server.port());
    EXPECT_TRUE(pump_until(frame, [&] { return main_has(new_marker); })) << text_of(frame->main_output);
    EXPECT_EQ(row.leftover(*frame), "");

    frame->Destroy();
    wxTheApp->ProcessIdle();
    RConfig::forget_all();
    tesk_destroy_global_fonts();
  }
  unsetenv("RUVANE_SERVER");
}
