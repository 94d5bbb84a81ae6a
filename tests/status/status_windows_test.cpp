#include "client/config/rconfig.h"
#include "client/panels/status/status_bar.h"
#include "client/panels/status/status_display.h"
#include "support/panel_pixels.h"
#include "support/config_home.h"
#include "support/log_capture.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace {

class StatusWindows : public testing::Test
{
protected:
  void SetUp() override
  {
    RConfig::forget_all();
    load_system_config();
    frame = new wxFrame(nullptr, wxID_ANY, "status");
    display = new tesk_status_display(frame, wxID_ANY, "status display");
    bar = new tesk_status_bar(frame, wxID_ANY, "status bar");
    bar->SetSize(0, 0, 700, 21);
  }
  void TearDown() override
  {
    frame->Destroy();
    RConfig::forget_all();
  }

  config_home home;
  pinned_fonts fonts;
  wxFrame* frame = nullptr;
  tesk_status_display* display = nullptr;
  tesk_status_bar* bar = nullptr;
};

// The real panels, recording each paint they ask the toolkit for (the whole window when
// no rectangle is given).
template <typename panel>
class recording : public panel
{
public:
  using panel::panel;
  void Refresh(bool erase, const wxRect* rect) override
  {
    asked.push_back(rect ? *rect : wxRect(wxPoint(0, 0), this->GetSize()));
    panel::Refresh(erase, rect);
  }
  std::vector<wxRect> asked;
};

class frozen_output : public tesk_scroll_lock
{
public:
  int scrolling_enabled() override { return following; }
  void enable_scrolling() override { following = 1; }
  int following = 0;
};

TEST_F(StatusWindows, ABadSkyStateIsLoggedAndChangesNothing)
{
  bar->update_sky_display("110 3 400 6:40 am");
  ASSERT_EQ(bar->sky_bar()->view().minute, 400);
  log_capture log;
  bar->update_sky_display("011 3 dusk 7:00 pm");
  EXPECT_TRUE(log.contains("tesk_status_bar::update_sky_display() - bad value for current_minute.\n"));
  bar->update_sky_display("011 %s%n 1000 7:00 pm");
  EXPECT_TRUE(log.contains("tesk_status_bar::update_sky_display() - bad value for terrain field.\n"));
  EXPECT_EQ(bar->sky_bar()->view().minute, 400);
  EXPECT_EQ(bar->sky_bar()->view().outside, 1);
  EXPECT_STREQ(bar->time_text(), "6:40 am");
}

TEST_F(StatusWindows, TheSkyBarTakesTheRoomBetweenIconsAndTime)
{
  const tesk_status_bar_layout& l = bar->layout();
  EXPECT_EQ(bar->sky_bar()->GetPosition(), wxPoint(100, 1));
  EXPECT_EQ(bar->sky_bar()->GetSize().GetWidth(), l.time_left - 10 - 100);
  bar->SetSize(0, 0, 150, 21);
  EXPECT_EQ(bar->sky_bar()->GetSize().GetWidth(), 21);
}

TEST_F(StatusWindows, ResetForgetsPingsTimeAndIconsAndHides)
{
  bar->Show();
  bar->record_ping_time(120);
  bar->update_icon_display("11111");
  bar->update_sky_display("111 3 720 12:00 pm");
  bar->reset();
  EXPECT_FALSE(bar->IsShown());
  EXPECT_EQ(bar->pings().count(), 0);
  EXPECT_STREQ(bar->time_text(), "");
  for (int i = 0; i < tesk_icon_count; i++)
    EXPECT_EQ(bar->icon(i), 0);
}

TEST_F(StatusWindows, PadlockFollowsTheOutputsFrozenState)
{
  frozen_output output;
  EXPECT_EQ(bar->view().frozen, 0) << "no output: never frozen";
  bar->set_scroll_lock(&output);
  EXPECT_EQ(bar->view().frozen, 1);
  output.following = 1;
  EXPECT_EQ(bar->view().frozen, 0);
  bar->set_scroll_lock(nullptr);
}

TEST_F(StatusWindows, FlashingRunsSixteenStepsOfTwoHundredMilliseconds)
{
  display->border_sides = TESK_BORDER_ALL;
  display->SetSize(0, 0, 300, 21);
  display->start_newbie_demo_mode_flashing();
  EXPECT_EQ(display->flash_steps_left(), 16);
  EXPECT_TRUE(display->is_animating());
  tesk_bitmap b(300, 21);
  int steps = 0;
  int going = 1;
  for (int tick = 0; tick < 200 && going; tick++) {
    going = display->animation_callback(20);
    if (tick % 10 == 9)
      steps++;
  }
  EXPECT_FALSE(going);
  EXPECT_EQ(steps, 16) << "3.2 s at 20 ms a tick";
  EXPECT_EQ(display->flash_steps_left(), 0);
  display->stop_animation();
}

