#include "client/server_config/settings_report.h"

#include "client/config/rconfig.h"
#include "tesk_core/buffer.h"

#include <cstdio>

namespace {

char flag(int value)
{
  return value ? '1' : '0';
}

char one_of_two(int value)
{
  return value == 1 || value == 2 ? (char)('0' + value) : '0';
}

char font_colors(int value)
{
  return value >= 0 && value <= 3 ? (char)('0' + value) : '9';
}

void append_number(Buffer& out, int value)
{
  char text[16];
  snprintf(text, sizeof text, " %2d", value);
  out.append(text);
}

}  // namespace

tesk_settings_report tesk_settings_report_from_config()
{
  tesk_settings_report r;
  r.system_audio = RConfig::GetSystemAudio();
  r.command_separator = RConfig::GetCommandSeparator();
  r.direction_buttons = RConfig::GetDirectionButton();
  r.hint_buttons = RConfig::GetHintButton();
  r.fkey_buttons = RConfig::GetFkeyButton();
  r.status_bar = RConfig::GetStatusBar();
  r.sky_bar = RConfig::GetSkyBar();
  r.exp_display = RConfig::GetExpDisplay();
  r.hpbar = RConfig::GetHpbarEnable();
  r.enemy_hpbar = RConfig::GetEnemyHpbarEnable();
  r.popup_display = RConfig::GetPopupDisplay();
  r.group_status = RConfig::GetGroupStatus();
  r.layout = RConfig::GetLayout();
  r.automap_enabled = RConfig::GetAutomapEnable();
  r.automap_docked = RConfig::GetAutomapDocked();
  r.channel_window = RConfig::GetChannelWindow();
  r.channel_dupe = RConfig::GetChannelDupe();
  r.color_flash = RConfig::GetColorFlash();
  r.font_colors = RConfig::GetFontColors();
  r.voting_reminder = global_voting_reminder_enable;
  r.button_theme = RConfig::GetButtonTheme();
  r.background_color = RConfig::GetBackgroundColor();
  r.background_style = RConfig::GetBackgroundStyle();
  return r;
}

void tesk_settings_report_line(const tesk_settings_report& r, Buffer& out)
{
  const char fields[tesk_settings_report_fields + 1] = {
    flag(r.system_audio), flag(r.command_separator), flag(r.direction_buttons), flag(r.hint_buttons),
    flag(r.fkey_buttons), flag(r.status_bar), flag(r.sky_bar), flag(r.exp_display), flag(r.hpbar),
    flag(r.enemy_hpbar), flag(r.popup_display), one_of_two(r.group_status), one_of_two(r.layout),
    flag(r.automap_enabled), flag(r.automap_docked), flag(r.channel_window), flag(r.channel_dupe),
    flag(r.color_flash), font_colors(r.font_colors), flag(r.voting_reminder), 0};
  out.clear();
  out.append("rvlstatus ");
  out.append(fields);
  append_number(out, r.button_theme);
  append_number(out, r.background_color);
  append_number(out, r.background_style);
}
