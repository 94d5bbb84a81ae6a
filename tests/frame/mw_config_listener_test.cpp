// The settings store's setters reach the real frame through its listener: check
// marks, the report to the server, panels, layout, scroll bar and sound.
#include "client/audio/audio_object.h"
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

struct setter_case
{
  const char* name;
  void (*prepare)(tesk_mw* frame);     // settings before the change (the listener sees them too)
  void (*change)();
  int menu_item;                       // 0: no check mark to look at
  int checked;
  int pending;                         // config_update_pending afterwards
  // The effect on the frame; empty when it holds.
  std::string (*effect)(tesk_mw* frame);
};

void PrintTo(const setter_case& c, std::ostream* os)
{
  *os << c.name;
}

std::string expect(bool holds, const char* what)
{
  return holds ? std::string() : std::string(what);
}

void nothing(tesk_mw*) {}

void playing_in_layout_1(tesk_mw* frame)
{
  frame->set_login_state(2);
  RConfig::SetLayout(1);
  RConfig::SetGroupStatus(0);
  RConfig::SetAutomapDocked(1);
  RConfig::SetAutomapEnable(1);
}

class ListenerEffects : public main_frame_test, public testing::WithParamInterface<setter_case>
{
protected:
  // The embedded layout with nothing but the output and the input line.
  void SetUp() override
  {
    main_frame_test::SetUp();
    RConfig::SetLayout(0);
    RConfig::SetDirectionButton(0);
    RConfig::SetHintButton(0);
    RConfig::SetFkeyButton(0);
    RConfig::SetPopupDisplay(0);
    RConfig::SetStatusBar(0);
    RConfig::SetChannelWindow(0);
  }
};

TEST_P(ListenerEffects, SetterReachesTheFrame)
{
  const setter_case& c = GetParam();
  c.prepare(frame);
  frame->resize();
  frame->set_config_update_pending(0);
  c.change();
  if (c.menu_item) {
    EXPECT_EQ(frame->menu_checks().checked(c.menu_item), c.checked);
  }
  EXPECT_EQ(frame->config_update_pending(), c.pending);
  EXPECT_EQ(c.effect(frame), "");
}

