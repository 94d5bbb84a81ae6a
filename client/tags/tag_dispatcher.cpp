#include "client/tags/tag_dispatcher.h"

#include "client/config/rconfig.h"
#include "client/protocol/login_state.h"
#include "client/tags/output_sink.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/tesk_time.h"
#include "tesk_core/words.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

const char* skip_separators(const char* p)
{
  while (p && is_word_separator(*p))
    p++;
  return p;
}

// The number at the start of the word p, when it fits the status range.
int status_number(const char* p, int* value)
{
  int v = 0;
  if (!is_int(p, &v))
    return 0;
  if (v < -tesk_tag_dispatcher::max_status_value || v > tesk_tag_dispatcher::max_status_value)
    return 0;
  *value = v;
  return 1;
}

// A hint or function-key tag: prefix followed by a number greater than 0.
int numbered_tag(const char* name, const char* prefix)
{
  size_t n = strlen(prefix);
  return !strncmp(name, prefix, n) && tesk_atoi(name + n) > 0;
}

int64_t monotonic_clock()
{
  return tesk_monotonic_useconds();
}

}  // namespace

tesk_tag_settings tesk_tag_settings_from_config()
{
  tesk_tag_settings s;
  s.status_bar = RConfig::GetStatusBar();
  s.sky_bar = RConfig::GetSkyBar();
  s.hpbar = RConfig::GetHpbarEnable();
  s.exp_display = RConfig::GetExpDisplay();
  s.enemy_hpbar = RConfig::GetEnemyHpbarEnable();
  s.system_audio = RConfig::GetSystemAudio();
  s.color_flash = RConfig::GetColorFlash();
  return s;
}

using dispatcher = tesk_tag_dispatcher;

// Every named tag and what it does; numbered hint and function-key tags ("b<n>",
// "bf<n>") are matched after these.
const tesk_tag_dispatcher::tag_handler tesk_tag_dispatcher::handlers_[] = {
  {"login", [](dispatcher& d, const char* data, int) { d.login(data); }},
  {"map", [](dispatcher& d, const char* data, int length) { d.target_.automap().map_data(data, length); }},
  {"walkfail", [](dispatcher& d, const char* data, int length) { d.target_.automap().walk_fail(data, length); }},
  {"dirs", [](dispatcher& d, const char* data, int) { d.directions(data); }},
  {"areaname", [](dispatcher& d, const char* data, int) { d.target_.automap().set_area_name(data); }},
  {"combat", [](dispatcher& d, const char* data, int) { d.target_.automap().set_combat_mode(data); }},
  {"ncombat",
   [](dispatcher& d, const char* data, int) {
     d.target_.automap().clear_combat_mode(data);
     d.display_enemy_hp("");
   }},
  {"uuid", [](dispatcher& d, const char* data, int) { d.target_.set_uuid(data); }},
  {"enemyhp", [](dispatcher& d, const char* data, int) { d.display_enemy_hp(data); }},
  {"group", [](dispatcher& d, const char* data, int) { d.target_.group_display().update(data); }},
  {"xpp", [](dispatcher& d, const char* data, int) { d.display_xp_percentages(data); }},
  {"event", [](dispatcher& d, const char* data, int) { d.event(data); }},
  {"hp", [](dispatcher& d, const char* data, int) { d.display_hp(data); }},
  {"sound",
   [](dispatcher& d, const char* data, int) {
     if (d.target_.tag_settings().system_audio)
       d.target_.play_sound_tag(data);
   }},
  {"bclear", [](dispatcher& d, const char*, int) { d.target_.buttons().clear_hint_buttons(); }},
  {"window_create", [](dispatcher& d, const char* data, int) { d.target_.popups().create_window(data); }},
  {"append", [](dispatcher& d, const char* data, int) { d.routing_.append(d.target_.popups().find_display(data)); }},
  {"unappend", [](dispatcher& d, const char*, int) { d.routing_.unappend(); }},
  {"chdiv", [](dispatcher& d, const char* data, int) { d.routing_.channel_divert(data); }},
  {"chudiv", [](dispatcher& d, const char*, int) { d.routing_.channel_undivert(); }},
  {"divert", [](dispatcher& d, const char* data, int) { d.routing_.divert(d.target_.popups().find_display(data)); }},
  {"undivert", [](dispatcher& d, const char*, int) { d.routing_.undivert(); }},
  {"config", [](dispatcher& d, const char* data, int) { d.target_.config_cmd_process(data); }},
  {"skystate", [](dispatcher& d, const char* data, int) { d.target_.status_bar().update_sky_display(data); }},
  {"icons", [](dispatcher& d, const char* data, int) { d.target_.status_bar().update_icon_display(data); }},
};

