#include "client/server_config/config_command.h"

#include "client/config/rconfig.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/words.h"

namespace {

enum action_bit
{
  action_enable = 1,
  action_disable = 2,
  action_flash = 4,
};

struct action_word
{
  const char* word;
  int bit;
};

const action_word action_words[] = {
  {"enable", action_enable},
  {"disable", action_disable},
  {"flash", action_flash},
};

// One target: the setter for enable/disable (null for the automap, switched
// through the host, and for targets without a setting), the flash (null when it
// cannot flash), and the handler name the log uses for a bad action word.
struct config_target
{
  const char* word;
  const char* handler;
  int actions;
  void (*setter)(int);
  void (*flash)(tesk_server_config_host&);
  int is_automap;
};

// Checked in this order.
const config_target targets[] = {
  {"automap", "parse_cmd_automap", action_enable | action_disable | action_flash, nullptr,
   [](tesk_server_config_host& h) { h.flash_automap(); }, 1},
  {"hint_buttons", "parse_cmd_hint_buttons", action_enable | action_disable | action_flash,
   RConfig::SetHintButton, [](tesk_server_config_host& h) { h.flash_hint_buttons(); }, 0},
  {"fkey_buttons", "parse_cmd_fkey_buttons", action_enable | action_disable, RConfig::SetFkeyButton,
   nullptr, 0},
  // "status_bar" means the HP bars (the status display), not the status bar.
  {"status_bar", "parse_cmd_status_bar", action_enable | action_disable | action_flash,
   RConfig::SetHpbarEnable, [](tesk_server_config_host& h) { h.flash_status_display(); }, 0},
  {"popup_buttons", "parse_cmd_popup_display", action_enable | action_disable | action_flash,
   RConfig::SetPopupDisplay, [](tesk_server_config_host& h) { h.flash_popup_buttons(); }, 0},
  {"main_window", "parse_cmd_main_display", action_flash, nullptr,
   [](tesk_server_config_host& h) { h.flash_main_display(); }, 0},
  {"input_window", "parse_cmd_input_window", action_flash, nullptr,
   [](tesk_server_config_host& h) { h.flash_input_window(); }, 0},
  {"direction_buttons", "parse_cmd_direction_buttons", action_enable | action_disable,
   RConfig::SetDirectionButton, nullptr, 0},
  {"exp_bar", "parse_cmd_exp_bar", action_enable | action_disable, RConfig::SetExpDisplay, nullptr, 0},
};

int action_of(const char* word, int allowed)
{
  for (const action_word& a : action_words)
    if ((allowed & a.bit) && wordcmp(word, a.word))
      return a.bit;
  return 0;
}

// The automap is switched only when it is not already in the wanted state, so an
// "enable" while it is on changes nothing and sends no report.
void run_automap(int action, tesk_server_config_host& host)
{
  int on = host.automap_enabled() ? 1 : 0;
  if (action == action_disable) {
    if (on)
      host.set_automap_display_enable(0);
    return;
  }
  if (!on)
    host.set_automap_display_enable(1);
  if (action == action_flash)
    host.flash_automap();
}

int run_target(const config_target& t, const char* action_text, tesk_server_config_host& host)
{
  if (!action_text || !action_text[0])
    return TESK_CONFIG_CMD_IGNORED;
  int action = action_of(action_text, t.actions);
  if (!action) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_mw::%s(), bad command '%s'.\n", t.handler,
             tesk_escaped(action_text).text());
    return TESK_CONFIG_CMD_IGNORED;
  }
  if (t.is_automap) {
    run_automap(action, host);
    return TESK_CONFIG_CMD_DONE;
  }
  if (t.setter)
    t.setter(action == action_disable ? 0 : 1);
  if (action == action_flash && t.flash)
    t.flash(host);
  return TESK_CONFIG_CMD_DONE;
}

}  // namespace

int tesk_config_cmd_process(const char* command, tesk_server_config_host& host)
{
  if (!command || !command[0]) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::config_cmd_process() - got null string?\n");
    return TESK_CONFIG_CMD_IGNORED;
  }
  for (const config_target& t : targets)
    if (wordcmp(command, t.word))
      return run_target(t, next_arg(command), host);
  tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::config_cmd_process() - got unknown command '%s'.\n",
           tesk_escaped(command).text());
  return TESK_CONFIG_CMD_IGNORED;
}
