// The button windows: the image shown per state and theme, the bevel and label
// drawing, what each bar does with the server's tags, every exit mask on the
// compass, the disconnect steps, and what a press sends through the host.
#include "client/panels/buttons/button_bars.h"
#include "client/panels/buttons/button_drawing.h"
#include "client/panels/buttons/button_host.h"
#include "client/widgets/themes.h"
#include "support/log_capture.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

// The frame's side of a press, recorded.
class recording_host : public tesk_button_host
{
public:
  struct sent
  {
    std::string line;
    int echo;
    int source;
    bool operator==(const sent& o) const { return line == o.line && echo == o.echo && source == o.source; }
  };

  int button_host_logged_in() override { return logged_in; }
  void button_host_command(const char* line, int echo, int source) override { lines.push_back({line, echo, source}); }
  void button_host_follow_output() override { follows++; }

  int logged_in = 0;
  std::vector<sent> lines;
  int follows = 0;
};

void PrintTo(const recording_host::sent& s, std::ostream* os)
{
  *os << "'" << s.line << "' echo " << s.echo << " source " << s.source;
}

class ButtonWidgets : public testing::Test
{
protected:
  void SetUp() override
  {
    initialize_themes();
    tesk_create_global_fonts("DejaVu Sans Mono");
    reset_theme(theme_number_blue, theme_number_red);
    frame = new wxFrame(nullptr, wxID_ANY, "buttons");
  }
  void TearDown() override
  {
    frame->Destroy();
    tesk_destroy_global_fonts();
  }

  static tesk_color slot(int s) { return current_button_theme->color[s]; }

  wxFrame* frame = nullptr;
  recording_host host;
};

// A button's images against the theme ----------------------------------------------

struct image_case
{
  const char* name;
  int theme;
  int toggle;
  int highlight;
  int state;
  int hover;
  int background;   // the theme slot inside the bevel
  int edge;         // the theme slot of the left edge; -1: the bevel's light side
  int edge_dark;    // 1: the bevel's dark side instead of its light side
};

void PrintTo(const image_case& c, std::ostream* os)
{
  *os << c.name;
}

class ButtonImages : public ButtonWidgets, public testing::WithParamInterface<image_case>
{
};

TEST_P(ButtonImages, StateChoosesTheThemeColours)
{
  const image_case& c = GetParam();
  reset_theme(c.theme, theme_number_red);
  tesk_button* b = new tesk_button(frame, wxID_ANY);
  b->set_toggle_mode(c.toggle);
  b->SetSize(0, 0, 60, 24);
  b->highlight(c.highlight);
  b->set_button_state(c.state);
  if (c.hover)
    b->mouse_event(TESK_MOUSE_ENTER);
  const tesk_bitmap& image = b->current_image();
  ASSERT_EQ(image.GetWidth(), 60);
  const tesk_color background = slot(c.background);
  EXPECT_EQ(image.GetColor(3, 3), background);
  tesk_color edge = c.edge >= 0 ? slot(c.edge) : c.edge_dark ? tesk_shading_dark(background) : tesk_shading_light(background);
  EXPECT_EQ(image.GetColor(0, 12), edge);
  // What the window paints is that image.
  tesk_bitmap painted(60, 24);
  b->repaint_dc(painted);
  EXPECT_EQ(painted.GetColor(3, 3), background);
}

