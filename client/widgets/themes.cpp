#include "client/widgets/themes.h"

#include "tesk_client_core/debug_log.h"

tesk_button_theme* button_theme_red = nullptr;
tesk_button_theme* button_theme_brown = nullptr;
tesk_button_theme* button_theme_yellow = nullptr;
tesk_button_theme* button_theme_ygreen = nullptr;
tesk_button_theme* button_theme_green = nullptr;
tesk_button_theme* button_theme_cyan = nullptr;
tesk_button_theme* button_theme_blue = nullptr;
tesk_button_theme* button_theme_purple = nullptr;
tesk_button_theme* button_theme_grey = nullptr;
tesk_background_theme* background_theme_red = nullptr;
tesk_background_theme* background_theme_brown = nullptr;
tesk_background_theme* background_theme_yellow = nullptr;
tesk_background_theme* background_theme_ygreen = nullptr;
tesk_background_theme* background_theme_green = nullptr;
tesk_background_theme* background_theme_cyan = nullptr;
tesk_background_theme* background_theme_blue = nullptr;
tesk_background_theme* background_theme_purple = nullptr;
tesk_background_theme* background_theme_grey = nullptr;

tesk_button_theme* current_button_theme = nullptr;
tesk_background_theme* current_background_theme = nullptr;

namespace {

// Columns of the tables below.
enum theme_column { col_red, col_brown, col_yellow, col_ygreen, col_green, col_cyan, col_blue,
                    col_purple, col_grey };

struct button_row
{
  int slot;
  tesk_color by_theme[theme_count];
};

// Every slot a panel or button draws; the frame slots of the borderless states (2, 8, 17,
// 23) are drawn by nobody and take the theme's frame colour.
constexpr button_row button_rows[] = {
    {theme_frame, {{192, 0, 0}, {160, 96, 64}, {192, 192, 0}, {144, 192, 0}, {0, 192, 0}, {48, 144, 192}, {48, 48, 192}, {192, 96, 192}, {192, 192, 192}}},
    {theme_panel_frame, {{192, 0, 0}, {160, 96, 64}, {192, 192, 0}, {144, 192, 0}, {0, 192, 0}, {48, 144, 192}, {48, 48, 192}, {192, 96, 192}, {192, 192, 192}}},
    {theme_highlighted_background, {{80, 0, 0}, {80, 48, 32}, {96, 96, 96}, {72, 96, 0}, {0, 80, 0}, {0, 64, 80}, {0, 0, 80}, {80, 0, 80}, {80, 80, 80}}},
    {theme_highlighted_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_highlighted_hover_frame, {{96, 96, 96}, {96, 96, 96}, {192, 192, 0}, {144, 192, 0}, {48, 96, 48}, {48, 144, 192}, {48, 48, 192}, {96, 48, 96}, {128, 128, 128}}},
    {theme_highlighted_hover_background, {{64, 0, 0}, {64, 48, 32}, {64, 64, 64}, {48, 64, 0}, {0, 64, 0}, {0, 48, 64}, {0, 0, 64}, {64, 0, 64}, {64, 64, 64}}},
    {theme_highlighted_hover_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_plain_background, {{48, 0, 0}, {48, 32, 16}, {48, 48, 48}, {32, 48, 0}, {0, 48, 0}, {0, 32, 48}, {0, 0, 48}, {48, 0, 48}, {48, 48, 48}}},
    {theme_plain_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_plain_hover_frame, {{128, 128, 128}, {128, 128, 128}, {255, 255, 0}, {192, 255, 0}, {64, 128, 64}, {64, 192, 255}, {64, 64, 255}, {128, 64, 128}, {128, 128, 128}}},
    {theme_plain_hover_background, {{64, 0, 0}, {64, 48, 32}, {64, 64, 64}, {48, 64, 0}, {0, 64, 0}, {0, 48, 64}, {0, 0, 64}, {64, 0, 64}, {64, 64, 64}}},
    {theme_plain_hover_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_pressed_frame, {{64, 64, 64}, {64, 64, 64}, {128, 128, 0}, {96, 128, 0}, {32, 64, 32}, {0, 96, 128}, {0, 0, 128}, {64, 32, 64}, {64, 64, 64}}},
    {theme_pressed_background, {{48, 0, 0}, {48, 32, 16}, {48, 48, 48}, {32, 48, 0}, {0, 48, 0}, {0, 32, 48}, {0, 0, 48}, {48, 0, 48}, {32, 32, 32}}},
    {theme_pressed_text, {{192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}, {192, 192, 192}}},
    {theme_toggled_background, {{48, 0, 0}, {48, 32, 16}, {48, 48, 48}, {32, 48, 0}, {0, 48, 0}, {0, 32, 48}, {0, 0, 48}, {48, 0, 48}, {48, 48, 48}}},
    {theme_toggled_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_toggled_hover_frame, {{96, 96, 96}, {96, 96, 96}, {192, 192, 0}, {144, 192, 0}, {48, 96, 48}, {0, 144, 192}, {0, 0, 192}, {96, 48, 96}, {96, 96, 96}}},
    {theme_toggled_hover_background, {{32, 0, 0}, {32, 24, 16}, {32, 32, 32}, {16, 32, 0}, {0, 32, 0}, {0, 24, 32}, {0, 0, 32}, {32, 0, 32}, {32, 32, 32}}},
    {theme_toggled_hover_text, {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}}},
    {theme_disabled_background, {{32, 0, 0}, {32, 24, 16}, {32, 32, 32}, {16, 32, 0}, {0, 32, 0}, {0, 24, 32}, {0, 0, 32}, {32, 0, 32}, {32, 32, 32}}},
    {theme_disabled_text, {{96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}, {96, 96, 96}}},
};

