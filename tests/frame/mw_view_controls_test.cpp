// The frame's size steps change the setting and the layout of the real windows,
// and its scrolling, automap and popup controls act on the output and the panels.
#include "client/config/config_listener.h"
#include "client/input/input_window.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum step_kind { input_step, channel_step, automap_step };

struct step_case
{
  const char* name;
  step_kind kind;
  int from;
  void (*step)(tesk_mw* frame);
  int to;
};

void PrintTo(const step_case& c, std::ostream* os)
{
  *os << c.name;
}

class SizeStepOnFrame : public main_frame_test, public testing::WithParamInterface<step_case>
{
protected:
  void SetUp() override
  {
    main_frame_test::SetUp();
    RConfig::SetLayout(1);
    RConfig::SetGroupStatus(0);
    RConfig::SetAutomapDocked(1);
    RConfig::SetAutomapEnable(1);
    RConfig::SetChannelWindow(1);
    frame->set_login_state(2);
  }

  // The value a row steps.
  int stepped(step_kind kind)
  {
    switch (kind) {
      case input_step: return RConfig::GetInputHeight();
      case channel_step: return RConfig::GetChannelHeight();
      case automap_step: return frame->panels().automap_window()->cell_size();
    }
    return 0;
  }
};

TEST_P(SizeStepOnFrame, StoresTheStepAndLaysOut)
{
  const step_case& c = GetParam();
  tesk_mw_panels& p = frame->panels();
  switch (c.kind) {
    case input_step: RConfig::SetInputHeight(c.from); break;
    case channel_step: RConfig::SetChannelHeight(c.from); break;
    case automap_step: p.automap_window()->set_size(c.from); break;
  }
  frame->resize();
  c.step(frame);

  EXPECT_EQ(stepped(c.kind), c.to);
  switch (c.kind) {
    case input_step:
      EXPECT_EQ(frame->input_window()->GetSize().GetHeight(), c.to);
      break;
    case channel_step: {
      // The channel window takes its percentage of the area it shares with the output.
      const int channel = p.channel_window()->GetHeight();
      const int output = frame->main_output->GetSize().GetHeight();
      ASSERT_TRUE(p.channel_window()->IsShown());
      EXPECT_EQ(channel, (channel + output) * c.to / 100);
      EXPECT_EQ(frame->main_output->GetPosition().y, channel);
      break;
    }
    case automap_step: {
      const int side = 18 * c.to + 3;
      EXPECT_EQ(RConfig::GetAutomapSize(), c.to);
      EXPECT_EQ(p.automap_window()->GetSize(), wxSize(side + 2, side + 23));
      // Layout 1: the docked map is the left column; the output starts after it.
      EXPECT_EQ(frame->main_output->GetPosition().x, side + 2 + 4);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  Steps, SizeStepOnFrame,
  testing::ValuesIn(std::vector<step_case>{
    {"input_up_from_30", input_step, 30, [](tesk_mw* f) { f->view().incr_input_window_size(); }, 42},
    {"input_down_from_30", input_step, 30, [](tesk_mw* f) { f->view().decr_input_window_size(); }, 24},
    {"input_down_at_24", input_step, 24, [](tesk_mw* f) { f->view().decr_input_window_size(); }, 24},
    {"channel_up_from_78", channel_step, 78, [](tesk_mw* f) { f->view().incr_chan_window_size(); }, 80},
    {"channel_up_at_80", channel_step, 80, [](tesk_mw* f) { f->view().incr_chan_window_size(); }, 80},
    {"channel_down_from_20", channel_step, 20, [](tesk_mw* f) { f->view().decr_chan_window_size(); }, 15},
    {"channel_down_from_12", channel_step, 12, [](tesk_mw* f) { f->view().decr_chan_window_size(); }, 10},
    {"channel_down_at_10", channel_step, 10, [](tesk_mw* f) { f->view().decr_chan_window_size(); }, 10},
    {"automap_up_from_11", automap_step, 11, [](tesk_mw* f) { f->view().incr_automap_size(); }, 13},
    {"automap_down_from_7", automap_step, 7, [](tesk_mw* f) { f->view().decr_automap_size(); }, 5},
    {"automap_down_at_5", automap_step, 5, [](tesk_mw* f) { f->view().decr_automap_size(); }, 5},
  }),
  [](const testing::TestParamInfo<step_case>& info) { return std::string(info.param.name); });

class ViewControls : public main_frame_test
{
};

TEST_F(ViewControls, ScrollingByHandStopsFollowingAndMovesByTheLinesAsked)
{
  tesk_main_window* out = frame->main_output;
  for (int i = 0; i < 300; i++)
    out->write("a line of the scrollback\n");
  frame->view().scroll_up(1);
  frame->view().enable_scrolling();
  ASSERT_EQ(frame->view().scrolling_enabled(), 1);
  const int bottom = out->output->scroll_position();
  ASSERT_GT(bottom, 100);

  frame->view().scroll_up(3);
  EXPECT_EQ(frame->view().scrolling_enabled(), 0);
  EXPECT_EQ(out->output->scroll_position(), bottom - 3);
  frame->view().scroll_down(1);
  EXPECT_EQ(out->output->scroll_position(), bottom - 2);
  frame->view().scroll_up();
  EXPECT_LT(out->output->scroll_position(), bottom - 3);

  frame->view().enable_scrolling();
  EXPECT_EQ(frame->view().scrolling_enabled(), 1);
  EXPECT_EQ(out->output->scroll_position(), bottom);
}

TEST_F(ViewControls, ResetScrollbarsFollowsTheSetting)
{
  RConfig::SetMwScrollbar(0);
  frame->view().scroll_up();
  frame->view().reset_scrollbars();
  EXPECT_FALSE(frame->main_output->scroll_bar->IsShown());
  EXPECT_EQ(frame->view().scrolling_enabled(), 1);
  RConfig::SetMwScrollbar(1);
  frame->view().reset_scrollbars();
  EXPECT_TRUE(frame->main_output->scroll_bar->IsShown());
}

TEST_F(ViewControls, AutomapSwitchStoresChecksShowsAndLaysOut)
{
  RConfig::SetLayout(1);
  RConfig::SetGroupStatus(0);
  RConfig::SetAutomapDocked(1);
  frame->view().set_automap_display_enable(0);
  tesk_automap_display* map = frame->panels().automap_window();
  EXPECT_FALSE(map->IsShown());
  EXPECT_EQ(frame->main_output->GetPosition().x, 0);

  frame->view().toggle_automap_display();
  EXPECT_EQ(RConfig::GetAutomapEnable(), 1);
  EXPECT_EQ(frame->menu_checks().checked(TESK_MENU_AUTOMAP_DISPLAY), 1);
  EXPECT_TRUE(map->IsShown());
  EXPECT_EQ(frame->main_output->GetPosition().x, map->get_x_size() + 4);

  frame->view().toggle_automap_display();
  EXPECT_EQ(RConfig::GetAutomapEnable(), 0);
  EXPECT_EQ(frame->menu_checks().checked(TESK_MENU_AUTOMAP_DISPLAY), 0);
  EXPECT_FALSE(map->IsShown());
  EXPECT_EQ(frame->main_output->GetPosition().x, 0);
}

TEST_F(ViewControls, PopupTogglesCountNewestFirstAndOnlyWhilePlaying)
{
  const char* first = "first\nFirst popup\n40 10\nfirst\n\n";
  const char* second = "second\nSecond popup\n40 10\nsecond\n\n";
  frame->process_tagged_data("window_create", first, (int)strlen(first));
  frame->process_tagged_data("window_create", second, (int)strlen(second));
  tesk_popup_manager& popups = frame->panels().popup_manager();
  ASSERT_EQ(popups.count(), 2);
  auto shown = [&](const char* name) { return popups.find_window(name)->IsShown() ? 1 : 0; };

  frame->set_login_state(0);
  frame->view().toggle_popup_window(1);
  EXPECT_EQ(shown("second"), 0);

  frame->set_login_state(2);
  frame->view().toggle_popup_window(1);
  EXPECT_EQ(shown("second"), 1);
  EXPECT_EQ(shown("first"), 0);
  frame->view().toggle_popup_window(2);
  EXPECT_EQ(shown("first"), 1);
  frame->view().toggle_popup_window(1);
  EXPECT_EQ(shown("second"), 0);
  for (int k : {0, -1, 3, 10}) {
    frame->view().toggle_popup_window(k);
    EXPECT_EQ(shown("first"), 1) << k;
    EXPECT_EQ(shown("second"), 0) << k;
  }
}

TEST_F(ViewControls, ChannelWindowScrollingAndSelectionReachTheChannelWindow)
{
  EXPECT_EQ(frame->view().channel_window_scrolling_enabled(), 1);
  frame->view().set_channel_window_scrolling(0);
  EXPECT_EQ(frame->view().channel_window_scrolling_enabled(), 0);
  EXPECT_EQ(frame->panels().channel_window()->placeholder_display()->scrolling_enabled(), 0);
  frame->view().set_channel_window_scrolling(1);
  EXPECT_EQ(frame->panels().channel_window()->placeholder_display()->scrolling_enabled(), 1);
  frame->view().clear_channel_window_selection();
}

}  // namespace