INSTANTIATE_TEST_SUITE_P(
  States, ButtonImages,
  testing::ValuesIn(std::vector<image_case>{
    {"highlighted", theme_number_blue, 0, 1, TESK_BUTTON_NORMAL, 0, theme_highlighted_background, -1, 0},
    {"highlighted_hover", theme_number_blue, 0, 1, TESK_BUTTON_NORMAL, 1, theme_highlighted_hover_background,
     theme_highlighted_hover_frame, 0},
    {"plain", theme_number_blue, 0, 0, TESK_BUTTON_NORMAL, 0, theme_plain_background, -1, 0},
    {"plain_hover", theme_number_blue, 0, 0, TESK_BUTTON_NORMAL, 1, theme_plain_hover_background,
     theme_plain_hover_frame, 0},
    {"pressed", theme_number_blue, 0, 1, TESK_BUTTON_CLICKED, 0, theme_pressed_background, -1, 1},
    {"pressed_hover", theme_number_blue, 0, 1, TESK_BUTTON_CLICKED, 1, theme_pressed_background,
     theme_pressed_frame, 0},
    {"toggled", theme_number_blue, 1, 1, TESK_BUTTON_CLICKED, 0, theme_toggled_background, -1, 1},
    {"toggled_hover", theme_number_blue, 1, 1, TESK_BUTTON_CLICKED, 1, theme_toggled_hover_background,
     theme_toggled_hover_frame, 0},
    {"disabled", theme_number_blue, 0, 1, TESK_BUTTON_DISABLED, 0, theme_disabled_background, -1, 0},
    {"red_highlighted", theme_number_red, 0, 1, TESK_BUTTON_NORMAL, 0, theme_highlighted_background, -1, 0},
    {"red_pressed", theme_number_red, 0, 1, TESK_BUTTON_CLICKED, 0, theme_pressed_background, -1, 1},
    {"grey_plain_hover", theme_number_grey, 0, 0, TESK_BUTTON_NORMAL, 1, theme_plain_hover_background,
     theme_plain_hover_frame, 0},
    {"yellow_disabled", theme_number_yellow, 0, 0, TESK_BUTTON_DISABLED, 0, theme_disabled_background, -1, 0},
  }),
  [](const testing::TestParamInfo<image_case>& info) { return std::string(info.param.name); });

TEST_F(ButtonWidgets, DisabledButtonIgnoresHover)
{
  tesk_button* b = new tesk_button(frame, wxID_ANY);
  b->SetSize(0, 0, 60, 24);
  b->set_enabled(0);
  b->mouse_event(TESK_MOUSE_ENTER);
  EXPECT_EQ(b->hover(), 0);
  EXPECT_EQ(b->current_image().GetColor(3, 3), slot(theme_disabled_background));
}

TEST_F(ButtonWidgets, ShadingOnWhite)
{
  const tesk_color white(255, 255, 255);
  EXPECT_EQ(tesk_shading_light(white), white);
  EXPECT_EQ(tesk_shading_dark(white), tesk_color(127, 127, 127));
  EXPECT_EQ(tesk_shading_light(tesk_color(0, 10, 100)), tesk_color(48, 63, 198));
  tesk_bitmap b(10, 8);
  draw_button_background(b, white, TESK_SHADING_SUNKEN);
  EXPECT_EQ(b.GetColor(0, 4), tesk_color(127, 127, 127)) << "sunken: dark on the left";
  EXPECT_EQ(b.GetColor(9, 4), white) << "light on the right";
  draw_button_background(b, tesk_color(100, 100, 100), TESK_SHADING_RAISED);
  EXPECT_EQ(b.GetColor(1, 1), tesk_color(198, 198, 198)) << "raised: light top left";
  EXPECT_EQ(b.GetColor(8, 6), tesk_color(50, 50, 50)) << "dark bottom right";
  EXPECT_EQ(b.GetColor(4, 4), tesk_color(100, 100, 100));
  draw_button_background(b, white, TESK_SHADING_NONE);
  EXPECT_EQ(b.GetColor(0, 4), white);
}

// Labels ------------------------------------------------------------------------------

TEST_F(ButtonWidgets, LabelFittingKeepsTheLongestPrefixWithinTheWidth)
{
  tesk_font* font = global_button_large_font;
  int one = 0;
  int h = 0;
  font->GetTextSize("W", &one, &h);
  ASSERT_GT(one, 0);
  const std::string wide(300, 'W');
  const int width = 5 * one + 2;   // exactly five fit within width - 2
  EXPECT_EQ(get_max_char_count(font, wide.c_str(), width), 5);
  EXPECT_EQ(get_max_char_count(font, wide.c_str(), width - 1), 4);
  EXPECT_EQ(get_max_char_count(font, "W", 3), 1) << "one character that does not fit still counts";
  EXPECT_EQ(get_max_char_count(font, "WW", 100000), 2);
  EXPECT_EQ(get_max_char_count(font, wide.c_str(), 100000), tesk_button_max_fit);
  EXPECT_EQ(get_max_char_count(font, "", 100), 0);
  EXPECT_EQ(get_max_char_count(nullptr, "W", 100), 0);
}

