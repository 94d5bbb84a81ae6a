#include "client/config/rconfig.h"
#include "client/frame/mw_panels.h"
#include "support/kept_text.h"
#include "support/config_home.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class test_host : public tesk_panel_host
{
public:
  int host_login_state() override { return login_state; }
  void host_set_login_state(int s) override { login_state = s; }
  void host_set_config_update_pending() override { config_pending = 1; }
  int64_t host_ping_sent_time() override { return ping; }
  void host_set_ping_sent_time(int64_t us) override { ping = us; }
  void host_set_title(const char* t) override { title = t; }
  void host_enable_echo() override { echo = 1; }
  void host_swap_history(int set) override { history = set; }
  int host_default_input_height() override { return 33; }
  tesk_output_sink& host_main_output() override { return output; }
  void host_config_cmd_process(const char* command) override { config_commands.push_back(command ? command : "(null)"); }
  void host_place_text(const tesk_rect& o, const tesk_rect& i) override
  {
    output_rect = o;
    input_rect = i;
  }
  void host_send_command(const char* command) override { commands += std::string(command) + "\n"; }
  void host_set_automap_enable(int on) override { automap_enable = on; }
  void host_send_server_command(const char* line) override { sent.push_back(line); }
  // Lays the panels out, as the frame does.
  void host_relayout() override
  {
    if (panels)
      panels->resize();
  }

  tesk_mw_panels* panels = nullptr;

  int login_state = 0;
  int config_pending = 0;
  int64_t ping = 0;
  std::string title;
  int echo = 0;
  int history = 0;
  std::vector<std::string> config_commands;
  tesk_kept_text output;
  tesk_rect output_rect;
  tesk_rect input_rect;
  std::string commands;
  int automap_enable = -1;
  std::vector<std::string> sent;
};

class MwPanels : public testing::Test
{
protected:
  void SetUp() override
  {
    RConfig::forget_all();
    load_system_config();
    RConfig::SetLayout(1);
    RConfig::SetGroupStatus(1);
    RConfig::SetAutomapEnable(0);
    RConfig::SetStatusBar(1);
    RConfig::SetHintButton(1);
    RConfig::SetDirectionButton(0);
    RConfig::SetFkeyButton(0);
    RConfig::SetPopupDisplay(0);
    RConfig::SetHpbarEnable(1);
    RConfig::SetEnemyHpbarEnable(0);
    RConfig::SetExpDisplay(0);
    RConfig::SetChannelWindow(1);
    RConfig::SetChannelDupe(0);
    RConfig::SetChannelHeight(20);
    RConfig::SetInputHeight(30);
    frame = new wxFrame(nullptr, wxID_ANY, "panels");
    frame->SetClientSize(984, 700);
    panels.reset(new tesk_mw_panels(frame, host));
    host.panels = panels.get();
  }
  void TearDown() override
  {
    host.panels = nullptr;
    panels.reset();
    frame->Destroy();
    RConfig::forget_all();
  }
  void tag(const char* name, const char* data) { panels->process_tagged_data(name, data, (int)strlen(data)); }
  void text(const char* t) { panels->display_socket_data(t, (int)strlen(t)); }

  static void expect_at(wxWindow* w, int x, int y, int width, int height)
  {
    EXPECT_EQ(w->GetPosition(), wxPoint(x, y)) << w->GetName();
    EXPECT_EQ(w->GetSize(), wxSize(width, height)) << w->GetName();
  }

  config_home home;
  test_host host;
  wxFrame* frame = nullptr;
  std::unique_ptr<tesk_mw_panels> panels;
};

