// Theme, font and zoom changes on a real frame reach the output and every panel.
#include "client/output/main_output_window.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class Appearance : public main_frame_test
{
protected:
  // The windows that follow the button theme.
  std::vector<tesk_placeholder_window*> themed()
  {
    tesk_mw_panels& p = frame->panels();
    tesk_button_placeholders& b = p.button_windows();
    return {b.hint, b.direction, b.fkey, b.popup_bar, p.automap_window(), p.channel_window()};
  }
};

struct theme_case
{
  const char* name;
  int number;
  tesk_button_theme** expected;
};

void PrintTo(const theme_case& c, std::ostream* os)
{
  *os << c.name;
}

class ThemeChange : public Appearance, public testing::WithParamInterface<theme_case>
{
};

TEST_P(ThemeChange, ReachesEveryThemedPanel)
{
  const theme_case& c = GetParam();
  RConfig::SetButtonTheme(c.number);
  ASSERT_NE(*c.expected, nullptr);
  EXPECT_EQ(current_button_theme, *c.expected);
  const tesk_color frame_colour = (*c.expected)->color[theme_frame];
  for (tesk_placeholder_window* w : themed()) {
    EXPECT_EQ(w->theme_changes, 1) << w->GetName();
    EXPECT_EQ(w->frame_colour, frame_colour) << w->GetName();
  }
  // The group display frames its rows in the theme's panel colour.
  tesk_group_display* group = frame->panels().group_display_window();
  group->SetSize(0, 0, 100, 30);
  tesk_bitmap b(100, 30);
  group->repaint_dc(b);
  EXPECT_EQ(b.GetColor(50, 0), (*c.expected)->color[theme_panel_frame]);
}

// The start is the default blue theme, so each row changes the setting.
INSTANTIATE_TEST_SUITE_P(
  Themes, ThemeChange,
  testing::ValuesIn(std::vector<theme_case>{
    {"red", theme_number_red, &button_theme_red},
    {"grey", theme_number_grey, &button_theme_grey},
    {"yellow_is_number_0", theme_number_yellow, &button_theme_yellow},
    {"unknown_number_is_blue", 17, &button_theme_blue},
  }),
  [](const testing::TestParamInfo<theme_case>& info) { return std::string(info.param.name); });

TEST_F(Appearance, BackgroundChangeRedrawsTheBackdropNow)
{
  RConfig::SetBackgroundColor(theme_number_green);
  EXPECT_EQ(frame->backdrop.painted_colour(), theme_number_green);
  EXPECT_EQ(current_background_theme, background_theme_green);
  for (tesk_placeholder_window* w : themed())
    EXPECT_EQ(w->theme_changes, 1) << w->GetName();
}

TEST_F(Appearance, ButtonFontReachesThePanelsAndTheSettings)
{
  global_button_small_font->SetPointSize(9);
  frame->button_font_resync();
  EXPECT_EQ(RConfig::GetButtonFontSize(), 9);
  tesk_mw_panels& p = frame->panels();
  for (tesk_placeholder_window* w : std::vector<tesk_placeholder_window*>{
         p.channel_window(), p.button_windows().popup_bar, p.automap_window()})
    EXPECT_EQ(w->button_font_size, 9) << w->GetName();
  EXPECT_EQ(p.button_windows().hint->theme_changes, 1);
  EXPECT_EQ(p.button_windows().fkey->theme_changes, 1);
}

struct zoom_case
{
  const char* name;
  int from;
  void (*zoom)(tesk_mw* frame);
  int to;
  int font_changed;    // the output and the settings got a new font
};

void PrintTo(const zoom_case& c, std::ostream* os)
{
  *os << c.name;
}

class Zoom : public Appearance, public testing::WithParamInterface<zoom_case>
{
};

TEST_P(Zoom, ChangesTheGlobalFontAndTheOutput)
{
  const zoom_case& c = GetParam();
  global_font->SetPointSize(c.from);
  global_font_size = c.from;
  frame->global_font_resync();
  ASSERT_EQ(RConfig::GetFontSize(), c.from);
  for (int i = 0; i < 300; i++)
    frame->main_output->write("a line of the scrollback\n");
  frame->scroll_up(1);
  ASSERT_EQ(frame->scrolling_enabled(), 0);
  const int rows_before = frame->main_output->text_control->view.get_visible_line_count();

  c.zoom(frame);

  EXPECT_EQ(global_font_size, c.to);
  EXPECT_EQ(global_font->GetPointSize(), c.to);
  EXPECT_EQ(RConfig::GetFontSize(), c.to);
  EXPECT_EQ(frame->panels().channel_window()->font_size, c.to);
  EXPECT_EQ(frame->panels().button_windows().popups.font_size, c.to);
  const int rows_after = frame->main_output->text_control->view.get_visible_line_count();
  if (c.font_changed) {
    EXPECT_NE(rows_after, rows_before);
    EXPECT_EQ(frame->scrolling_enabled(), 1);
  } else {
    EXPECT_EQ(rows_after, rows_before);
    EXPECT_EQ(frame->scrolling_enabled(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Steps, Zoom,
  testing::ValuesIn(std::vector<zoom_case>{
    {"in_from_10", 10, [](tesk_mw* f) { f->zoom_in(); }, 11, 1},
    {"in_from_3", 3, [](tesk_mw* f) { f->zoom_in(); }, 4, 1},
    {"out_from_10", 10, [](tesk_mw* f) { f->zoom_out(); }, 9, 1},
    {"out_from_4", 4, [](tesk_mw* f) { f->zoom_out(); }, 3, 1},
    {"out_at_3", 3, [](tesk_mw* f) { f->zoom_out(); }, 3, 0},
  }),
  [](const testing::TestParamInfo<zoom_case>& info) { return std::string(info.param.name); });

}  // namespace
