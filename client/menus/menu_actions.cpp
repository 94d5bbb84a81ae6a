#include "client/menus/menu_actions.h"

#include "client/config/menu_ids.h"
#include "client/config/rconfig.h"
#include "client/output/ansi_palette.h"
#include "client/protocol/login_state.h"
#include "client/protocol/sgr_codes.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_socket/host_port.h"

#include <cstdio>
#include <initializer_list>

namespace {

// A check item that flips one setting.
struct toggle_item
{
  int id;
  int (*get)();
  void (*set)(int);
};

const toggle_item toggles[] = {
  {TESK_MENU_GROUP_BAR_INVERT, RConfig::UseGroupStatusInvertedBars, RConfig::SetGroupStatusInvertedBars},
  {TESK_MENU_STATUS_BAR, RConfig::GetStatusBar, RConfig::SetStatusBar},
  {TESK_MENU_SKY_BAR, RConfig::GetSkyBar, RConfig::SetSkyBar},
  {TESK_MENU_HP_BAR, RConfig::GetHpbarEnable, RConfig::SetHpbarEnable},
  {TESK_MENU_ENEMY_HP_BAR, RConfig::GetEnemyHpbarEnable, RConfig::SetEnemyHpbarEnable},
  {TESK_MENU_EXP_BAR, RConfig::GetExpDisplay, RConfig::SetExpDisplay},
  {TESK_MENU_COLOR_FLASH, RConfig::GetColorFlash, RConfig::SetColorFlash},
  {TESK_MENU_CHANNEL_WINDOW, RConfig::GetChannelWindow, RConfig::SetChannelWindow},
  {TESK_MENU_CHANNEL_DUPE, RConfig::GetChannelDupe, RConfig::SetChannelDupe},
  {TESK_MENU_POPUP_BUTTONS, RConfig::GetPopupDisplay, RConfig::SetPopupDisplay},
  {TESK_MENU_FKEY_BUTTONS, RConfig::GetFkeyButton, RConfig::SetFkeyButton},
  {TESK_MENU_DIRECTION_BUTTONS, RConfig::GetDirectionButton, RConfig::SetDirectionButton},
  {TESK_MENU_HINT_BUTTONS, RConfig::GetHintButton, RConfig::SetHintButton},
  {TESK_MENU_COMMAND_PUSHTHROUGH, RConfig::GetCommandPushthrough, RConfig::SetCommandPushthrough},
  {TESK_MENU_LOCAL_ECHO, RConfig::GetLocalEcho, RConfig::SetLocalEcho},
  {TESK_MENU_COMMAND_SEPARATOR, RConfig::GetCommandSeparator, RConfig::SetCommandSeparator},
  {TESK_MENU_KEYPAD_WALKING, RConfig::GetKeypadWalking, RConfig::SetKeypadWalking},
  {TESK_MENU_MAIN_SCROLLBAR, RConfig::GetMwScrollbar, RConfig::SetMwScrollbar},
  {TESK_MENU_LOCKING_SCROLLBACK, RConfig::GetLockingScrollback, RConfig::SetLockingScrollback},
  {TESK_MENU_URL_LINKING, RConfig::GetUrlHotlinking, RConfig::SetUrlHotlinking},
  {TESK_MENU_SOUND, RConfig::GetSystemAudio, RConfig::SetSystemAudio},
  {TESK_MENU_COMPACT_FONT, RConfig::GetCompactMode, RConfig::SetCompactMode},
};

// A radio item that sets one value.
struct value_item
{
  int id;
  int (*get)();
  void (*set)(int);
  int value;
};

const value_item values[] = {
  {TESK_MENU_LAYOUT_EMBEDDED, RConfig::GetLayout, RConfig::SetLayout, 0},
  {TESK_MENU_LAYOUT_LEFT_TOP, RConfig::GetLayout, RConfig::SetLayout, 1},
  {TESK_MENU_LAYOUT_LEFT_BOTTOM, RConfig::GetLayout, RConfig::SetLayout, 2},
  {TESK_MENU_GROUP_OFF, RConfig::GetGroupStatus, RConfig::SetGroupStatus, 0},
  {TESK_MENU_GROUP_VERTICAL, RConfig::GetGroupStatus, RConfig::SetGroupStatus, 1},
  {TESK_MENU_GROUP_HORIZONTAL, RConfig::GetGroupStatus, RConfig::SetGroupStatus, 2},
  {TESK_MENU_BUTTON_RED, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 2},
  {TESK_MENU_BUTTON_BROWN, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 40},
  {TESK_MENU_BUTTON_YELLOW, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 0},
  {TESK_MENU_BUTTON_YGREEN, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 50},
  {TESK_MENU_BUTTON_GREEN, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 60},
  {TESK_MENU_BUTTON_CYAN, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 70},
  {TESK_MENU_BUTTON_BLUE, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 1},
  {TESK_MENU_BUTTON_PURPLE, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 80},
  {TESK_MENU_BUTTON_GREY, RConfig::GetButtonTheme, RConfig::SetButtonTheme, 90},
  {TESK_MENU_BACKGROUND_RED, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 2},
  {TESK_MENU_BACKGROUND_BROWN, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 40},
  {TESK_MENU_BACKGROUND_YELLOW, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 0},
  {TESK_MENU_BACKGROUND_YGREEN, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 50},
  {TESK_MENU_BACKGROUND_GREEN, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 60},
  {TESK_MENU_BACKGROUND_CYAN, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 70},
  {TESK_MENU_BACKGROUND_BLUE, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 1},
  {TESK_MENU_BACKGROUND_PURPLE, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 80},
  {TESK_MENU_BACKGROUND_GREY, RConfig::GetBackgroundColor, RConfig::SetBackgroundColor, 90},
  {TESK_MENU_STYLE_NONE, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 0},
  {TESK_MENU_STYLE_SOLID, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 1},
  {TESK_MENU_STYLE_MAZE1, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 2},
  {TESK_MENU_STYLE_MAZE2, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 3},
  {TESK_MENU_STYLE_MAZE3, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 5},
  {TESK_MENU_STYLE_BUBBLES, RConfig::GetBackgroundStyle, RConfig::SetBackgroundStyle, 4},
};

struct web_page
{
  int id;
  int on_help_server;      // 1: the game server's host on port 8080; 0: the web site
  const char* path;
  const char* message;
};

const web_page web_pages[] = {
  {TESK_MENU_WEB_SITE, 0, "/?rv", "\nOpening the main Gloamreach web page in your browser..."},
  {TESK_MENU_FORUMS, 0, "/forum", "\nOpening the Gloamreach Player Forums in your browser..."},
  {TESK_MENU_HELP_SEARCH, 1, "/help", "\nOpening the help page search engine in your browser..."},
  {TESK_MENU_ONLINE_MAPS, 0, "/maps?rv", "\nOpening the Gloamreach Maps page in your web browser..."},
  {TESK_MENU_QUESTS, 0, "/quests?rv", "\nOpening the Gloamreach Quest Guides in your web browser..."},
  {TESK_MENU_SPELLS, 1, "/spells", "\nOpening the Gloamreach Spells and Skills page in your web browser..."},
  {TESK_MENU_SHOPS, 1, "/shops", "\nOpening the Gloamreach Stores and Shops page in your web browser..."},
  {TESK_MENU_GAME_RULES, 1, "/rules", "\nOpening the Gloamreach Rules in your web browser..."},
  {TESK_MENU_ALL_COMMANDS, 1, "/commands", "\nOpening the Gloamreach Command list in your web browser..."},
  {TESK_MENU_SOCIALS, 1, "/socials", "\nOpening the Gloamreach Social list in your web browser..."},
  {TESK_MENU_FAQ, 1, "/faq", "\nOpening the Gloamreach FAQ in your web browser..."},
  {TESK_MENU_RECENT_CHANGES, 1, "/changes", "\nOpening the Gloamreach Changelog in your web browser..."},
};

struct palette_item
{
  int id;
  int setting;
  const char* name;
};

const palette_item palettes[] = {
  {TESK_MENU_PALETTE_DEFAULT, 0, "default"},
  {TESK_MENU_PALETTE_BRIGHT, 1, "bright"},
  {TESK_MENU_PALETTE_ZMUD, 2, "ZMud-style"},
  {TESK_MENU_PALETTE_GMUD, 3, "GMud-style"},
};

void write_separator(tesk_menu_host& host)
{
  host.set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  host.display_write("\n=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=");
  host.set_color(TESK_SGR_NORMAL, TESK_SGR_WHITE);
}

void write_lines(tesk_menu_host& host, std::initializer_list<const char*> lines)
{
  host.display_set_default_colors();
  for (const char* line : lines)
    host.display_write(line);
  host.display_refresh();
}

void menu_file_connect(tesk_menu_host& host)
{
  if (host.connection_is_up()) {
    write_lines(host, {"\nYou are already connected to the server.\n"});
    return;
  }
  host.handle_async_control_command("connect", 0);
}

void menu_file_disconnect(tesk_menu_host& host)
{
  tesk_leave_decision d = tesk_decide_disconnect(host.connection_is_up(), host.login_state());
  if (d.step == TESK_LEAVE_NOT_CONNECTED) {
    write_lines(host, {"\nYou are not connected to the server.\n"});
  } else if (d.step == TESK_LEAVE_DISCONNECT) {
    host.handle_async_control_command("//disconnect", 0);
  } else {
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::verify_disconnect\n");
    host.raise_dialog(d.dialog);
  }
}

void menu_file_save_and_quit(tesk_menu_host& host)
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw::menu_file_save_and_quit()\n");
  tesk_leave_decision d = tesk_decide_save_and_quit(host.connection_is_up(), host.login_state());
  if (d.step == TESK_LEAVE_ASK)
    host.raise_dialog(d.dialog);
  else
    host.system_shutdown_handler();
}

