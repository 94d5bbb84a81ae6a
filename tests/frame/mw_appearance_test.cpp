// Theme, font and zoom changes on a real frame reach the output and every panel.
#include "client/input/input_window.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class Appearance : public main_frame_test
{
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
  // Before log-in every button bar shows its disabled look, inside the bevel.
  const tesk_color disabled = (*c.expected)->color[theme_disabled_background];
  tesk_button_bars& bars = frame->panels().button_bars();
  EXPECT_EQ(bars.direction.button(TESK_DIR_N)->current_image().GetColor(3, 3), disabled);
  EXPECT_EQ(bars.hint.button(0)->current_image().GetColor(3, 3), disabled);
  const tesk_bitmap& key = bars.fkey.button(0)->current_image();
  EXPECT_EQ(key.GetColor(key.GetWidth() - 4, key.GetHeight() - 4), disabled);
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
  EXPECT_EQ(frame->backdrop().painted_colour(), theme_number_green);
  EXPECT_EQ(current_background_theme, background_theme_green);
}

// Pixels that differ between two images of the same size.
int changed_pixels(const tesk_bitmap& a, const tesk_bitmap& b)
{
  int count = 0;
  for (int y = 0; y < a.GetHeight(); y++)
    for (int x = 0; x < a.GetWidth(); x++)
      count += a.GetColor(x, y) != b.GetColor(x, y);
  return count;
}

TEST_F(Appearance, ButtonFontReachesThePanelsAndTheSettings)
{
  const tesk_bitmap key_before = frame->panels().button_bars().fkey.button(0)->current_image();
  global_button_small_font->SetPointSize(9);
  frame->button_font_resync();
  EXPECT_EQ(RConfig::GetButtonFontSize(), 9);
  tesk_mw_panels& p = frame->panels();
  EXPECT_GT(changed_pixels(key_before, p.button_bars().fkey.button(0)->current_image()), 0)
    << "the key name kept its old size";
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
  frame->view().scroll_up(1);
  ASSERT_EQ(frame->view().scrolling_enabled(), 0);
  const int rows_before = frame->main_output->text_control->view.get_visible_line_count();

  c.zoom(frame);

  EXPECT_EQ(global_font_size, c.to);
  EXPECT_EQ(global_font->GetPointSize(), c.to);
  EXPECT_EQ(RConfig::GetFontSize(), c.to);
  int main_w = 0, main_h = 0, chan_w = 0, chan_h = 0;
  frame->main_output->text_control->view.get_character_pixel_sizes(&main_w, &main_h);
  frame->panels().channel_window()->placeholder_display()->text_control->view.get_character_pixel_sizes(&chan_w,
                                                                                                         &chan_h);
  EXPECT_EQ(chan_w, main_w);
  EXPECT_EQ(chan_h, main_h);
  // The command line's text fields take the same font, the hidden one too.
  tesk_line_control& line = frame->input_window()->control();
  for (wxTextCtrl* field : {line.visible_control(), line.hidden_control()}) {
    EXPECT_EQ(field->GetFont().GetPointSize(), global_font->wxFont::GetPointSize()) << field->GetName();
    EXPECT_EQ(field->GetFont().GetFaceName(), global_font->GetFaceName()) << field->GetName();
  }
  const int rows_after = frame->main_output->text_control->view.get_visible_line_count();
  if (c.font_changed) {
    EXPECT_NE(rows_after, rows_before);
    EXPECT_EQ(frame->view().scrolling_enabled(), 1);
  } else {
    EXPECT_EQ(rows_after, rows_before);
    EXPECT_EQ(frame->view().scrolling_enabled(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Steps, Zoom,
  testing::ValuesIn(std::vector<zoom_case>{
    {"in_from_10", 10, [](tesk_mw* f) { f->view().zoom_in(); }, 11, 1},
    {"in_from_3", 3, [](tesk_mw* f) { f->view().zoom_in(); }, 4, 1},
    {"out_from_10", 10, [](tesk_mw* f) { f->view().zoom_out(); }, 9, 1},
    {"out_from_4", 4, [](tesk_mw* f) { f->view().zoom_out(); }, 3, 1},
    {"out_at_3", 3, [](tesk_mw* f) { f->view().zoom_out(); }, 3, 0},
  }),
  [](const testing::TestParamInfo<zoom_case>& info) { return std::string(info.param.name); });

}  // namespace
