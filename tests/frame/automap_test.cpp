// The automap in the main frame: docked and floating, sizes, title, flashing,
// cleared on disconnect, and a walk through the practice grounds by clicking.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/map/window/automap_display.h"
#include "client/map/window/automap_frame.h"
#include "client/output/main_output_window.h"
#include "client/protocol/login_state.h"
#include "client/widgets/themes.h"
#include "support/frame_session.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstring>
#include <string>

namespace {

class Automap : public main_frame_test
{
protected:
  void SetUp() override
  {
    main_frame_test::SetUp();
    RConfig::SetLayout(1);
    RConfig::SetGroupStatus(0);
    RConfig::SetAutomapEnable(1);
    RConfig::SetAutomapDocked(1);
    frame->set_automap_dock_state();
    map = frame->panels().automap_window();
    floating = frame->panels().automap_frame();
  }

  void tag(const char* name, const char* data) { frame->process_tagged_data(name, data, (int)strlen(data)); }

  // The panel's pixels as its next paint draws them.
  tesk_bitmap panel_pixels()
  {
    tesk_bitmap b(map->get_x_size(), map->get_y_size());
    map->repaint_dc(b);
    return b;
  }

  // Pixels of the title strip that are reddish (more red than green).
  int reddish_title_pixels()
  {
    tesk_bitmap b = panel_pixels();
    int n = 0;
    for (int y = 1; y <= 20; y++)
      for (int x = 1; x < b.GetWidth() - 1; x++) {
        tesk_color c = b.GetColor(x, y);
        n += c.red > 100 && c.red > c.green + 40;
      }
    return n;
  }
  int lit_title_pixels()
  {
    tesk_bitmap b = panel_pixels();
    int n = 0;
    for (int y = 1; y <= 20; y++)
      for (int x = 1; x < b.GetWidth() - 1; x++)
        n += b.GetColor(x, y) != tesk_color(0, 0, 0);
    return n;
  }