INSTANTIATE_TEST_SUITE_P(
  Setters, ListenerEffects,
  testing::ValuesIn(std::vector<setter_case>{
    {"status_bar_on_while_playing", [](tesk_mw* f) { f->set_login_state(2); RConfig::SetStatusBar(0); },
     [] { RConfig::SetStatusBar(1); }, TESK_MENU_STATUS_BAR, 1, 1,
     [](tesk_mw* f) {
       tesk_status_bar* bar = f->panels().status_bar_window();
       return expect(bar->IsShown() && bar->GetSize().GetHeight() == 21 &&
                       bar->GetPosition().y + 21 == f->GetClientSize().GetHeight(),
                     "status bar shown and placed at the bottom");
     }},
    {"status_bar_same_value_does_nothing", [](tesk_mw*) { RConfig::SetStatusBar(1); },
     [] { RConfig::SetStatusBar(1); }, 0, 0, 0, [](tesk_mw*) { return std::string(); }},
    {"status_bar_off_while_playing", [](tesk_mw* f) { f->set_login_state(2); RConfig::SetStatusBar(1); },
     [] { RConfig::SetStatusBar(0); }, TESK_MENU_STATUS_BAR, 0, 1,
     [](tesk_mw* f) {
       return expect(!f->panels().status_bar_window()->IsShown() &&
                       f->input_window()->GetPosition().y + f->input_window()->GetSize().GetHeight() ==
                         f->GetClientSize().GetHeight(),
                     "status bar hidden and the input line at the bottom");
     }},
    {"hint_buttons_off_gives_the_output_the_width", [](tesk_mw*) { RConfig::SetHintButton(1); RConfig::SetDirectionButton(0); },
     [] { RConfig::SetHintButton(0); }, TESK_MENU_HINT_BUTTONS, 0, 1,
     [](tesk_mw* f) {
       return expect(!f->panels().button_bars().hint.IsShown() &&
                       f->main_output->GetSize().GetWidth() == f->GetClientSize().GetWidth(),
                     "hint column gone, output as wide as the frame");
     }},
    {"hp_bars_switch_the_status_display", [](tesk_mw*) { RConfig::SetHpbarEnable(0); },
     [] { RConfig::SetHpbarEnable(1); }, TESK_MENU_HP_BAR, 1, 1,
     [](tesk_mw* f) {
       return expect(f->panels().status_display_window()->values().hpbar_shown == 1, "HP bars switched on");
     }},
    {"layout_2_moves_the_docked_map_down", playing_in_layout_1, [] { RConfig::SetLayout(2); },
     TESK_MENU_LAYOUT_LEFT_BOTTOM, 1, 1,
     [](tesk_mw* f) {
       tesk_automap_display* map = f->panels().automap_window();
       return expect(map->GetPosition() == wxPoint(2, f->GetClientSize().GetHeight() - 2 - map->get_y_size()),
                     "map at the bottom left");
     }},
    {"layout_0_frees_the_left_column", playing_in_layout_1, [] { RConfig::SetLayout(0); },
     TESK_MENU_LAYOUT_EMBEDDED, 1, 1,
     [](tesk_mw* f) { return expect(f->main_output->GetPosition().x == 0, "output from the left edge"); }},
    {"group_status_off_hides_the_group_display", [](tesk_mw*) { RConfig::SetGroupStatus(1); },
     [] { RConfig::SetGroupStatus(0); }, TESK_MENU_GROUP_OFF, 1, 1,
     [](tesk_mw* f) { return expect(!f->panels().group_display_window()->IsShown(), "group display hidden"); }},
    {"channel_window_waits_for_log_in", [](tesk_mw*) { RConfig::SetChannelWindow(0); },
     [] { RConfig::SetChannelWindow(1); }, 0, 0, 1,
     [](tesk_mw* f) { return expect(!f->panels().channel_window()->IsShown(), "channel window hidden"); }},
    {"channel_window_while_playing", [](tesk_mw* f) { f->set_login_state(2); RConfig::SetChannelWindow(0); },
     [] { RConfig::SetChannelWindow(1); }, 0, 0, 1,
     [](tesk_mw* f) {
       tesk_channel_window* ch = f->panels().channel_window();
       return expect(ch->IsShown() && ch->GetY() == 0 && f->main_output->GetPosition().y == ch->GetHeight(),
                     "channel window above the output");
     }},
    {"main_scrollbar_off", [](tesk_mw*) { RConfig::SetMwScrollbar(1); }, [] { RConfig::SetMwScrollbar(0); },
     TESK_MENU_MAIN_SCROLLBAR, 0, 0,
     [](tesk_mw* f) {
       return expect(!f->main_output->scroll_bar->IsShown() && f->main_output->settings.mw_scrollbar == 0,
                     "scroll bar hidden");
     }},
    {"compact_mode_resyncs_the_font", nothing, [] { RConfig::SetCompactMode(1); }, TESK_MENU_COMPACT_FONT, 1, 0,
     [](tesk_mw* f) {
       int main_w = 0, main_h = 0, chan_w = 0, chan_h = 0;
       f->main_output->text_control->view.get_character_pixel_sizes(&main_w, &main_h);
       f->panels().channel_window()->placeholder_display()->text_control->view.get_character_pixel_sizes(&chan_w,
                                                                                                          &chan_h);
       // Compact mode takes one pixel of line spacing from the main output only.
       return expect(chan_w == main_w && chan_h == main_h + 1, "channel window given the global font");
     }},
    {"refresh_takes_the_stored_map_size", [](tesk_mw*) { RConfig::SetAutomapSize(9); }, [] { RConfig::RefreshPrefs(); },
     TESK_MENU_AUTOMAP_DISPLAY, 1, 1,
     [](tesk_mw* f) { return expect(f->panels().automap_window()->cell_size() == 9, "map cells of 9"); }},
    // A machine with a sound device plays; one without turns the setting off and says so.
    {"sound_on_follows_the_audio_output", [](tesk_mw*) { RConfig::SetSystemAudio(0); },
     [] { RConfig::SetSystemAudio(1); }, 0, 0, 1,
     [](tesk_mw* f) {
       int running = tesk_audio_object::global_audio_enabled;
       return expect(RConfig::GetSystemAudio() == running && f->menu_checks().checked(TESK_MENU_SOUND) == running &&
                       (running || strstr(f->pending_message(), "No sound device")),
                     "the setting and its check mark show whether sound plays");
     }},
  }),
  [](const testing::TestParamInfo<setter_case>& info) { return std::string(info.param.name); });

}  // namespace