TEST_F(ButtonWidgets, LabelsAreBoundedAndControlCharactersBecomeSpaces)
{
  tesk_button* b = new tesk_button(frame, wxID_ANY);
  b->SetSize(0, 0, 40, 20);
  b->set_name("A\x01\tB\x1b[31m\x7f");
  EXPECT_STREQ(b->name(), "A  B [31m ");
  b->set_name(std::string(1000, 'Q').c_str());
  EXPECT_EQ(std::string(b->name()), std::string(tesk_button::max_name, 'Q'));
  b->set_name(nullptr);
  EXPECT_STREQ(b->name(), "");
  EXPECT_EQ(b->current_image().GetWidth(), 40);
  EXPECT_EQ(b->current_image().GetHeight(), 20);
}

// A button that counts how often it redraws its images.
class counting_button : public tesk_button
{
public:
  using tesk_button::tesk_button;
  void redraw_bitmaps() override
  {
    redraws++;
    tesk_button::redraw_bitmaps();
  }
  int redraws = 0;
};

// A server repeating "bclear" or the same hint must not redraw every button each time.
TEST_F(ButtonWidgets, TheSameLabelAgainRedrawsNothing)
{
  counting_button* b = new counting_button(frame, wxID_ANY);
  b->SetSize(80, 24);
  b->set_name("Look");
  const int after_first = b->redraws;
  EXPECT_GE(after_first, 1);
  b->set_name("Look");
  EXPECT_EQ(after_first, b->redraws);
  b->set_name("Who");
  EXPECT_EQ(after_first + 1, b->redraws);
  EXPECT_STREQ("Who", b->name());
}

TEST_F(ButtonWidgets, LabelIsDrawnCentredAndCutToTheButton)
{
  tesk_button* b = new tesk_button(frame, wxID_ANY);
  b->SetSize(0, 0, 60, 24);
  const tesk_bitmap empty = b->current_image();
  b->set_name("Go");
  const tesk_bitmap& labelled = b->current_image();
  int left = 60;
  int right = -1;
  for (int y = 0; y < 24; y++)
    for (int x = 0; x < 60; x++)
      if (labelled.GetColor(x, y) != empty.GetColor(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, 0) << "the label drew nothing";
  EXPECT_NEAR((left + right) / 2, 30, 3) << "centred";
  // A label far wider than the button never spills onto the bevel's right side.
  b->set_name(std::string(200, 'M').c_str());
  const tesk_bitmap& wide = b->current_image();
  EXPECT_EQ(wide.GetColor(59, 12), empty.GetColor(59, 12));
}

// Flashing ----------------------------------------------------------------------------

TEST_F(ButtonWidgets, FlashAlternatesTheFrameForSixteenSteps)
{
  tesk_button* b = new tesk_button(frame, wxID_ANY);
  b->SetSize(0, 0, 60, 24);
  tesk_bitmap painted(60, 24);
  b->start_newbie_demo_mode_flashing();
  b->repaint_dc(painted);
  EXPECT_EQ(painted.GetColor(0, 12), tesk_color(0, 0, 0)) << "16: black";
  EXPECT_EQ(b->animation_callback(100), 1);
  EXPECT_EQ(b->flashing(), 16) << "half a step";
  EXPECT_EQ(b->animation_callback(100), 1);
  b->repaint_dc(painted);
  EXPECT_EQ(painted.GetColor(0, 12), tesk_color(255, 255, 255)) << "15: white";
  // The other fifteen steps through the frame's tick.
  for (int i = 0; i < 14; i++)
    tesk_embedded_window::animation_update(200);
  EXPECT_EQ(b->flashing(), 1);
  EXPECT_TRUE(b->is_animating());
  tesk_embedded_window::animation_update(200);
  EXPECT_EQ(b->flashing(), 0);
  EXPECT_FALSE(b->is_animating()) << "off the animation list at the end";
  b->repaint_dc(painted);
  EXPECT_EQ(painted.GetColor(0, 12), tesk_shading_light(slot(theme_highlighted_background))) << "the bevel again";
}

// Hint buttons ------------------------------------------------------------------------

TEST_F(ButtonWidgets, HintTagSetsAServerCommandThatAPressSends)
{
  tesk_hint_buttons hints(frame, &host);
  hints.SetSize(10, 20, 97, 500);
  hints.setup_button("b3", "Kill the rat\nkill rat");
  tesk_command_button* b = hints.button(2);
  EXPECT_STREQ(b->name(), "Kill the rat");
  EXPECT_STREQ(b->command(), "kill rat");
  EXPECT_EQ(b->button_state(), TESK_BUTTON_NORMAL);
  EXPECT_EQ(b->highlighted(), 1);
  EXPECT_TRUE(b->IsShown());
  EXPECT_EQ(b->GetPosition(), wxPoint(10, 36));

  b->mouse_event(TESK_MOUSE_ENTER);
  b->mouse_event(TESK_MOUSE_LEFT_DOWN);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0], (recording_host::sent{"kill rat", 1, TESK_COMMAND_FROM_SERVER}));
  EXPECT_EQ(host.follows, 1);
  b->mouse_event(TESK_MOUSE_LEFT_UP);
  EXPECT_EQ(host.lines.size(), 1u) << "the release sends nothing";
}