TEST_F(MwPanels, PlacesThePanelsWhereTheLayoutSays)
{
  panels->size_event(984, 700);
  // Layout 1, group display beside the output, hint column on the right.
  const tesk_hint_buttons& hint = panels->button_bars().hint;
  EXPECT_EQ((std::vector<int>{hint.GetX(), hint.GetY(), hint.GetWidth(), hint.GetHeight()}),
            (std::vector<int>{885, 2, 97, 698}));
  expect_at(panels->status_bar_window(), 164, 679, 719, 21);
  expect_at(panels->status_display_window(), 164, 628, 719, 21);
  EXPECT_EQ(host.input_rect.y, 649);
  EXPECT_EQ(host.output_rect.x, 164);
  EXPECT_EQ(host.output_rect.height, 628);
  EXPECT_TRUE(hint.IsShown());
  EXPECT_FALSE(panels->button_bars().direction.IsShown());
  EXPECT_FALSE(panels->button_bars().direction.button(TESK_DIR_N)->IsShown());
  EXPECT_FALSE(panels->channel_window()->IsShown()) << "no channel window before log-in";

  RConfig::forget_all();   // no character: the input line keeps its own height
  panels->resize();
  EXPECT_EQ(host.input_rect.height, 33);
  EXPECT_EQ(host.input_rect.y, 700 - 33);
  load_system_config();
  RConfig::SetLayout(0);
  RConfig::SetGroupStatus(1);
  panels->resize();
  EXPECT_EQ(host.output_rect.x, 0);
  EXPECT_EQ(panels->group_display_window()->dock_mode, 2);
}

TEST_F(MwPanels, LoginShowsTheChannelWindowAndKeepsTheTagValues)
{
  panels->size_event(984, 700);
  tag("login", "Alice");
  EXPECT_EQ(host.title, "Gloamreach - Player Alice");
  EXPECT_EQ(host.login_state, 2);
  EXPECT_EQ(host.config_pending, 1);
  EXPECT_EQ(host.echo, 1);
  EXPECT_TRUE(panels->channel_window()->IsShown());
  EXPECT_TRUE(panels->status_bar_window()->IsShown());
  EXPECT_TRUE(panels->status_display_window()->IsShown());
  const tesk_channel_window* ch = panels->channel_window();
  EXPECT_EQ(ch->GetX(), 164);
  EXPECT_EQ(ch->GetY(), 0);
  EXPECT_EQ(ch->GetWidth(), 719);
  EXPECT_EQ(ch->GetHeight(), 125);

  tag("hp", "100 120 50 60 30 30");
  tag("skystate", "111 3 720 12:00 pm");
  tag("icons", "10000");
  tag("group", "1 2 3 4 5 6 Bob\n1 2 3 4 5 6 Carl\n");
  EXPECT_EQ(panels->status_display_window()->values().health[1], 120);
  EXPECT_EQ(panels->status_bar_window()->sky_bar()->view().minute, 720);
  EXPECT_EQ(panels->status_bar_window()->sky_bar()->view().overcast, 1);
  EXPECT_STREQ(panels->status_bar_window()->time_text(), "12:00 pm");
  EXPECT_EQ(panels->status_bar_window()->icon(0), 1);
  EXPECT_EQ(panels->status_bar_window()->icon(1), 0);
  EXPECT_EQ(panels->group_display_window()->get_ysize(), 2 * 25 + 1);
  EXPECT_TRUE(panels->group_display_window()->IsShown());

  text("before ");
  tag("chdiv", "gossip");
  text("hi all");
  tag("chudiv", "");
  text("after");
  ASSERT_NE(panels->channel_window()->display_of("gossip"), nullptr);
  EXPECT_NE(panels->channel_window()->display_of("gossip")->text_control->view.lines().all_text().find("hi all"),
            std::string::npos);
  EXPECT_EQ(host.output.text, "before after");
}

TEST_F(MwPanels, DisconnectUnderADiversionLeavesTheMainOutputCurrent)
{
  tag("window_create", "who\nWho is here\n40 10\nwho\n\n");
  tag("divert", "who");
  text("Alice");
  panels->reset();
  text("back in the main output");
  EXPECT_EQ(host.output.text, "back in the main output");
  EXPECT_FALSE(panels->status_bar_window()->IsShown());
}

}  // namespace
