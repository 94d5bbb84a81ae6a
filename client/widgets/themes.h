#pragma once
// Button and background themes: the colour records every themed panel, button and the
// backdrop read through current_button_theme and current_background_theme.

#include "tesk_video/color.h"

// Slots of a button theme. After the two frame colours come eight states, each a triple
// of frame, background and text.
enum tesk_theme_slot
{
  theme_frame = 0,                     // outer frame lines of the main frame and popups
  theme_panel_frame = 1,               // group display border and separators
  theme_highlighted_frame = 2,
  theme_highlighted_background = 3,    // also the inner frame lines and channel tabs
  theme_highlighted_text = 4,
  theme_highlighted_hover_frame = 5,
  theme_highlighted_hover_background = 6,
  theme_highlighted_hover_text = 7,
  theme_plain_frame = 8,
  theme_plain_background = 9,
  theme_plain_text = 10,
  theme_plain_hover_frame = 11,
  theme_plain_hover_background = 12,
  theme_plain_hover_text = 13,
  theme_pressed_frame = 14,
  theme_pressed_background = 15,
  theme_pressed_text = 16,
  theme_toggled_frame = 17,
  theme_toggled_background = 18,
  theme_toggled_text = 19,
  theme_toggled_hover_frame = 20,
  theme_toggled_hover_background = 21,
  theme_toggled_hover_text = 22,
  theme_disabled_frame = 23,
  theme_disabled_background = 24,
  theme_disabled_text = 25,
  theme_slot_count = 26
};

struct tesk_button_theme
{
  tesk_color color[theme_slot_count];
};

struct tesk_background_theme
{
  tesk_color primary;
  tesk_color secondary;
  tesk_color tertiary;
};

// Theme numbers as stored in the character settings; the same numbers serve both kinds.
// Any other number means blue.
constexpr int theme_number_yellow = 0;
constexpr int theme_number_blue = 1;
constexpr int theme_number_red = 2;
constexpr int theme_number_brown = 40;
constexpr int theme_number_ygreen = 50;
constexpr int theme_number_green = 60;
constexpr int theme_number_cyan = 70;
constexpr int theme_number_purple = 80;
constexpr int theme_number_grey = 90;
constexpr int theme_count = 9;

// Defaults of a new character: blue buttons on a red backdrop.
constexpr int default_button_theme = theme_number_blue;
constexpr int default_background_theme = theme_number_red;

// The records, null until initialize_themes(); never freed.
extern tesk_button_theme* button_theme_red;
extern tesk_button_theme* button_theme_brown;
extern tesk_button_theme* button_theme_yellow;
extern tesk_button_theme* button_theme_ygreen;
extern tesk_button_theme* button_theme_green;
extern tesk_button_theme* button_theme_cyan;
extern tesk_button_theme* button_theme_blue;
extern tesk_button_theme* button_theme_purple;
extern tesk_button_theme* button_theme_grey;
extern tesk_background_theme* background_theme_red;
extern tesk_background_theme* background_theme_brown;
extern tesk_background_theme* background_theme_yellow;
extern tesk_background_theme* background_theme_ygreen;
extern tesk_background_theme* background_theme_green;
extern tesk_background_theme* background_theme_cyan;
extern tesk_background_theme* background_theme_blue;
extern tesk_background_theme* background_theme_purple;
extern tesk_background_theme* background_theme_grey;

// The selected records, null until the first reset_theme().
extern tesk_button_theme* current_button_theme;
extern tesk_background_theme* current_background_theme;

void theme_setup_buttons_red();                  // each builds one button record
void theme_setup_buttons_brown();
void theme_setup_buttons_yellow();
void theme_setup_buttons_ygreen();
void theme_setup_buttons_green();
void theme_setup_buttons_cyan();
void theme_setup_buttons_blue();
void theme_setup_buttons_purple();
void theme_setup_buttons_grey();
void theme_setup_backgrounds();                  // builds the nine background records

// Builds all eighteen records; called once at start-up.
void initialize_themes();

// The record for a theme number (unknown numbers: blue); null before initialize_themes().
tesk_button_theme* button_theme_for_number(int number);
tesk_background_theme* background_theme_for_number(int number);

// Select the record for a configured theme number; before initialize_themes() they log
// and fall back to the blue record.
void switch_button_theme(int number);
void switch_background_theme(int number);

// Selects both themes: the background first, then the buttons. Start-up (once the
// configuration is loaded) and the frame's global_change_theme() call it with
// RConfig::GetButtonTheme() and RConfig::GetBackgroundColor().
void reset_theme(int button_theme, int background_theme);