TEST_F(ButtonWidgets, HintColumnClosesUpAroundAButtonWithoutCommand)
{
  tesk_hint_buttons hints(frame, &host);
  hints.SetSize(10, 20, 97, 500);
  for (const char* tag : {"b1", "b2", "b3", "b5"})
    hints.setup_button(tag, "Label\ncommand");
  hints.setup_button("b3", "no line feed");
  EXPECT_EQ(hints.button(2)->button_state(), TESK_BUTTON_DISABLED);
  EXPECT_EQ(hints.button(2)->highlighted(), 0);
  EXPECT_STREQ(hints.button(2)->name(), "");
  EXPECT_FALSE(hints.button(2)->IsShown());
  EXPECT_EQ(hints.button(0)->GetPosition(), wxPoint(10, 36));
  EXPECT_EQ(hints.button(1)->GetPosition(), wxPoint(10, 69));
  EXPECT_EQ(hints.button(4)->GetPosition(), wxPoint(10, 118));

  hints.button(2)->mouse_event(TESK_MOUSE_LEFT_DOWN);
  EXPECT_TRUE(host.lines.empty()) << "a disabled button sends nothing";

  hints.Show(0);
  EXPECT_FALSE(hints.button(0)->IsShown());
  hints.Show(1);
  EXPECT_TRUE(hints.button(0)->IsShown());
  EXPECT_FALSE(hints.button(2)->IsShown());

  hints.clear();
  for (int i = 0; i < tesk_hint_count; i++)
    EXPECT_FALSE(hints.button(i)->IsShown()) << i;
}

TEST_F(ButtonWidgets, BogusHintNumbersAreLoggedAndChangeNothing)
{
  tesk_hint_buttons hints(frame, &host);
  hints.setup_button("b12", "Last\nlast");
  log_capture log;
  hints.setup_button("b13", "Other\nother");
  hints.setup_button("b0", "Other\nother");
  hints.setup_button("b12t", "Other\nother");
  EXPECT_TRUE(log.contains(
    "Warning in tesk_hint_buttons::setup_button(), requested button number 13 is bogus.  Ignoring.\n"));
  EXPECT_EQ(log.count("is bogus"), 2);
  EXPECT_STREQ(hints.button(11)->command(), "last");
}

// Function keys -----------------------------------------------------------------------

TEST_F(ButtonWidgets, FkeyTagsSetClearAndIgnore)
{
  tesk_fkey_manager keys(frame, &host);
  keys.SetSize(0, 0, tesk_fkey_manager::calc_min_xsize(46), 46);
  keys.setup_button("bf3", "\n\nCast a spell\nnot this");
  tesk_fkey_button* f3 = keys.button(2);
  EXPECT_STREQ(f3->text(), "Cast a spell");
  EXPECT_EQ(f3->is_set_up(), 1);
  EXPECT_STREQ(f3->command_word(), "f03");
  EXPECT_STREQ(f3->key_label(), "F3");
  EXPECT_STREQ(f3->description().line1.text(), "Cast a");
  EXPECT_STREQ(f3->description().line2.text(), "spell");
  EXPECT_EQ(f3->GetSize(), wxSize(41, 41));

  log_capture log;
  keys.setup_button("bf9", "Nine");
  keys.setup_button("bf12", "Twelve");
  EXPECT_FALSE(log.contains("bogus")) << "keys 9..12 pass in silence";
  keys.setup_button("bf0", "Zero");
  keys.setup_button("bf13", "Thirteen");
  EXPECT_TRUE(log.contains(
    "Warning in tesk_fkey_manager::setup_button(), requested button number 13 is bogus.  Ignoring.\n"));
  EXPECT_EQ(log.count("is bogus"), 2);

  keys.setup_button("bf3", "\n\n");
  EXPECT_STREQ(f3->text(), "");
  EXPECT_EQ(f3->is_set_up(), 0);
  keys.setup_button("bf3", "Again");
  keys.setup_button("bf3", "");
  EXPECT_EQ(f3->is_set_up(), 0);
}

