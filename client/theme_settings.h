#pragma once
// The theme choices the main frame draws with. Until the configuration store holds the
// character's settings the frame keeps them here, at a new character's defaults.

#include "client/backgrounds.h"
#include "client/themes.h"

struct tesk_theme_settings
{
  int button_theme = default_button_theme;            // current_theme
  int background_theme = default_background_theme;    // current_background_theme
  int background_style = default_background_style;    // theme_bg_setting
  int layout = 0;                                      // current_layout
};
