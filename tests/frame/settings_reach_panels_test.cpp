// Settings that act on their panels: the font-colour palette at start-up and at
// log-in, and the tick's forcing of a partial trigger line.
#include "client/frame/trigger_forcing.h"
#include "client/output/ansi_palette.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"

#include <string>
#include <vector>

namespace {

class SettingsReachPanels : public main_frame_test
{
protected:
  void TearDown() override
  {
    main_frame_test::TearDown();
    ansi_palette = ansi_color_default;
  }
  void rebuild_frame()
  {
    destroy_frame();
    frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
    frame->Show();
  }
};

TEST_F(SettingsReachPanels, PaletteChosenAtStartUpFromTheStoredSetting)
{
  struct row
  {
    int setting;
    const int* palette;
  };
  const row rows[] = {{1, ansi_color_bright}, {2, ansi_color_zmud}, {3, ansi_color_gmud}, {0, ansi_color_default}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.setting);
    ansi_palette = r.palette == ansi_color_default ? ansi_color_gmud : ansi_color_default;
    RConfig::SetFontColors(r.setting);
    rebuild_frame();
    EXPECT_EQ(ansi_palette, r.palette);
  }
}

TEST_F(SettingsReachPanels, PaletteFollowsTheCharacterAtLogIn)
{
  RConfig::SetFontColors(3);
  frame->panels().use_player_config("Wanderer");   // names the blank record
  EXPECT_EQ(ansi_palette, ansi_color_gmud);
  ansi_palette = ansi_color_default;
  frame->panels().use_player_config("Other");      // a copy of Wanderer's settings
  EXPECT_EQ(ansi_palette, ansi_color_gmud);
  RConfig::SetFontColors(1);
  frame->panels().use_player_config("Wanderer");
  EXPECT_EQ(ansi_palette, ansi_color_gmud);
  frame->panels().use_player_config("Other");
  EXPECT_EQ(ansi_palette, ansi_color_bright);
}

TEST(TriggerForcing, ThirdTickInARowWithAPartialLineForcesIt)
{
  // 1: a partial line is pending on that tick.
  const std::vector<int> pending = {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1};
  const std::vector<int> forced = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  int counter = 0;
  for (size_t i = 0; i < pending.size(); i++)
    EXPECT_EQ(tesk_trigger_force_due(pending[i], &counter), forced[i]) << "tick " << i;
}

TEST_F(SettingsReachPanels, TheTickForcesAPromptWithoutItsLineFeed)
{
  const char prompt[] = "HP:100> ";
  frame->main_output->display_socket_data(prompt, (int)strlen(prompt));
  ASSERT_EQ(frame->main_output->trigger_pending(), 1);
  for (int i = 0; i < 50 && frame->main_output->trigger_pending(); i++) {
    wxMilliSleep(20);
    wxTheApp->Yield(true);
  }
  EXPECT_EQ(frame->main_output->trigger_pending(), 0);
}

}  // namespace
