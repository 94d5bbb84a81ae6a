// Against the practice server: chat lands in the channel tabs, popups are
// defined at log-in, fill when opened, refresh by their command and close.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "support/frame_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
  frame_session session;
  ASSERT_EQ(1, session.start_server());
  ASSERT_EQ(1, session.open_frame());
  tesk_mw* frame = session.frame;
  tesk_channel_window* channels = frame->panels().channel_window();
  tesk_popup_manager& popups = frame->panels().popup_manager();

  ASSERT_TRUE(session.connect());
  session.log_in("Wanderer");
  ASSERT_TRUE(session.pump_until([&] { return popups.count() == 3; })) << "the popups were never defined";
  RConfig::SetChannelWindow(1);
  RConfig::SetChannelDupe(0);
  EXPECT_EQ(popups.menu().popup_items(), 3);

  session.type("say hello, yard");
  ASSERT_TRUE(session.pump_until([&] { return has(text_of(channels->display_of("say")), "You say 'hello, yard'"); }));
  EXPECT_TRUE(has(text_of(channels->display_of("(all)")), "You say 'hello, yard'"));
  EXPECT_FALSE(has(text_of(frame->main_output), "You say")) << "not duplicated with the window on";
  EXPECT_EQ(channels->tab_of("say")->look(), TESK_CHANNEL_TAB_UNREAD);
  session.type("gtell ready");
  ASSERT_TRUE(
      session.pump_until([&] { return has(text_of(channels->display_of("group")), "[group] Wanderer: ready"); }));

  // Opening tells the server and sends the refresh command; the answer lands in the popup.
  tesk_popup_manager::popup* score = popups.find("score");
  ASSERT_NE(score, nullptr);
  popups.toggle_state(*score);
  EXPECT_TRUE(score->window->IsShown());
  ASSERT_TRUE(session.pump_until([&] { return has(text_of(score->window->display), "Score for Wanderer"); }));
  EXPECT_FALSE(has(text_of(frame->main_output), "Score for")) << "diverted into the popup";
  EXPECT_FALSE(frame->panels().routing().diverted());

  // Typing the command again refreshes the open popup: its text is replaced, not added to.
  session.type("score");
  ASSERT_TRUE(session.pump_until([&] {
    return has(text_of(frame->main_output), "(The score window is up to date.)\n") &&
           text_of(frame->main_output).rfind("up to date") != text_of(frame->main_output).find("up to date");
  }));
  const std::string refreshed = text_of(score->window->display);
  EXPECT_EQ(refreshed.find("Score for"), refreshed.rfind("Score for"));

  // Closed, the popup no longer receives the command's answer.
  popups.toggle_state(*score);
  EXPECT_FALSE(score->window->IsShown());
  session.type("score");
  ASSERT_TRUE(session.pump_until([&] { return has(text_of(frame->main_output), "Score for Wanderer"); }));
}

}  // namespace