tesk_tag_dispatcher::tesk_tag_dispatcher(tesk_tag_target& target, tesk_output_routing& routing)
  : tesk_tag_dispatcher(target, routing, monotonic_clock)
{
}

tesk_tag_dispatcher::tesk_tag_dispatcher(tesk_tag_target& target, tesk_output_routing& routing,
                                         clock_function clock)
  : target_(target), routing_(routing), clock_(clock ? clock : monotonic_clock)
{
}

int tesk_tag_dispatcher::process_tagged_data(const char* name, const char* data, int length)
{
  if (!name)
    return 0;
  if (!data) {
    data = "";
    length = 0;
  }
  if (length < 0)
    length = 0;

  for (const tag_handler& h : handlers_) {
    if (!strcmp(name, h.name)) {
      h.handle(*this, data, length);
      return 1;
    }
  }
  if (numbered_tag(name, "bf"))
    target_.buttons().setup_fkey_button(name, data);
  else if (numbered_tag(name, "b"))
    target_.buttons().setup_hint_button(name, data);
  else {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::process_tagged_data(), no handler for tag '%s'.\n",
             tesk_escaped(name).text());
    return 0;
  }
  return 1;
}

void tesk_tag_dispatcher::login(const char* data)
{
  // Only the first line names the player; an empty name is no name.
  const char* end = strchr(data, '\n');
  int length = end ? (int)(end - data) : (int)strlen(data);
  if (length > player_name_capacity - 1)
    length = player_name_capacity - 1;
  char name[player_name_capacity];
  memcpy(name, data, length);
  name[length] = 0;
  const int64_t now = clock_();
  const int switching = length > 0 && strcmp(name, applied_name_) != 0;
  if (login_waiting_ || (switching && applied_once_ && now - applied_at_us_ < min_character_switch_us)) {
    // The last of a burst of log-ins wins, once the interval has passed.
    memcpy(waiting_name_, name, length + 1);
    login_waiting_ = 1;
    tesk_log(TESK_LOG_DEBUG, "tesk_tag_dispatcher::login(), log-in as '%s' waits: characters switched too fast.\n",
             tesk_escaped(name).text());
    return;
  }
  run_login(name);
}

void tesk_tag_dispatcher::tick()
{
  if (!login_waiting_ || clock_() - applied_at_us_ < min_character_switch_us)
    return;
  login_waiting_ = 0;
  char name[player_name_capacity];
  memcpy(name, waiting_name_, sizeof name);
  run_login(name);
}

void tesk_tag_dispatcher::run_login(const char* name)
{
  if (name[0]) {
    Buffer title(title_prefix);
    title.append(name);
    target_.set_frame_title(title.text());
    target_.use_player_config(name);
    if (strcmp(name, applied_name_) != 0) {
      snprintf(applied_name_, sizeof applied_name_, "%s", name);
      applied_at_us_ = clock_();
      applied_once_ = 1;
    }
  }

  target_.set_login_state(TESK_LOGIN_PLAYING);
  target_.swap_history(2);
  target_.enable_automap();
  target_.buttons().enable_fkey_buttons(1);

  // Read after the player's own settings were applied.
  const tesk_tag_settings s = target_.tag_settings();
  target_.status_bar().show_panel(s.status_bar ? 1 : 0);
  target_.status_bar().show_sky_bar(s.sky_bar ? 1 : 0);
  target_.status_display().show_panel((s.hpbar || s.exp_display || s.enemy_hpbar) ? 1 : 0);
  tesk_status_values& v = target_.status_display().values();
  v.enemy_shown = s.enemy_hpbar ? 1 : 0;
  v.exp_shown = s.exp_display ? 1 : 0;
  v.hpbar_shown = s.hpbar ? 1 : 0;

  target_.enable_echo();
  target_.relayout();
  target_.set_config_update_pending();
}

void tesk_tag_dispatcher::display_hp(const char* data)
{
  tesk_status_values& v = target_.status_display().values();
  const char* p = skip_separators(data);
  int changed = 0;
  for (int i = 0; i < tesk_status_values::health_count; i++) {
    if (!p || !*p)
      return;
    int value = 0;
    if (!status_number(p, &value)) {
      tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::display_hp(), bad value in '%s'.\n",
               tesk_escaped(data).text());
      return;
    }
    if (v.health[i] != value)
      changed = 1;
    v.health[i] = value;
    p = next_arg(p);
  }
  if (changed)
    target_.status_display().repaint_values();
}

