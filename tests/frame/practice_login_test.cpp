// The client logs in to the practice server and the tags it sends after log-in
// reach the frame's state and the panels.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/widgets/themes.h"
#include "support/config_home.h"
#include "support/poll_until.h"
#include "support/practice_server_process.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int wait_limit_ms = 20000;

// Runs the frame's connection pump and the toolkit's events until done() or the limit.
bool pump_until(tesk_mw* frame, const std::function<bool()>& done)
{
  return poll_until(
      [&] {
        frame->socket_handler();
        wxTheApp->Yield(true);
      },
      done, wait_limit_ms, 10);
}

TEST(PracticeLogin, TagsAfterLoginSetTheFrameAndThePanels)
{
  config_home home;
  practice_server_process server;
  ASSERT_TRUE(server.start());
  std::string address = "127.0.0.1:" + std::to_string(server.port());
  setenv("RUVANE_SERVER", address.c_str(), 1);

  ASSERT_EQ(1, tesk_ssl_startup());
  initialize_themes();
  RConfig::forget_all();
  tesk_create_global_fonts("");
  load_system_config();
  tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show();

  // The first pump starts the connection; later pumps finish it without blocking.
  ASSERT_TRUE(pump_until(frame, [&] { return frame->connection_is_up() != 0; }));
  EXPECT_EQ(frame->login_state(), 0);
  frame->handle_async_control_command("Wanderer", 1);
  frame->handle_async_control_command("practice", 0);
  ASSERT_TRUE(pump_until(frame, [&] { return frame->panels().channel_window()->channels.count("gossip") &&
                                             frame->panels().channel_window()->channels["gossip"].find("hurt you") !=
                                               std::string::npos; }))
    << "the chat lines never reached the channel window";

  EXPECT_EQ(frame->login_state(), 2);
  EXPECT_EQ(frame->GetTitle(), "Gloamreach - Player Wanderer");
  EXPECT_EQ(frame->config_update_pending(), 1);
  tesk_mw_panels& p = frame->panels();
  const int* health = p.status_display_window()->values().health;
  EXPECT_EQ(std::vector<int>(health, health + 6), (std::vector<int>{100, 120, 50, 60, 30, 30}));
  EXPECT_EQ(p.status_display_window()->values().exp[0], 350);
  EXPECT_EQ(p.status_display_window()->values().exp[1], 120);
  EXPECT_EQ(p.status_bar_window()->sky_state, "111 3 720 12:00 pm");
  EXPECT_EQ(p.status_bar_window()->icons, "10000");
  EXPECT_EQ(p.button_windows().directions.enabled, 1);
  EXPECT_EQ(p.button_windows().directions.exits, 0);
  EXPECT_EQ(p.channel_window()->channels["gossip"],
            "[gossip] Warden: Welcome to the practice grounds.\n[gossip] Warden: Nothing here can hurt you.\n");
  EXPECT_EQ(p.routing().channel_diversion(), 0);

  frame->Destroy();
  wxTheApp->Yield(true);
  tesk_destroy_global_fonts();
  RConfig::forget_all();
  unsetenv("RUVANE_SERVER");
}

}  // namespace