TEST_F(ButtonWidgets, FkeyPressSendsItsWordOnlyWhileLoggedIn)
{
  tesk_fkey_manager keys(frame, &host);
  keys.SetSize(0, 0, tesk_fkey_manager::calc_min_xsize(46), 46);
  keys.setup_button("bf1", "Look");
  keys.button(0)->mouse_event(TESK_MOUSE_LEFT_DOWN);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(host.follows, 1) << "the output follows even so";
  host.logged_in = 1;
  keys.button(7)->mouse_event(TESK_MOUSE_LEFT_UP);
  keys.button(7)->mouse_event(TESK_MOUSE_LEFT_DOWN);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0], (recording_host::sent{"f08", 0, TESK_COMMAND_FROM_PLAYER}));
}

TEST_F(ButtonWidgets, FkeyDescriptionShowsOnlyWhileSetUp)
{
  tesk_fkey_manager keys(frame, &host);
  keys.SetSize(0, 0, tesk_fkey_manager::calc_min_xsize(46), 46);
  tesk_fkey_button* f1 = keys.button(0);
  const tesk_bitmap blank = f1->current_image();
  keys.setup_button("bf1", "Look");
  const tesk_bitmap described = f1->current_image();
  keys.enable_buttons(0);
  const tesk_bitmap greyed = f1->current_image();
  keys.enable_buttons(1);
  const tesk_bitmap again = f1->current_image();
  // Below the key name, the description's rows.
  auto row_differs = [](const tesk_bitmap& a, const tesk_bitmap& b) {
    for (int y = 14; y < 30; y++)
      for (int x = 2; x < 39; x++)
        if (a.GetColor(x, y) != b.GetColor(x, y))
          return true;
    return false;
  };
  EXPECT_TRUE(row_differs(blank, described));
  EXPECT_FALSE(row_differs(blank, greyed)) << "greyed keys hide their descriptions";
  EXPECT_FALSE(row_differs(described, again)) << "log-in shows the kept description again";
  EXPECT_EQ(greyed.GetColor(38, 38), slot(theme_disabled_background));
  EXPECT_EQ(described.GetColor(38, 38), slot(theme_highlighted_background));
}

// Direction buttons -------------------------------------------------------------------

TEST_F(ButtonWidgets, EveryExitMaskLightsExactlyItsButtons)
{
  tesk_direction_buttons pad(frame, &host);
  pad.initial_setup();
  pad.SetSize(0, 0, 97, 130);
  pad.enable();
  const int bits[tesk_direction_count] = {0x080, 0x001, 0x002, 0x040, 0, 0x004, 0x020, 0x010, 0x008, 0x100, 0x200};
  for (int mask = 0; mask < 1024; mask++) {
    pad.enable_exits(mask);
    for (int i = 0; i < tesk_direction_count; i++) {
      const int lit = i == TESK_DIR_OUT ? 1 : (mask & bits[i]) != 0;
      ASSERT_EQ(pad.button(i)->highlighted(), lit) << "mask " << mask << " button " << pad.button(i)->name();
    }
  }
  pad.enable_exits(0x101);
  EXPECT_EQ(pad.button(TESK_DIR_N)->current_image().GetColor(3, 3), slot(theme_highlighted_background));
  EXPECT_EQ(pad.button(TESK_DIR_UP)->current_image().GetColor(3, 3), slot(theme_highlighted_background));
  EXPECT_EQ(pad.button(TESK_DIR_S)->current_image().GetColor(3, 3), slot(theme_plain_background));
  EXPECT_EQ(pad.button(TESK_DIR_OUT)->current_image().GetColor(3, 3), slot(theme_highlighted_background));
}

