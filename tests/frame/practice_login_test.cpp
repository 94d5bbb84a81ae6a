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
  auto channel_text = [&](const char* name) {
    tesk_channel_display* d = frame->panels().channel_window()->display_of(name);
    return d ? d->text_control->view.lines().all_text() : std::string();
  };
  ASSERT_TRUE(pump_until(frame, [&] { return channel_text("gossip").find("hurt you") != std::string::npos; }))
    << "the chat lines never reached the channel window";

  EXPECT_EQ(frame->login_state(), 2);
  EXPECT_EQ(frame->GetTitle(), "Gloamreach - Player Wanderer");
  // The login asked for a settings report; the next tick sends it and clears the flag.
  EXPECT_TRUE(pump_until(frame, [&] { return frame->config_update_pending() == 0; }));
  tesk_mw_panels& p = frame->panels();
  const int* health = p.status_display_window()->values().health;
  EXPECT_EQ(std::vector<int>(health, health + 6), (std::vector<int>{100, 120, 50, 60, 30, 30}));
  EXPECT_EQ(p.status_display_window()->values().exp[0], 350);
  EXPECT_EQ(p.status_display_window()->values().exp[1], 120);
  // The practice clock may have moved on since log-in; the sky is in view all day.
  EXPECT_EQ(p.status_bar_window()->sky_bar()->view().sky_visible, 1);
  EXPECT_NE(p.status_bar_window()->time_text()[0], 0);
  EXPECT_EQ(p.status_bar_window()->icon(0), 1);
  EXPECT_EQ(p.button_bars().direction.button(TESK_DIR_N)->button_state(), TESK_BUTTON_NORMAL);
  EXPECT_NE(channel_text("gossip").find("[gossip] Warden: Welcome to the practice grounds.\n"
                                        "[gossip] Warden: Nothing here can hurt you.\n"), std::string::npos);
  EXPECT_EQ(p.routing().channel_diversion(), 0);
  EXPECT_EQ(p.group_display_window()->member_count(), 4) << "the practice group of four";

  // A fight moves the health and enemy bars live; the clock moves the sky.
  const int first_minute = p.status_bar_window()->sky_bar()->view().minute;
  frame->handle_async_control_command("kill dummy", 1);
  const tesk_status_values& v = p.status_display_window()->values();
  EXPECT_TRUE(pump_until(frame, [&] {
    return v.enemy_health > 0 && v.enemy_health < 100 && v.health[0] < 100 &&
           p.status_bar_window()->sky_bar()->view().minute != first_minute;
  })) << "enemy " << v.enemy_health << ", hit points " << v.health[0];
  EXPECT_STREQ(v.enemy_name, "the training dummy");

  frame->Destroy();
  wxTheApp->Yield(true);
  tesk_destroy_global_fonts();
  RConfig::forget_all();
  unsetenv("RUVANE_SERVER");
}

}  // namespace
