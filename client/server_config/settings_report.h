#pragma once
// The "rvlstatus" line: the client's display settings as the server reads them,
// twenty one-character fields after the word and a space, then the button theme,
// background colour and background style, each as " %2d".

class Buffer;

// The values the report reads, as plain data.
struct tesk_settings_report
{
  int system_audio = 0;
  int command_separator = 0;
  int direction_buttons = 0;
  int hint_buttons = 0;
  int fkey_buttons = 0;
  int status_bar = 0;
  int sky_bar = 0;
  int exp_display = 0;
  int hpbar = 0;
  int enemy_hpbar = 0;
  int popup_display = 0;
  int group_status = 0;        // 1 vertical, 2 horizontal; others report 0
  int layout = 0;              // 1 left top, 2 left bottom; others report 0
  int automap_enabled = 0;
  int automap_docked = 0;
  int channel_window = 0;
  int channel_dupe = 0;
  int color_flash = 0;
  int font_colors = 0;         // 0..3; others report 9
  int voting_reminder = 0;
  int button_theme = 0;
  int background_color = 0;
  int background_style = 0;
};

constexpr int tesk_settings_report_fields = 20;   // one-character fields

// The current settings from the store (and the install-wide voting reminder switch).
tesk_settings_report tesk_settings_report_from_config();
// Replaces out with the report line (no line feed), bounded by the Buffer.
void tesk_settings_report_line(const tesk_settings_report& report, Buffer& out);