void tesk_tag_dispatcher::display_enemy_hp(const char* data)
{
  tesk_status_display_panel& panel = target_.status_display();
  tesk_status_values& v = panel.values();
  const tesk_tag_settings s = target_.tag_settings();

  const char* p = skip_separators(data);
  if (!p || !*p) {
    v.enemy_health = tesk_status_values::no_enemy;
    v.set_enemy_name("(no enemy)");
    if (s.enemy_hpbar)
      panel.repaint_values();
    else
      v.enemy_shown = 0;
    return;
  }

  int health = 0;
  if (!status_number(p, &health)) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::display_enemy_hp(), bad value in '%s'.\n",
             tesk_escaped(data).text());
    return;
  }
  const int health_changed = v.enemy_health != health;
  v.enemy_health = health;
  const char* name = next_arg(p);
  if (!name)
    return;

  char stored[tesk_status_values::enemy_name_capacity];
  snprintf(stored, sizeof stored, "%s", name);
  if (strcmp(stored, v.enemy_name)) {
    v.set_enemy_name(stored);
    panel.repaint_values();
  } else if (health_changed) {
    panel.repaint_values();
  }
  panel.show_panel((s.enemy_hpbar || s.hpbar || s.exp_display) ? 1 : 0);
}

void tesk_tag_dispatcher::display_xp_percentages(const char* data)
{
  tesk_status_values& v = target_.status_display().values();
  int incoming[tesk_status_values::exp_count] = {};
  const char* p = skip_separators(data);
  for (int i = 0; i < tesk_status_values::exp_count && p && *p; i++) {
    if (!status_number(p, &incoming[i])) {
      tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::display_xp_percentages(), bad value in '%s'.\n",
               tesk_escaped(data).text());
      break;
    }
    p = next_arg(p);
  }

  // Compared before sorting, so an unsorted report repaints every time.
  int changed = 0;
  for (int i = 0; i < tesk_status_values::exp_count; i++) {
    if (v.exp[i] != incoming[i])
      changed = 1;
    v.exp[i] = incoming[i];
  }
  v.sort_exp_array();
  if (changed && target_.tag_settings().exp_display)
    target_.status_display().repaint_values();
}

int tesk_tag_dispatcher::exit_code_bits(const char* code)
{
  if (!code)
    return 0;
  const int high = (unsigned char)code[0] - 'A';
  if (high < 0 || high >= exit_letters)
    return 0;
  const int low = (unsigned char)code[1] - 'A';
  if (low < 0 || low >= exit_letters)
    return 0;
  return high * exit_letters | low;
}

void tesk_tag_dispatcher::directions(const char* data)
{
  const char* first = skip_separators(data);
  if (wordcmp(first, "on"))
    target_.direction_buttons().enable();
  else if (wordcmp(first, "off"))
    target_.direction_buttons().disable();
  else
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::process_tagged_data(), bad dirs string '%s'.\n",
             tesk_escaped(data).text());

  const char* code = next_arg(first);
  if (!code)
    return;
  const int exits = exit_code_bits(code);
  if (!exits && !(code[0] == 'A' && code[1] == 'A'))
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::process_tagged_data(), bad exit code in dirs string '%s'.\n",
             tesk_escaped(data).text());
  target_.direction_buttons().enable_exits(exits);
  target_.automap().set_exit_mask(exits);
}

void tesk_tag_dispatcher::event(const char* data)
{
  const char* first = skip_separators(data);
  if (wordcmp(first, "colorflash")) {
    if (!target_.tag_settings().color_flash)
      return;
    const char* rest = next_arg(first);
    routing_.current_output().parse_colorflash(rest ? rest : "");
  } else if (!strcmp(data, "rvpong")) {
    ping_reply();
  } else if (!strcmp(data, "newcreate")) {
    target_.set_login_state(TESK_LOGIN_CREATING);
  } else if (!strcmp(data, "logoff")) {
    target_.set_login_state(TESK_LOGIN_LOGGING_OFF);
  } else {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::process_tagged_data(), got unhandled event '%s'.\n",
             tesk_escaped(data).text());
  }
}

void tesk_tag_dispatcher::ping_reply()
{
  const int64_t sent = target_.ping_sent_time();
  if (sent <= 0) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::process_tagged_data(), rvpong without a ping outstanding, ignored.\n");
    return;
  }
  int64_t elapsed = clock_() - sent;
  if (elapsed < 0)
    elapsed = 0;
  int64_t ms = elapsed / 1000;
  if (ms > INT_MAX)
    ms = INT_MAX;
  target_.set_ping_sent_time(0);
  target_.status_bar().record_ping_time((int)ms);
  target_.status_bar().repaint_bar();
}
