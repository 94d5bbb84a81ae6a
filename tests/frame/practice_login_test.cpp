// The client logs in to the practice server and the tags it sends after log-in
// reach the frame's state and the panels.
#include "client/frame/tesk_mw.h"
#include "support/frame_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PracticeLogin, TagsAfterLoginSetTheFrameAndThePanels)
{
  frame_session session;
  ASSERT_EQ(1, session.start_server());
  ASSERT_EQ(1, session.open_frame());
  tesk_mw* frame = session.frame;

  ASSERT_TRUE(session.connect());
  EXPECT_EQ(frame->login_state(), 0);
  session.log_in("Wanderer");
  auto channel_text = [&](const char* name) {
    tesk_channel_display* d = frame->panels().channel_window()->display_of(name);
    return d ? d->text_control->view.lines().all_text() : std::string();
  };
  ASSERT_TRUE(session.pump_until([&] { return channel_text("gossip").find("hurt you") != std::string::npos; }))
    << "the chat lines never reached the channel window";

  EXPECT_EQ(frame->login_state(), 2);
  EXPECT_EQ(frame->GetTitle(), "Gloamreach - Player Wanderer");
  // The login asked for a settings report; the next tick sends it and clears the flag.
  EXPECT_TRUE(session.pump_until([&] { return frame->config_update_pending() == 0; }));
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
  session.type("kill dummy");
  const tesk_status_values& v = p.status_display_window()->values();
  EXPECT_TRUE(session.pump_until([&] {
    return v.enemy_health > 0 && v.enemy_health < 100 && v.health[0] < 100 &&
           p.status_bar_window()->sky_bar()->view().minute != first_minute;
  })) << "enemy " << v.enemy_health << ", hit points " << v.health[0];
  EXPECT_STREQ(v.enemy_name, "the training dummy");
}

}  // namespace