constexpr int undrawn_frame_slots[] = {theme_highlighted_frame, theme_plain_frame,
                                       theme_toggled_frame, theme_disabled_frame};

constexpr tesk_background_theme background_table[theme_count] = {
    {{80, 0, 0}, {56, 0, 0}, {32, 0, 0}},          // red
    {{80, 32, 16}, {56, 24, 16}, {32, 16, 8}},     // brown
    {{80, 80, 0}, {56, 56, 0}, {32, 32, 0}},       // yellow
    {{48, 80, 0}, {32, 56, 0}, {16, 32, 0}},       // ygreen
    {{0, 80, 0}, {0, 48, 0}, {0, 32, 0}},          // green
    {{0, 56, 80}, {0, 40, 64}, {0, 24, 48}},       // cyan
    {{0, 0, 96}, {0, 0, 64}, {0, 0, 32}},          // blue
    {{80, 0, 80}, {56, 0, 56}, {32, 0, 32}},       // purple
    {{64, 64, 64}, {32, 32, 32}, {16, 16, 16}},    // grey
};

// Static storage: the records live to the end of the process, as their readers expect.
tesk_button_theme button_records[theme_count];
tesk_background_theme background_records[theme_count];

tesk_button_theme* build_button_theme(theme_column column)
{
  tesk_button_theme& record = button_records[column];
  for (const button_row& row : button_rows)
    record.color[row.slot] = row.by_theme[column];
  for (int slot : undrawn_frame_slots)
    record.color[slot] = record.color[theme_frame];
  return &record;
}

}  // namespace

void theme_setup_buttons_red() { button_theme_red = build_button_theme(col_red); }
void theme_setup_buttons_brown() { button_theme_brown = build_button_theme(col_brown); }
void theme_setup_buttons_yellow() { button_theme_yellow = build_button_theme(col_yellow); }
void theme_setup_buttons_ygreen() { button_theme_ygreen = build_button_theme(col_ygreen); }
void theme_setup_buttons_green() { button_theme_green = build_button_theme(col_green); }
void theme_setup_buttons_cyan() { button_theme_cyan = build_button_theme(col_cyan); }
void theme_setup_buttons_blue() { button_theme_blue = build_button_theme(col_blue); }
void theme_setup_buttons_purple() { button_theme_purple = build_button_theme(col_purple); }
void theme_setup_buttons_grey() { button_theme_grey = build_button_theme(col_grey); }

void theme_setup_backgrounds()
{
  for (int i = 0; i < theme_count; i++)
    background_records[i] = background_table[i];
  background_theme_red = &background_records[col_red];
  background_theme_brown = &background_records[col_brown];
  background_theme_yellow = &background_records[col_yellow];
  background_theme_ygreen = &background_records[col_ygreen];
  background_theme_green = &background_records[col_green];
  background_theme_cyan = &background_records[col_cyan];
  background_theme_blue = &background_records[col_blue];
  background_theme_purple = &background_records[col_purple];
  background_theme_grey = &background_records[col_grey];
}

void initialize_themes()
{
  theme_setup_buttons_red();
  theme_setup_buttons_brown();
  theme_setup_buttons_yellow();
  theme_setup_buttons_ygreen();
  theme_setup_buttons_green();
  theme_setup_buttons_cyan();
  theme_setup_buttons_blue();
  theme_setup_buttons_purple();
  theme_setup_buttons_grey();
  theme_setup_backgrounds();
}

tesk_button_theme* button_theme_for_number(int number)
{
  switch (number) {
    case theme_number_yellow: return button_theme_yellow;
    case theme_number_red: return button_theme_red;
    case theme_number_brown: return button_theme_brown;
    case theme_number_ygreen: return button_theme_ygreen;
    case theme_number_green: return button_theme_green;
    case theme_number_cyan: return button_theme_cyan;
    case theme_number_purple: return button_theme_purple;
    case theme_number_grey: return button_theme_grey;
    default: return button_theme_blue;
  }
}

tesk_background_theme* background_theme_for_number(int number)
{
  switch (number) {
    case theme_number_yellow: return background_theme_yellow;
    case theme_number_red: return background_theme_red;
    case theme_number_brown: return background_theme_brown;
    case theme_number_ygreen: return background_theme_ygreen;
    case theme_number_green: return background_theme_green;
    case theme_number_cyan: return background_theme_cyan;
    case theme_number_purple: return background_theme_purple;
    case theme_number_grey: return background_theme_grey;
    default: return background_theme_blue;
  }
}

void switch_button_theme(int number)
{
  current_button_theme = button_theme_for_number(number);
  if (current_button_theme)
    return;
  tesk_log(TESK_LOG_DEBUG, "Error in switch_button_theme() - null theme for index %d.\n", number);
  current_button_theme = button_theme_blue;
}

void switch_background_theme(int number)
{
  current_background_theme = background_theme_for_number(number);
  if (current_background_theme)
    return;
  tesk_log(TESK_LOG_DEBUG, "Error in switch_background_theme() - null theme for index %d.\n", number);
  current_background_theme = background_theme_blue;
}

void reset_theme(int button_theme, int background_theme)
{
  switch_background_theme(background_theme);
  switch_button_theme(button_theme);
}
