// Against the practice server: chat lands in the channel tabs, popups are
// defined at log-in, fill when opened, refresh by their command and close.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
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
  return d ? d->text_control->view.lines().all_text() : std::string();
}

bool has(const std::string& text, const char* needle)
{
  return text.find(needle) != std::string::npos;
}

TEST(ChatPopupsEndToEnd, ChatInTabsAndPopupsFillRefreshAndClose)
{
  config_home home;
  practice_server_process server;
  ASSERT_TRUE(server.start());
  const std::string address = "127.0.0.1:" + std::to_string(server.port());
  setenv("RUVANE_SERVER", address.c_str(), 1);
  ASSERT_EQ(1, tesk_ssl_startup());
  initialize_themes();
  RConfig::forget_all();
  tesk_create_global_fonts("DejaVu Sans Mono");
  load_system_config();
  tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show();
  tesk_channel_window* channels = frame->panels().channel_window();
  tesk_popup_manager& popups = frame->panels().popup_manager();

  // The first pump starts the connection; later pumps finish it without blocking.
  ASSERT_TRUE(pump_until(frame, [&] { return frame->connection_is_up() != 0; }));
  frame->handle_async_control_command("Wanderer", 1);
  frame->handle_async_control_command("practice", 0);
  ASSERT_TRUE(pump_until(frame, [&] { return popups.count() == 3; })) << "the popups were never defined";
  RConfig::SetChannelWindow(1);
  RConfig::SetChannelDupe(0);
  EXPECT_EQ(popups.menu().popup_items(), 3);

  frame->handle_async_control_command("say hello, yard", 1);
  ASSERT_TRUE(pump_until(frame, [&] { return has(text_of(channels->display_of("say")), "You say 'hello, yard'"); }));
  EXPECT_TRUE(has(text_of(channels->display_of("(all)")), "You say 'hello, yard'"));
  EXPECT_FALSE(has(text_of(frame->main_output), "You say")) << "not duplicated with the window on";
  EXPECT_EQ(channels->tab_of("say")->look(), TESK_CHANNEL_TAB_UNREAD);
  frame->handle_async_control_command("gtell ready", 1);
  ASSERT_TRUE(pump_until(frame, [&] { return has(text_of(channels->display_of("group")), "[group] Wanderer: ready"); }));

  // Opening tells the server and sends the refresh command; the answer lands in the popup.
  tesk_popup_manager::popup* score = popups.find("score");
  ASSERT_NE(score, nullptr);
  popups.toggle_state(*score);
  EXPECT_TRUE(score->window->IsShown());
  ASSERT_TRUE(pump_until(frame, [&] { return has(text_of(score->window->display), "Score for Wanderer"); }));
  EXPECT_FALSE(has(text_of(frame->main_output), "Score for")) << "diverted into the popup";
  EXPECT_FALSE(frame->panels().routing().diverted());

  // Typing the command again refreshes the open popup: its text is replaced, not added to.
  frame->handle_async_control_command("score", 1);
  ASSERT_TRUE(pump_until(frame, [&] {
    return has(text_of(frame->main_output), "(The score window is up to date.)\n") &&
           text_of(frame->main_output).rfind("up to date") != text_of(frame->main_output).find("up to date");
  }));
  const std::string refreshed = text_of(score->window->display);
  EXPECT_EQ(refreshed.find("Score for"), refreshed.rfind("Score for"));

  // Closed, the popup no longer receives the command's answer.
  popups.toggle_state(*score);
  EXPECT_FALSE(score->window->IsShown());
  frame->handle_async_control_command("score", 1);
  ASSERT_TRUE(pump_until(frame, [&] { return has(text_of(frame->main_output), "Score for Wanderer"); }));

  frame->Destroy();
  wxTheApp->Yield(true);
  tesk_destroy_global_fonts();
  RConfig::forget_all();
  unsetenv("RUVANE_SERVER");
}

}  // namespace