TEST_F(ButtonWidgets, DirectionPressSendsItsWordEchoedAndDisabledSendsNothing)
{
  tesk_direction_buttons pad(frame, &host);
  pad.initial_setup();
  pad.SetSize(0, 0, 97, 130);
  const std::vector<std::string> words = {"nwest", "north", "neast", "west", "out", "east",
                                          "swest", "south", "seast", "up", "down"};
  pad.button(TESK_DIR_N)->mouse_event(TESK_MOUSE_LEFT_DOWN);
  EXPECT_TRUE(host.lines.empty()) << "disabled until the server's exits";
  pad.enable();
  for (int i = 0; i < tesk_direction_count; i++) {
    pad.button(i)->mouse_event(TESK_MOUSE_LEFT_DOWN);
    pad.button(i)->mouse_event(TESK_MOUSE_LEFT_UP);
  }
  ASSERT_EQ(host.lines.size(), words.size());
  for (size_t i = 0; i < words.size(); i++)
    EXPECT_EQ(host.lines[i], (recording_host::sent{words[i], 1, TESK_COMMAND_FROM_PLAYER}));
  EXPECT_EQ(pad.button(TESK_DIR_DOWN)->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(pad.button(TESK_DIR_SE)->GetPosition(), wxPoint(66, 99));
}

// Connecting and disconnecting --------------------------------------------------------

TEST_F(ButtonWidgets, DisconnectGreysKeysDisablesThePadAndOffersConnectAndQuit)
{
  tesk_button_bars bars(frame, &host);
  bars.hint.SetSize(0, 200, 97, 500);
  bars.setup_fkey_button("bf2", "Who is here");
  bars.enable_fkey_buttons(1);
  bars.direction.enable();
  bars.setup_hint_button("b4", "Hint\nhint");

  bars.disconnected();
  for (int i = 0; i < tesk_fkey_count; i++)
    EXPECT_EQ(bars.fkey.button(i)->is_set_up(), 0) << i;
  EXPECT_STREQ(bars.fkey.button(1)->text(), "Who is here") << "the text survives";
  for (int i = 0; i < tesk_direction_count; i++)
    EXPECT_EQ(bars.direction.button(i)->button_state(), TESK_BUTTON_DISABLED) << i;
  for (int i = 1; i < tesk_hint_count - 1; i++)
    EXPECT_EQ(bars.hint.button(i)->button_state(), TESK_BUTTON_DISABLED) << i;
  tesk_command_button* connect = bars.hint.button(0);
  tesk_command_button* quit = bars.hint.button(11);
  EXPECT_STREQ(connect->name(), "Connect");
  EXPECT_STREQ(quit->name(), "Quit");
  EXPECT_TRUE(connect->IsShown());
  EXPECT_EQ(quit->GetPosition(), wxPoint(0, 265));

  connect->mouse_event(TESK_MOUSE_LEFT_DOWN);
  quit->mouse_event(TESK_MOUSE_LEFT_DOWN);
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0], (recording_host::sent{"connect", 1, TESK_COMMAND_FROM_PLAYER}));
  EXPECT_EQ(host.lines[1], (recording_host::sent{"quit", 1, TESK_COMMAND_FROM_PLAYER}));

  bars.connecting();
  for (int i = 0; i < tesk_hint_count; i++) {
    EXPECT_EQ(bars.hint.button(i)->button_state(), TESK_BUTTON_DISABLED) << i;
    EXPECT_FALSE(bars.hint.button(i)->IsShown()) << i;
  }
}

TEST_F(ButtonWidgets, ThemeChangeRedrawsEveryBar)
{
  tesk_button_bars bars(frame, &host);
  bars.fkey.SetSize(0, 0, tesk_fkey_manager::calc_min_xsize(46), 46);
  reset_theme(theme_number_green, theme_number_red);
  bars.change_theme();
  EXPECT_EQ(bars.direction.button(TESK_DIR_N)->current_image().GetColor(3, 3),
            button_theme_green->color[theme_disabled_background]);
  const tesk_bitmap& key = bars.fkey.button(0)->current_image();
  EXPECT_EQ(key.GetColor(38, 38), button_theme_green->color[theme_disabled_background]);
  reset_theme(theme_number_blue, theme_number_red);
}

}  // namespace