void menu_view_clear_scrollback(tesk_menu_host& host)
{
  host.display_clear_scrollback();
  host.clear_channel_windows();
  write_lines(host, {"\n", "\n", "Scrollback cleared.\n", "\n"});
}

void menu_help_mud_help(tesk_menu_host& host, const char* server_line)
{
  int connected = host.connection_is_up();
  if (connected && host.login_state() == TESK_LOGIN_PLAYING) {
    host.socket_send_command(server_line);
    return;
  }
  host.display_set_default_colors();
  host.display_write("\n");
  write_separator(host);
  host.display_write("\n");
  host.display_write(connected ? "\nSorry, but in-game help isn't available until after you have logged in."
                               : "\nYou must be connected to the server to view the in-game help.");
  host.display_write("\n(The on-line help is the same, you could try there instead.)");
  host.display_write("\n");
  write_separator(host);
  host.display_write("\n");
  host.display_refresh();
}

void menu_view_font_color(tesk_menu_host& host, const palette_item& p)
{
  RConfig::SetFontColors(p.setting);
  ansi_palette = ansi_palette_for_setting(p.setting);
  host.display_set_default_colors();
  host.display_write("\n");
  host.display_write("\n");
  host.display_write("Future text will now use ");
  host.display_write(p.name);
  host.display_write(" ansi colors.\n");
  host.display_write("\n");
  host.display_refresh();
}

