// The "rvlstatus" line, character by character, for chosen settings and out-of-range values.
#include "client/server_config/settings_report.h"
#include "support/settings_store.h"
#include "tesk_core/buffer.h"

#include <string>

namespace {

std::string line_of(const tesk_settings_report& r)
{
  Buffer out("left over");
  tesk_settings_report_line(r, out);
  return out.text();
}

TEST(SettingsReport, AllOffAndTheDefaultThemes)
{
  tesk_settings_report r;
  r.button_theme = 1;
  r.background_color = 2;
  r.background_style = 3;
  EXPECT_EQ(line_of(r), "rvlstatus 00000000000000000000  1  2  3");
}

TEST(SettingsReport, EachFieldInItsPlace)
{
  struct row
  {
    const char* name;
    void (*set)(tesk_settings_report&);
    const char* fields;
  };
  const row rows[] = {
    {"sound", [](tesk_settings_report& r) { r.system_audio = 1; }, "10000000000000000000"},
    {"separator", [](tesk_settings_report& r) { r.command_separator = 1; }, "01000000000000000000"},
    {"directions", [](tesk_settings_report& r) { r.direction_buttons = 1; }, "00100000000000000000"},
    {"hints", [](tesk_settings_report& r) { r.hint_buttons = 1; }, "00010000000000000000"},
    {"fkeys", [](tesk_settings_report& r) { r.fkey_buttons = 1; }, "00001000000000000000"},
    {"status bar", [](tesk_settings_report& r) { r.status_bar = 1; }, "00000100000000000000"},
    {"sky bar", [](tesk_settings_report& r) { r.sky_bar = 1; }, "00000010000000000000"},
    {"exp", [](tesk_settings_report& r) { r.exp_display = 1; }, "00000001000000000000"},
    {"hp bars", [](tesk_settings_report& r) { r.hpbar = 1; }, "00000000100000000000"},
    {"enemy", [](tesk_settings_report& r) { r.enemy_hpbar = 1; }, "00000000010000000000"},
    {"popups", [](tesk_settings_report& r) { r.popup_display = 1; }, "00000000001000000000"},
    {"group vertical", [](tesk_settings_report& r) { r.group_status = 1; }, "00000000000100000000"},
    {"group horizontal", [](tesk_settings_report& r) { r.group_status = 2; }, "00000000000200000000"},
    {"group 7", [](tesk_settings_report& r) { r.group_status = 7; }, "00000000000000000000"},
    {"layout left top", [](tesk_settings_report& r) { r.layout = 1; }, "00000000000010000000"},
    {"layout left bottom", [](tesk_settings_report& r) { r.layout = 2; }, "00000000000020000000"},
    {"layout -1", [](tesk_settings_report& r) { r.layout = -1; }, "00000000000000000000"},
    {"automap", [](tesk_settings_report& r) { r.automap_enabled = 1; }, "00000000000001000000"},
    {"docked", [](tesk_settings_report& r) { r.automap_docked = 1; }, "00000000000000100000"},
    {"channels", [](tesk_settings_report& r) { r.channel_window = 1; }, "00000000000000010000"},
    {"dupe", [](tesk_settings_report& r) { r.channel_dupe = 1; }, "00000000000000001000"},
    {"flash", [](tesk_settings_report& r) { r.color_flash = 1; }, "00000000000000000100"},
    {"bright", [](tesk_settings_report& r) { r.font_colors = 1; }, "00000000000000000010"},
    {"gmud", [](tesk_settings_report& r) { r.font_colors = 3; }, "00000000000000000030"},
    {"colours 7", [](tesk_settings_report& r) { r.font_colors = 7; }, "00000000000000000090"},
    {"colours -1", [](tesk_settings_report& r) { r.font_colors = -1; }, "00000000000000000090"},
    {"voting", [](tesk_settings_report& r) { r.voting_reminder = 1; }, "00000000000000000001"},
    {"any non-zero is 1", [](tesk_settings_report& r) { r.sky_bar = -5; }, "00000010000000000000"},
  };
  for (const row& x : rows) {
    SCOPED_TRACE(x.name);
    tesk_settings_report r;
    x.set(r);
    EXPECT_EQ(line_of(r), std::string("rvlstatus ") + x.fields + "  0  0  0");
  }
}

TEST(SettingsReport, ThemeNumbersAreRightAlignedInTwoCharacters)
{
  tesk_settings_report r;
  r.button_theme = 90;
  r.background_color = 5;
  r.background_style = 123;
  EXPECT_EQ(line_of(r), "rvlstatus 00000000000000000000 90  5 123");
}

class SettingsReportFromStore : public settings_store_test
{
};

TEST_F(SettingsReportFromStore, ReadsTheCurrentRecord)
{
  RConfig::SetSystemAudio(1);
  RConfig::SetCommandSeparator(0);
  RConfig::SetDirectionButton(1);
  RConfig::SetHintButton(0);
  RConfig::SetFkeyButton(1);
  RConfig::SetStatusBar(0);
  RConfig::SetSkyBar(1);
  RConfig::SetExpDisplay(0);
  RConfig::SetHpbarEnable(1);
  RConfig::SetEnemyHpbarEnable(0);
  RConfig::SetPopupDisplay(1);
  RConfig::SetGroupStatus(2);
  RConfig::SetLayout(1);
  RConfig::SetAutomapEnable(0);
  RConfig::SetAutomapDocked(1);
  RConfig::SetChannelWindow(0);
  RConfig::SetChannelDupe(1);
  RConfig::SetColorFlash(0);
  RConfig::SetFontColors(2);
  global_voting_reminder_enable = 1;
  RConfig::SetButtonTheme(40);
  RConfig::SetBackgroundColor(0);
  RConfig::SetBackgroundStyle(5);
  Buffer out;
  tesk_settings_report_line(tesk_settings_report_from_config(), out);
  EXPECT_STREQ(out.text(), "rvlstatus 10101010101210101021 40  0  5");
}

}  // namespace