TEST_F(StatusWindows, FlashingBorderAlternatesWhiteAndBlack)
{
  display->border_sides = TESK_BORDER_ALL;
  display->SetSize(0, 0, 300, 21);
  tesk_bitmap normal(300, 21);
  display->repaint_dc(normal);
  display->start_newbie_demo_mode_flashing();
  tesk_bitmap even(300, 21);
  display->repaint_dc(even);
  EXPECT_EQ(rgb_at(even, 150, 0), rgb(tesk_BLACK)) << "16 steps left: black";
  for (int i = 0; i < 10; i++)
    display->animation_callback(20);
  tesk_bitmap odd(300, 21);
  display->repaint_dc(odd);
  EXPECT_EQ(rgb_at(odd, 150, 0), rgb(tesk_WHITE)) << "15 steps left: white";
  EXPECT_NE(rgb_at(normal, 150, 0), rgb(tesk_BLACK)) << "the normal border is drawn";
  display->stop_animation();
}

TEST_F(StatusWindows, ResetRestoresTheInitialValuesAndHides)
{
  tesk_status_values& v = display->values();
  v.health[0] = 50;
  v.enemy_health = 30;
  v.set_enemy_name("a wolf");
  v.exp[0] = 700;
  display->Show();
  display->reset();
  EXPECT_FALSE(display->IsShown());
  EXPECT_EQ(v.health[0], -1);
  EXPECT_EQ(v.health[1], 1);
  EXPECT_EQ(v.enemy_health, -1);
  EXPECT_STREQ(v.enemy_name, "(no enemy)");
  EXPECT_EQ(v.exp[0], 0);
}

TEST_F(StatusWindows, SwitchesChangedWithoutAResizeTakeEffectAtTheNextPaint)
{
  display->SetSize(0, 0, 700, 42);
  tesk_status_values& v = display->values();
  v.hpbar_shown = 1;
  tesk_bitmap b(700, 42);
  display->repaint_dc(b);
  EXPECT_EQ(display->layout().bar_height, 21) << "one row: half the height";
  v.enemy_shown = 1;
  display->repaint_dc(b);
  EXPECT_EQ(display->layout().bar_height, 10) << "two rows: a quarter each";
  EXPECT_STREQ(display->tooltip_at(display->layout().hp_x + 1, display->layout().second_row_y + 1),
               "Your current enemy's health.");
}

TEST_F(StatusWindows, ARepeatedSkyStatePaintsNothingAndANewTimeOnlyItsText)
{
  auto* recorded = new recording<tesk_status_bar>(frame, wxID_ANY, "recorded bar");
  recorded->SetSize(0, 0, 700, 21);
  recorded->update_sky_display("111 3 720 12:00 pm");
  recorded->asked.clear();
  recorded->update_sky_display("111 3 720 12:00 pm");
  EXPECT_TRUE(recorded->asked.empty()) << "the same clock again";

  recorded->update_sky_display("111 3 744 12:24 pm");
  const tesk_status_bar_layout& l = recorded->layout();
  ASSERT_EQ(recorded->asked.size(), 1u);
  const wxRect r = recorded->asked[0];
  EXPECT_EQ(r.GetRight(), l.time_right - 1);
  EXPECT_GE(r.GetLeft(), l.time_left);
  EXPECT_LT(r.GetRight(), l.ping_x) << "the ping time is left alone";
  EXPECT_STREQ(recorded->time_text(), "12:24 pm");
}

TEST_F(StatusWindows, IconsAndPingsPaintOnlyWhenTheyChangeWhatIsShown)
{
  auto* recorded = new recording<tesk_status_bar>(frame, wxID_ANY, "recorded bar");
  recorded->SetSize(0, 0, 700, 21);
  recorded->update_icon_display("10000");
  recorded->record_ping_time(100);
  recorded->repaint_bar();
  recorded->asked.clear();

  recorded->update_icon_display("10000");
  recorded->record_ping_time(100);
  recorded->repaint_bar();
  EXPECT_TRUE(recorded->asked.empty()) << "same icons, same average";

  recorded->update_icon_display("10010");
  ASSERT_EQ(recorded->asked.size(), 1u);
  EXPECT_LT(recorded->asked[0].GetRight(), tesk_status_bar_layout::sky_left) << "only the icons";
  recorded->asked.clear();
  recorded->record_ping_time(300);
  recorded->repaint_bar();
  ASSERT_EQ(recorded->asked.size(), 1u);
  EXPECT_EQ(recorded->asked[0].GetLeft(), recorded->layout().ping_x) << "only the ping time";
}

TEST_F(StatusWindows, TheSkyPaintsOnlyWhenItsLookChanges)
{
  auto* sky = new recording<tesk_sky_bar>(frame, wxID_ANY, "recorded sky");
  sky->SetSize(0, 0, 30, 19);
  sky->update_time(1, 1, 0, 3, 100);
  sky->asked.clear();
  sky->update_time(1, 1, 0, 3, 100);
  sky->update_time(1, 1, 0, 7, 101);
  EXPECT_TRUE(sky->asked.empty()) << "a night minute later the stars of a narrow strip have not moved";
  EXPECT_EQ(sky->view().terrain, 7) << "the values are kept all the same";
  EXPECT_EQ(sky->view().minute, 101);
  sky->update_time(1, 1, 0, 7, 400);
  EXPECT_EQ(sky->asked.size(), 1u) << "dawn";
  sky->update_time(1, 1, 1, 7, 400);
  EXPECT_EQ(sky->asked.size(), 2u) << "clouds";
  EXPECT_EQ(sky->GetToolTipText(), "It is cloudy and overcast.");
}

}  // namespace