void menu_view_automap_docked(tesk_menu_host& host)
{
  if (!host.automap_enabled())
    host.set_automap_display_enable(1);
  RConfig::SetAutomapDocked(!RConfig::GetAutomapDocked());
  host.apply_automap_dock_state();
}

void menu_help_web(tesk_menu_host& host, int id)
{
  char url[tesk_menu_url_capacity];
  const char* message = nullptr;
  if (!tesk_menu_web_page(id, host.game_server_host(), url, sizeof url, &message))
    return;
  if (!host.http_fork(url))
    return;
  write_lines(host, {"\n", message, "\n"});
}

// The items that act directly; 0 when id is none of them.
int run_direct(int id, tesk_menu_host& host)
{
  switch (id) {
    case TESK_MENU_CONNECT: menu_file_connect(host); return 1;
    case TESK_MENU_DISCONNECT: menu_file_disconnect(host); return 1;
    case TESK_MENU_SAVE_LOGFILE: host.save_logfile(); return 1;
    case TESK_MENU_FIND: host.open_find_bar(); return 1;
    case TESK_MENU_SPEECH: host.speech_command(RConfig::GetSpeechEnable() ? "off" : "on"); return 1;
    case TESK_MENU_CLEAR_SCROLLBACK: menu_view_clear_scrollback(host); return 1;
    case TESK_MENU_SAVE_AND_QUIT: menu_file_save_and_quit(host); return 1;
    case TESK_MENU_DEFAULT_PREFERENCES: RConfig::UseDefaultPrefs(); return 1;
    case TESK_MENU_DEFAULT_THEME:
      RConfig::SetButtonTheme(1);
      RConfig::SetBackgroundColor(2);
      RConfig::SetBackgroundStyle(3);
      return 1;
    case TESK_MENU_BIGGER_FONT: host.view().zoom_in(); return 1;
    case TESK_MENU_SMALLER_FONT: host.view().zoom_out(); return 1;
    case TESK_MENU_CHANGE_FONT: host.change_font(); return 1;
    case TESK_MENU_CHANGE_BUTTON_FONT: host.change_button_font(); return 1;
    case TESK_MENU_AUTOMAP_DISPLAY: host.set_automap_display_enable(!host.automap_enabled()); return 1;
    case TESK_MENU_AUTOMAP_DOCKED: menu_view_automap_docked(host); return 1;
    case TESK_MENU_MAP_BIG: host.set_automap_cell_size(tesk_map_size_big); return 1;
    case TESK_MENU_MAP_MEDIUM: host.set_automap_cell_size(tesk_map_size_medium); return 1;
    case TESK_MENU_MAP_SMALL: host.set_automap_cell_size(tesk_map_size_small); return 1;
    case TESK_MENU_MAP_INCREASE: host.view().incr_automap_size(); return 1;
    case TESK_MENU_MAP_DECREASE: host.view().decr_automap_size(); return 1;
    case TESK_MENU_KEYBOARD_SHORTCUTS: host.handle_async_control_command("//help", 0); return 1;
    case TESK_MENU_BASIC_COMMANDS: menu_help_mud_help(host, "help"); return 1;
    case TESK_MENU_MORE_COMMANDS: menu_help_mud_help(host, "help me"); return 1;
    case TESK_MENU_ABOUT: host.handle_async_control_command("//version", 0); return 1;
    default: return 0;
  }
}

}  // namespace