  tesk_automap_display* map = nullptr;
  tesk_automap_frame* floating = nullptr;
};

TEST_F(Automap, DocksIntoTheFrameAndFloatsInItsOwn)
{
  EXPECT_EQ(map->GetParent(), frame);
  EXPECT_FALSE(floating->IsShown());
  EXPECT_TRUE(map->IsShown());
  EXPECT_EQ(map->GetPosition(), wxPoint(2, 2));
  EXPECT_EQ(floating->GetTitle(), "Gloamreach Map");

  RConfig::SetAutomapDocked(0);
  frame->set_automap_dock_state();
  EXPECT_EQ(map->GetParent(), floating);
  EXPECT_TRUE(floating->IsShown());
  EXPECT_EQ(floating->GetClientSize(), wxSize(map->get_x_size(), map->get_y_size()));
  EXPECT_EQ(map->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(frame->main_output->GetPosition().x, 0) << "no left column without a docked map";

  map->set_size(15);
  frame->resize();
  EXPECT_EQ(floating->GetClientSize(), wxSize(18 * 15 + 5, 18 * 15 + 26)) << "the frame follows the size";

  RConfig::SetAutomapDocked(1);
  frame->set_automap_dock_state();
  EXPECT_EQ(map->GetParent(), frame);
  EXPECT_FALSE(floating->IsShown());
  EXPECT_EQ(frame->main_output->GetPosition().x, map->get_x_size() + 4);
}

TEST_F(Automap, ClosingTheFloatingFrameSwitchesTheMapOff)
{
  RConfig::SetAutomapDocked(0);
  frame->set_automap_dock_state();
  ASSERT_TRUE(floating->IsShown());
  floating->Close();
  EXPECT_EQ(RConfig::GetAutomapEnable(), 0);
  EXPECT_FALSE(floating->IsShown());
  EXPECT_FALSE(map->IsShown());
  frame->view().toggle_automap_display();
  EXPECT_TRUE(floating->IsShown()) << "undocked, switching it on shows the frame again";
  EXPECT_TRUE(map->IsShown());
}

struct size_case
{
  const char* name;
  int cells;        // set_size argument
  int expected;
};

TEST_F(Automap, SizesAndSteps)
{
  const size_case cases[] = {{"big", 15, 15}, {"medium", 11, 11}, {"small", 7, 7}, {"even_made_odd", 8, 9},
                             {"tiny", 1, 5},  {"huge", 400, 41}};
  for (const size_case& c : cases) {
    map->set_size(c.cells);
    EXPECT_EQ(c.expected, map->cell_size()) << c.name;
    EXPECT_EQ(RConfig::GetAutomapSize(), c.expected) << c.name;
    const int v = 18 * c.expected + 3;
    EXPECT_EQ(map->GetSize(), wxSize(v + 2, v + 23)) << c.name;
    EXPECT_EQ(map->renderer()->GetPosition(), wxPoint(1, 22)) << c.name;
    EXPECT_EQ(map->renderer()->GetSize(), wxSize(v, v)) << c.name;
  }
  map->set_size(5);
  EXPECT_EQ(map->GetSize(), wxSize(95, 116));
  map->decr_size();
  EXPECT_EQ(5, map->cell_size());
  frame->view().incr_automap_size();
  EXPECT_EQ(7, map->cell_size());
  EXPECT_EQ(frame->main_output->GetPosition().x, map->get_x_size() + 4);
}

TEST_F(Automap, TitleShowsMapCombatOrTheAreaName)
{
  frame->set_login_state(TESK_LOGIN_NONE);
  tag("combat", "");
  EXPECT_EQ(0, reddish_title_pixels()) << "not playing: \"  Map  \" whatever the combat flag";
  const int map_title = lit_title_pixels();
  EXPECT_GT(map_title, 0);
  frame->set_login_state(TESK_LOGIN_PLAYING);
  EXPECT_GT(reddish_title_pixels(), 0) << "\"Combat!\" in light red";
  tag("ncombat", "");
  EXPECT_EQ(0, map->combat_mode());
  EXPECT_EQ(0, lit_title_pixels()) << "no area name yet";
  tag("areaname", "The Practice Grounds");
  EXPECT_STREQ("The Practice Grounds", map->area_name());
  EXPECT_GT(lit_title_pixels(), map_title) << "the longer area name lights more pixels";
  EXPECT_EQ(0, reddish_title_pixels());

  std::string long_name(7000, 'x');
  tag("areaname", long_name.c_str());
  EXPECT_EQ(5999u, strlen(map->area_name()));
  map->set_area_name(nullptr);
  EXPECT_STREQ("(null)", map->area_name());
}

TEST_F(Automap, BorderFlashesSixteenStepsThenTakesTheThemeColour)
{
  const tesk_color theme = current_button_theme->color[theme_frame];
  EXPECT_EQ(theme, panel_pixels().GetColor(1, 0));
  map->start_newbie_demo_mode_flashing();
  std::string seen;
  for (int tick = 0; tick < 200; tick++) {
    tesk_color c = panel_pixels().GetColor(1, 0);
    char now = c == tesk_color(255, 255, 255) ? 'W' : (c == tesk_color(0, 0, 0) ? 'B' : 'T');
    if (seen.empty() || seen.back() != now)
      seen += now;
    map->animation_callback(20);
  }
  EXPECT_EQ("BWBWBWBWBWBWBWBWT", seen);
  map->start_newbie_demo_mode_flashing();
  map->animation_callback(200);
  map->start_newbie_demo_mode_flashing();
  EXPECT_EQ(tesk_color(0, 0, 0), panel_pixels().GetColor(1, 0)) << "a second flash starts again at 16";
  EXPECT_EQ(tesk_color(0, 0, 0), panel_pixels().GetColor(0, 0)) << "corner pixels stay black";
}

TEST_F(Automap, TagsReachTheMapAndADisconnectClearsIt)
{
  frame->set_login_state(TESK_LOGIN_PLAYING);
  // One room in the middle, then a step east: the new map slides in from the right.
  std::string room_row(44, '@');
  room_row.replace(20, 4, "JBA@");
  std::string payload = "B";
  for (int i = 0; i < 12; i++)
    payload += "@@@@@@@@@@@\n";
  for (int i = 0; i < 11; i++)
    payload += "@@@@@@@@@@@@\n";
  for (int i = 0; i < 24; i++)
    payload += "DDDDDDDDDDDD\n";
  for (int i = 0; i < 11; i++)
    payload += (i == 5 ? room_row : std::string(44, '@')) + "\n";
  tag("map", payload.c_str());
  tesk_automap_model& model = map->renderer()->model();
  ASSERT_NE(nullptr, model.grid().room(11, 11));
  EXPECT_EQ(-2 * model.cell_size(), model.x_offset());
  tag("walkfail", "1");
  EXPECT_EQ(-2 * model.cell_size(), model.x_offset()) << "no bump during a slide";
  for (int i = 0; i < 40 && model.in_transition(); i++)
    map->animation_callback(20);
  EXPECT_EQ(0, model.x_offset());
  tag("walkfail", "1");
  EXPECT_EQ(2 * model.cell_size() / 3, model.x_offset());
  EXPECT_EQ(1, frame->panels().wall_bumps);
  tag("dirs", "on CF");
  EXPECT_EQ(69, model.exit_mask);
  tag("combat", "");
  tag("areaname", "The Yard");

  frame->socket_disconnect("Gone.");
  EXPECT_EQ(nullptr, model.grid().room(11, 11));
  EXPECT_EQ(0, model.in_transition());
  EXPECT_EQ(0, map->combat_mode());
  EXPECT_STREQ("", map->area_name());
}

TEST(AutomapWalk, ClickingEastWalksThePlayerAndTheMapFollows)
{
  frame_session session;
  ASSERT_EQ(1, session.start_server());
  ASSERT_EQ(1, session.open_frame());
  session.animate_panels(1);
  ASSERT_TRUE(session.connect());
  session.log_in("Clicker");
  tesk_automap_display* map = session.frame->panels().automap_window();
  tesk_automap_model& model = map->renderer()->model();
  auto centre_terrain = [&] {
    const tesk_map_cell* here = model.grid().room(11, 11);
    return here ? here->terrain : -1;
  };
  ASSERT_TRUE(session.pump_until([&] { return centre_terrain() == 10 && strcmp(map->area_name(), "") != 0; }))
    << "the yard's map never arrived";
  EXPECT_STREQ("The Practice Grounds", map->area_name());
  EXPECT_EQ(69, model.exit_mask);
  ASSERT_TRUE(session.pump_until([&] { return !model.in_transition(); }));

  // A real left click on the east side of the view.
  tesk_automap_renderer* view = map->renderer();
  const int v = view->view_size();
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.m_x = v - v / 10;
  click.m_y = v / 2;
  click.SetEventObject(view);
  view->GetEventHandler()->ProcessEvent(click);
  ASSERT_TRUE(session.pump_until([&] { return centre_terrain() == 2; })) << "the east road's map never came";
  EXPECT_NE(nullptr, model.grid().room(9, 11)) << "the yard is now west of the player";
  ASSERT_TRUE(session.pump_until([&] { return !model.in_transition(); }));
}

}  // namespace
