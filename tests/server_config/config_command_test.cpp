// The "config" tag: each target and action against the real settings store, and
// payloads a hostile or broken server could send.
#include "client/server_config/config_command.h"
#include "support/settings_store.h"
#include "support/log_capture.h"

#include <string>
#include <vector>

namespace {

class recording_host : public tesk_server_config_host
{
public:
  int automap_enabled() override { return automap_on; }
  void set_automap_display_enable(int on) override
  {
    automap_on = on;
    calls.push_back(on ? "automap on" : "automap off");
  }
  void flash_automap() override { calls.push_back("flash automap"); }
  void flash_hint_buttons() override { calls.push_back("flash hint"); }
  void flash_status_display() override { calls.push_back("flash status"); }
  void flash_popup_buttons() override { calls.push_back("flash popup"); }
  void flash_main_display() override { calls.push_back("flash main"); }
  void flash_input_window() override { calls.push_back("flash input"); }

  int automap_on = 0;
  std::vector<std::string> calls;
};

struct setting_row
{
  const char* command;
  int (*getter)();
  void (*setter)(int);
  int before;
  int after;
  std::vector<std::string> calls;
};

class ConfigCommand : public settings_store_test
{
protected:
  recording_host host;
};

TEST_F(ConfigCommand, TargetsAndActionsChangeTheirSettingAndFlashTheirPanel)
{
  const setting_row rows[] = {
    {"hint_buttons enable", RConfig::GetHintButton, RConfig::SetHintButton, 0, 1, {}},
    {"hint_buttons disable", RConfig::GetHintButton, RConfig::SetHintButton, 1, 0, {}},
    {"hint_buttons flash", RConfig::GetHintButton, RConfig::SetHintButton, 0, 1, {"flash hint"}},
    {"fkey_buttons enable", RConfig::GetFkeyButton, RConfig::SetFkeyButton, 0, 1, {}},
    {"fkey_buttons disable", RConfig::GetFkeyButton, RConfig::SetFkeyButton, 1, 0, {}},
    // "status_bar" is the HP bars, and the status bar itself stays as it was.
    {"status_bar enable", RConfig::GetHpbarEnable, RConfig::SetHpbarEnable, 0, 1, {}},
    {"status_bar disable", RConfig::GetHpbarEnable, RConfig::SetHpbarEnable, 1, 0, {}},
    {"status_bar flash", RConfig::GetHpbarEnable, RConfig::SetHpbarEnable, 0, 1, {"flash status"}},
    {"popup_buttons enable", RConfig::GetPopupDisplay, RConfig::SetPopupDisplay, 0, 1, {}},
    {"popup_buttons disable", RConfig::GetPopupDisplay, RConfig::SetPopupDisplay, 1, 0, {}},
    {"popup_buttons flash", RConfig::GetPopupDisplay, RConfig::SetPopupDisplay, 0, 1, {"flash popup"}},
    {"direction_buttons enable", RConfig::GetDirectionButton, RConfig::SetDirectionButton, 0, 1, {}},
    {"direction_buttons disable", RConfig::GetDirectionButton, RConfig::SetDirectionButton, 1, 0, {}},
    {"exp_bar enable", RConfig::GetExpDisplay, RConfig::SetExpDisplay, 0, 1, {}},
    {"exp_bar disable", RConfig::GetExpDisplay, RConfig::SetExpDisplay, 1, 0, {}},
    {"EXP_BAR ENABLE", RConfig::GetExpDisplay, RConfig::SetExpDisplay, 0, 1, {}},
    {"exp_bar\tenable", RConfig::GetExpDisplay, RConfig::SetExpDisplay, 0, 1, {}},
    {"exp_bar enable and more words", RConfig::GetExpDisplay, RConfig::SetExpDisplay, 0, 1, {}},
  };
  for (const setting_row& row : rows) {
    SCOPED_TRACE(row.command);
    RConfig::SetStatusBar(1);
    row.setter(row.before);
    host.calls.clear();
    listener.pending = 0;
    EXPECT_EQ(tesk_config_cmd_process(row.command, host), TESK_CONFIG_CMD_DONE);
    EXPECT_EQ(row.getter(), row.after);
    EXPECT_EQ(host.calls, row.calls);
    EXPECT_EQ(listener.pending, 1) << "a change is reported to the server once";
    EXPECT_EQ(RConfig::GetStatusBar(), 1);
  }
}

TEST_F(ConfigCommand, AnUnchangedSettingIsNotReportedAgain)
{
  RConfig::SetHintButton(1);
  listener.pending = 0;
  EXPECT_EQ(tesk_config_cmd_process("hint_buttons enable", host), TESK_CONFIG_CMD_DONE);
  EXPECT_EQ(listener.pending, 0);
}

TEST_F(ConfigCommand, TheAutomapIsSwitchedOnlyWhenItIsNotAlreadySo)
{
  struct row
  {
    const char* command;
    int on_before;
    int on_after;
    std::vector<std::string> calls;
  };
  const row rows[] = {
    {"automap enable", 0, 1, {"automap on"}},
    {"automap enable", 1, 1, {}},
    {"automap disable", 1, 0, {"automap off"}},
    {"automap disable", 0, 0, {}},
    {"automap flash", 0, 1, {"automap on", "flash automap"}},
    {"automap flash", 1, 1, {"flash automap"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.command) + (r.on_before ? " while on" : " while off"));
    host.automap_on = r.on_before;
    host.calls.clear();
    EXPECT_EQ(tesk_config_cmd_process(r.command, host), TESK_CONFIG_CMD_DONE);
    EXPECT_EQ(host.automap_on, r.on_after);
    EXPECT_EQ(host.calls, r.calls);
  }
}

TEST_F(ConfigCommand, FlashOnlyTargetsFlashAndChangeNoSetting)
{
  struct row
  {
    const char* command;
    const char* call;
  };
  const row rows[] = {{"main_window flash", "flash main"}, {"input_window flash", "flash input"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.command);
    host.calls.clear();
    listener.pending = 0;
    EXPECT_EQ(tesk_config_cmd_process(r.command, host), TESK_CONFIG_CMD_DONE);
    EXPECT_EQ(host.calls, std::vector<std::string>{r.call});
    EXPECT_EQ(listener.pending, 0);
  }
}

TEST_F(ConfigCommand, HostileAndBrokenPayloadsChangeNothing)
{
  struct row
  {
    const char* command;
    const char* logged;   // a part of the debug message, or "" for none
  };
  std::string long_target(5000, 'a');
  std::string long_action = "hint_buttons " + std::string(5000, 'e');
  const row rows[] = {
    {nullptr, "got null string?"},
    {"", "got null string?"},
    {"main_window", ""},
    {"hint_buttons", ""},
    {"hint_buttons ", ""},
    {"automap", ""},
    {"teleport enable", "got unknown command 'teleport enable'"},
    {"%s%s%n%n enable", "got unknown command '%s%s%n%n enable'"},
    {"hint_buttons %n%s", "parse_cmd_hint_buttons(), bad command '%n%s'"},
    {"fkey_buttons flash", "parse_cmd_fkey_buttons(), bad command 'flash'"},
    {"direction_buttons flash", "parse_cmd_direction_buttons(), bad command 'flash'"},
    {"exp_bar flash", "parse_cmd_exp_bar(), bad command 'flash'"},
    {"main_window enable", "parse_cmd_main_display(), bad command 'enable'"},
    {"input_window disable", "parse_cmd_input_window(), bad command 'disable'"},
    {"status_bar enabled", "parse_cmd_status_bar(), bad command 'enabled'"},
    {"popup_buttons en", "parse_cmd_popup_display(), bad command 'en'"},
    {"automap \x1b[31mflash", "parse_cmd_automap(), bad command"},
    {"hint_buttonsenable", "got unknown command"},
    {" hint_buttons enable", "got unknown command"},
    {"hint_buttons\xff enable", "got unknown command"},
    {long_target.c_str(), "got unknown command"},
    {long_action.c_str(), "parse_cmd_hint_buttons(), bad command"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.command ? std::string(r.command).substr(0, 40) : "(null)");
    RConfig::SetHintButton(0);
    RConfig::SetFkeyButton(0);
    RConfig::SetHpbarEnable(0);
    RConfig::SetPopupDisplay(0);
    host.automap_on = 0;
    host.calls.clear();
    listener.pending = 0;
    log_capture log;
    EXPECT_EQ(tesk_config_cmd_process(r.command, host), TESK_CONFIG_CMD_IGNORED);
    EXPECT_EQ(RConfig::GetHintButton(), 0);
    EXPECT_EQ(RConfig::GetFkeyButton(), 0);
    EXPECT_EQ(RConfig::GetHpbarEnable(), 0);
    EXPECT_EQ(RConfig::GetPopupDisplay(), 0);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(listener.pending, 0);
    std::string text = log.text();
    if (r.logged[0])
      EXPECT_NE(text.find(r.logged), std::string::npos) << text;
    else
      EXPECT_EQ(text, "");
  }
}

}  // namespace