int tesk_menu_web_page(int id, const char* game_host, char* url, int url_size, const char** message)
{
  for (const web_page& p : web_pages) {
    if (p.id != id)
      continue;
    if (p.on_help_server)
      snprintf(url, url_size, "http://%s:%d%s", game_host ? game_host : tesk_game_host, tesk_help_server_port,
               p.path);
    else
      snprintf(url, url_size, "http://%s%s", tesk_web_host, p.path);
    if (message)
      *message = p.message;
    return 1;
  }
  return 0;
}

int tesk_menu_font_colors(int id)
{
  for (const palette_item& p : palettes)
    if (p.id == id)
      return p.setting;
  return -1;
}

int tesk_menu_checked_in_config(int id)
{
  for (const toggle_item& t : toggles)
    if (t.id == id)
      return t.get() ? 1 : 0;
  for (const value_item& v : values)
    if (v.id == id)
      return v.get() == v.value;
  for (const palette_item& p : palettes)
    if (p.id == id)
      return RConfig::GetFontColors() == p.setting;
  if (id == TESK_MENU_AUTOMAP_DISPLAY)
    return RConfig::GetAutomapEnable() ? 1 : 0;
  if (id == TESK_MENU_AUTOMAP_DOCKED)
    return RConfig::GetAutomapDocked() ? 1 : 0;
  if (id == TESK_MENU_SPEECH)
    return RConfig::GetSpeechEnable() ? 1 : 0;
  return 0;
}

int tesk_menu_needs_automap(int id)
{
  return id >= TESK_MENU_MAP_BIG && id <= TESK_MENU_MAP_DECREASE;
}

int tesk_menu_run(int id, tesk_menu_host& host)
{
  for (const toggle_item& t : toggles)
    if (t.id == id) {
      t.set(!t.get());
      return 1;
    }
  for (const value_item& v : values)
    if (v.id == id) {
      v.set(v.value);
      return 1;
    }
  for (const palette_item& p : palettes)
    if (p.id == id) {
      menu_view_font_color(host, p);
      return 1;
    }
  if (run_direct(id, host))
    return 1;
  for (const web_page& p : web_pages)
    if (p.id == id) {
      menu_help_web(host, id);
      return 1;
    }
  return 0;
}
