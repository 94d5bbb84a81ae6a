// What each menu item does: the settings it sets through the real store, what it
// writes, sends or asks of the frame, per connection and log-in state.
#include "client/config/menu_ids.h"
#include "client/menus/menu_actions.h"
#include "client/output/ansi_palette.h"
#include "client/protocol/login_state.h"
#include "support/recording_view.h"
#include "support/settings_store.h"

#include <string>
#include <vector>

namespace {

class recording_menu_host : public tesk_menu_host
{
public:
  recording_menu_host() : views([this](const std::string& call) { calls.push_back("view " + call); }) {}

  int connection_is_up() override { return connected; }
  void handle_async_control_command(const char* line, int echo) override
  {
    calls.push_back(std::string(echo ? "echo " : "command ") + line);
  }
  void system_shutdown_handler() override { calls.push_back("shutdown"); }
  void display_set_default_colors() override { written += "<default>"; }
  void display_write(const char* text) override { written += text; }
  void display_refresh() override {}
  int login_state() override { return state; }
  void socket_send_command(const char* line) override { calls.push_back(std::string("send ") + line); }
  void raise_dialog(int dialog) override { calls.push_back("dialog " + std::to_string(dialog)); }
  void set_color(int, int) override {}
  void display_clear_scrollback() override { calls.push_back("clear scrollback"); }
  void clear_channel_windows() override { calls.push_back("clear channels"); }
  tesk_view_actions& view() override { return views; }
  int automap_enabled() override { return automap_on; }
  void set_automap_display_enable(int on) override
  {
    automap_on = on;
    calls.push_back(on ? "automap on" : "automap off");
  }
  void apply_automap_dock_state() override { calls.push_back("dock state"); }
  void set_automap_cell_size(int size) override { calls.push_back("map size " + std::to_string(size)); }
  int http_fork(const char* url) override
  {
    calls.push_back(std::string("browser ") + url);
    return browser_starts;
  }
  const char* game_server_host() override { return "game.example"; }
  void save_logfile() override { calls.push_back("save dialog"); }
  void change_font() override { calls.push_back("font dialog"); }
  void change_button_font() override { calls.push_back("button font dialog"); }
  void speech_command(const char* words) override { calls.push_back(std::string("speech ") + words); }
  void open_find_bar() override { calls.push_back("find bar"); }

  int connected = 0;
  int state = TESK_LOGIN_NONE;
  int automap_on = 0;
  int browser_starts = 1;
  std::vector<std::string> calls;
  std::string written;
  recording_view views;
};

class MenuActions : public settings_store_test
{
protected:
  void TearDown() override
  {
    ansi_palette = ansi_color_default;
    settings_store_test::TearDown();
  }
  recording_menu_host host;
};

TEST_F(MenuActions, CheckItemsFlipTheirSetting)
{
  struct row
  {
    int id;
    int (*get)();
    void (*set)(int);
  };
  const row rows[] = {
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
  for (const row& r : rows) {
    SCOPED_TRACE(r.id);
    r.set(0);
    EXPECT_EQ(tesk_menu_run(r.id, host), 1);
    EXPECT_EQ(r.get(), 1);
    EXPECT_EQ(tesk_menu_run(r.id, host), 1);
    EXPECT_EQ(r.get(), 0);
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(MenuActions, RadioItemsStoreTheirNumber)
{
  struct row
  {
    int id;
    int (*get)();
    int value;
  };
  const row rows[] = {
    {TESK_MENU_LAYOUT_LEFT_BOTTOM, RConfig::GetLayout, 2}, {TESK_MENU_LAYOUT_LEFT_TOP, RConfig::GetLayout, 1},
    {TESK_MENU_LAYOUT_EMBEDDED, RConfig::GetLayout, 0}, {TESK_MENU_GROUP_HORIZONTAL, RConfig::GetGroupStatus, 2},
    {TESK_MENU_GROUP_VERTICAL, RConfig::GetGroupStatus, 1}, {TESK_MENU_GROUP_OFF, RConfig::GetGroupStatus, 0},
    {TESK_MENU_BUTTON_RED, RConfig::GetButtonTheme, 2}, {TESK_MENU_BUTTON_BROWN, RConfig::GetButtonTheme, 40},
    {TESK_MENU_BUTTON_YELLOW, RConfig::GetButtonTheme, 0}, {TESK_MENU_BUTTON_YGREEN, RConfig::GetButtonTheme, 50},
    {TESK_MENU_BUTTON_GREEN, RConfig::GetButtonTheme, 60}, {TESK_MENU_BUTTON_CYAN, RConfig::GetButtonTheme, 70},
    {TESK_MENU_BUTTON_BLUE, RConfig::GetButtonTheme, 1}, {TESK_MENU_BUTTON_PURPLE, RConfig::GetButtonTheme, 80},
    {TESK_MENU_BUTTON_GREY, RConfig::GetButtonTheme, 90},
    {TESK_MENU_BACKGROUND_RED, RConfig::GetBackgroundColor, 2},
    {TESK_MENU_BACKGROUND_BROWN, RConfig::GetBackgroundColor, 40},
    {TESK_MENU_BACKGROUND_YELLOW, RConfig::GetBackgroundColor, 0},
    {TESK_MENU_BACKGROUND_YGREEN, RConfig::GetBackgroundColor, 50},
    {TESK_MENU_BACKGROUND_GREEN, RConfig::GetBackgroundColor, 60},
    {TESK_MENU_BACKGROUND_CYAN, RConfig::GetBackgroundColor, 70},
    {TESK_MENU_BACKGROUND_BLUE, RConfig::GetBackgroundColor, 1},
    {TESK_MENU_BACKGROUND_PURPLE, RConfig::GetBackgroundColor, 80},
    {TESK_MENU_BACKGROUND_GREY, RConfig::GetBackgroundColor, 90},
    {TESK_MENU_STYLE_NONE, RConfig::GetBackgroundStyle, 0}, {TESK_MENU_STYLE_SOLID, RConfig::GetBackgroundStyle, 1},
    {TESK_MENU_STYLE_MAZE1, RConfig::GetBackgroundStyle, 2}, {TESK_MENU_STYLE_MAZE2, RConfig::GetBackgroundStyle, 3},
    {TESK_MENU_STYLE_MAZE3, RConfig::GetBackgroundStyle, 5},
    {TESK_MENU_STYLE_BUBBLES, RConfig::GetBackgroundStyle, 4},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(tesk_menu_run(r.id, host), 1);
    EXPECT_EQ(r.get(), r.value);
  }
}

TEST_F(MenuActions, DefaultThemeSetsButtonBlueBackgroundRedStyleMaze2)
{
  RConfig::SetButtonTheme(90);
  RConfig::SetBackgroundColor(90);
  RConfig::SetBackgroundStyle(0);
  tesk_menu_run(TESK_MENU_DEFAULT_THEME, host);
  EXPECT_EQ(RConfig::GetButtonTheme(), 1);
  EXPECT_EQ(RConfig::GetBackgroundColor(), 2);
  EXPECT_EQ(RConfig::GetBackgroundStyle(), 3);
  // The bar shows Blue, Red and Maze2 checked, and no other of their groups.
  for (int id = TESK_MENU_BACKGROUND_RED; id <= TESK_MENU_STYLE_BUBBLES; id++) {
    bool expected = id == TESK_MENU_BUTTON_BLUE || id == TESK_MENU_BACKGROUND_RED || id == TESK_MENU_STYLE_MAZE2;
    EXPECT_EQ(tesk_menu_checked_in_config(id), expected ? 1 : 0) << id;
  }
}

TEST_F(MenuActions, AStoredColourNotInTheListChecksNoItem)
{
  RConfig::SetButtonTheme(33);
  for (int id = TESK_MENU_BUTTON_RED; id <= TESK_MENU_BUTTON_GREY; id++)
    EXPECT_EQ(tesk_menu_checked_in_config(id), 0) << id;
  RConfig::SetFontColors(2);
  EXPECT_EQ(tesk_menu_checked_in_config(TESK_MENU_PALETTE_ZMUD), 1);
  EXPECT_EQ(tesk_menu_checked_in_config(TESK_MENU_PALETTE_DEFAULT), 0);
  EXPECT_EQ(tesk_menu_checked_in_config(TESK_MENU_CONNECT), 0);
}

TEST_F(MenuActions, FontColorsStoreTheSettingAndSwitchThePalette)
{
  struct row
  {
    int id;
    int setting;
    const int* palette;
    const char* name;
  };
  const row rows[] = {
    {TESK_MENU_PALETTE_BRIGHT, 1, ansi_color_bright, "bright"},
    {TESK_MENU_PALETTE_ZMUD, 2, ansi_color_zmud, "ZMud-style"},
    {TESK_MENU_PALETTE_GMUD, 3, ansi_color_gmud, "GMud-style"},
    {TESK_MENU_PALETTE_DEFAULT, 0, ansi_color_default, "default"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    host.written.clear();
    listener.pending = 0;
    tesk_menu_run(r.id, host);
    EXPECT_EQ(RConfig::GetFontColors(), r.setting);
    EXPECT_EQ(ansi_palette, r.palette);
    EXPECT_EQ(host.written, std::string("<default>\n\nFuture text will now use ") + r.name + " ansi colors.\n\n");
    EXPECT_EQ(listener.pending, 1);
  }
}

struct state_row
{
  int connected;
  int state;
  std::vector<std::string> calls;
  const char* written;   // a part of what is written, or "" for nothing
};

void run_rows(recording_menu_host& host, int id, const std::vector<state_row>& rows)
{
  for (const state_row& r : rows) {
    SCOPED_TRACE("connected " + std::to_string(r.connected) + " state " + std::to_string(r.state));
    host.connected = r.connected;
    host.state = r.state;
    host.calls.clear();
    host.written.clear();
    EXPECT_EQ(tesk_menu_run(id, host), 1);
    EXPECT_EQ(host.calls, r.calls);
    if (r.written[0])
      EXPECT_NE(host.written.find(r.written), std::string::npos) << host.written;
    else
      EXPECT_EQ(host.written, "");
  }
}

TEST_F(MenuActions, FileMenuPerConnectionAndLoginState)
{
  run_rows(host, TESK_MENU_CONNECT, {
    {0, TESK_LOGIN_NONE, {"command connect"}, ""},
    {1, TESK_LOGIN_PLAYING, {}, "\nYou are already connected to the server.\n"},
  });
  run_rows(host, TESK_MENU_DISCONNECT, {
    {0, TESK_LOGIN_NONE, {}, "\nYou are not connected to the server.\n"},
    {1, TESK_LOGIN_NONE, {"command //disconnect"}, ""},
    {1, TESK_LOGIN_LOGGING_OFF, {"command //disconnect"}, ""},
    {1, TESK_LOGIN_CREATING, {"dialog 4"}, ""},
    {1, TESK_LOGIN_PLAYING, {"dialog 3"}, ""},
  });
  run_rows(host, TESK_MENU_SAVE_AND_QUIT, {
    {0, TESK_LOGIN_PLAYING, {"shutdown"}, ""},
    {1, TESK_LOGIN_NONE, {"shutdown"}, ""},
    {1, TESK_LOGIN_CREATING, {"dialog 5"}, ""},
    {1, TESK_LOGIN_PLAYING, {"dialog 2"}, ""},
  });
  run_rows(host, TESK_MENU_CLEAR_SCROLLBACK, {
    {1, TESK_LOGIN_PLAYING, {"clear scrollback", "clear channels"}, "\n\nScrollback cleared.\n\n"},
  });
  run_rows(host, TESK_MENU_SAVE_LOGFILE, {{0, 0, {"save dialog"}, ""}});
}

TEST_F(MenuActions, HelpMenuSendsOnlyWhilePlaying)
{
  run_rows(host, TESK_MENU_BASIC_COMMANDS, {
    {1, TESK_LOGIN_PLAYING, {"send help"}, ""},
    {1, TESK_LOGIN_NONE, {}, "\nSorry, but in-game help isn't available until after you have logged in."},
    {0, TESK_LOGIN_NONE, {}, "\nYou must be connected to the server to view the in-game help."},
  });
  run_rows(host, TESK_MENU_MORE_COMMANDS, {
    {1, TESK_LOGIN_PLAYING, {"send help me"}, ""},
    {0, TESK_LOGIN_PLAYING, {}, "(The on-line help is the same, you could try there instead.)"},
  });
  run_rows(host, TESK_MENU_KEYBOARD_SHORTCUTS, {{0, 0, {"command //help"}, ""}});
  run_rows(host, TESK_MENU_ABOUT, {{0, 0, {"command //version"}, ""}});
}

TEST_F(MenuActions, MapsAndViews)
{
  run_rows(host, TESK_MENU_MAP_BIG, {{0, 0, {"map size 15"}, ""}});
  run_rows(host, TESK_MENU_MAP_MEDIUM, {{0, 0, {"map size 11"}, ""}});
  run_rows(host, TESK_MENU_MAP_SMALL, {{0, 0, {"map size 7"}, ""}});
  run_rows(host, TESK_MENU_MAP_INCREASE, {{0, 0, {"view automap+"}, ""}});
  run_rows(host, TESK_MENU_MAP_DECREASE, {{0, 0, {"view automap-"}, ""}});
  run_rows(host, TESK_MENU_BIGGER_FONT, {{0, 0, {"view zoom-in"}, ""}});
  run_rows(host, TESK_MENU_SMALLER_FONT, {{0, 0, {"view zoom-out"}, ""}});
  run_rows(host, TESK_MENU_CHANGE_FONT, {{0, 0, {"font dialog"}, ""}});
  run_rows(host, TESK_MENU_CHANGE_BUTTON_FONT, {{0, 0, {"button font dialog"}, ""}});
  host.automap_on = 0;
  run_rows(host, TESK_MENU_AUTOMAP_DISPLAY, {{0, 0, {"automap on"}, ""}, {0, 0, {"automap off"}, ""}});
}

// Speech goes through the speech words, so the service is reached or the failure told;
// the mark follows the stored setting.
TEST_F(MenuActions, ReadingAidsOpenTheFindBarAndSwitchSpeech)
{
  run_rows(host, TESK_MENU_FIND, {{0, 0, {"find bar"}, ""}});
  RConfig::SetSpeechEnable(0);
  EXPECT_EQ(tesk_menu_checked_in_config(TESK_MENU_SPEECH), 0);
  run_rows(host, TESK_MENU_SPEECH, {{0, 0, {"speech on"}, ""}});
  RConfig::SetSpeechEnable(1);
  EXPECT_EQ(tesk_menu_checked_in_config(TESK_MENU_SPEECH), 1);
  run_rows(host, TESK_MENU_SPEECH, {{0, 0, {"speech off"}, ""}});
}

TEST_F(MenuActions, DockedMapSwitchesTheAutomapOnFirstAndFlipsDocking)
{
  RConfig::SetAutomapDocked(0);
  host.automap_on = 0;
  run_rows(host, TESK_MENU_AUTOMAP_DOCKED, {{0, 0, {"automap on", "dock state"}, ""}});
  EXPECT_EQ(RConfig::GetAutomapDocked(), 1);
  run_rows(host, TESK_MENU_AUTOMAP_DOCKED, {{0, 0, {"dock state"}, ""}});
  EXPECT_EQ(RConfig::GetAutomapDocked(), 0);
}

TEST_F(MenuActions, WebPagesOpenThroughTheBrowserLauncher)
{
  struct row
  {
    int id;
    const char* url;
    const char* message;
  };
  const row rows[] = {
    {TESK_MENU_WEB_SITE, "http://www.gloamreach.net/?rv", "\nOpening the main Gloamreach web page in your browser..."},
    {TESK_MENU_FORUMS, "http://www.gloamreach.net/forum", "\nOpening the Gloamreach Player Forums in your browser..."},
    {TESK_MENU_HELP_SEARCH, "http://game.example:8080/help", "\nOpening the help page search engine in your browser..."},
    {TESK_MENU_ONLINE_MAPS, "http://www.gloamreach.net/maps?rv", "\nOpening the Gloamreach Maps page in your web browser..."},
    {TESK_MENU_QUESTS, "http://www.gloamreach.net/quests?rv", "\nOpening the Gloamreach Quest Guides in your web browser..."},
    {TESK_MENU_SPELLS, "http://game.example:8080/spells",
     "\nOpening the Gloamreach Spells and Skills page in your web browser..."},
    {TESK_MENU_SHOPS, "http://game.example:8080/shops",
     "\nOpening the Gloamreach Stores and Shops page in your web browser..."},
    {TESK_MENU_GAME_RULES, "http://game.example:8080/rules", "\nOpening the Gloamreach Rules in your web browser..."},
    {TESK_MENU_ALL_COMMANDS, "http://game.example:8080/commands",
     "\nOpening the Gloamreach Command list in your web browser..."},
    {TESK_MENU_SOCIALS, "http://game.example:8080/socials", "\nOpening the Gloamreach Social list in your web browser..."},
    {TESK_MENU_FAQ, "http://game.example:8080/faq", "\nOpening the Gloamreach FAQ in your web browser..."},
    {TESK_MENU_RECENT_CHANGES, "http://game.example:8080/changes",
     "\nOpening the Gloamreach Changelog in your web browser..."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.url);
    host.browser_starts = 1;
    run_rows(host, r.id, {{0, 0, {std::string("browser ") + r.url}, r.message}});
    EXPECT_EQ(host.written, std::string("<default>\n") + r.message + "\n");
    host.browser_starts = 0;
    run_rows(host, r.id, {{0, 0, {std::string("browser ") + r.url}, ""}});
  }
}

TEST_F(MenuActions, UnknownIdsAreRefused)
{
  for (int id : {0, 5, 81, 87, 110, 112, -1, 100000})
    EXPECT_EQ(tesk_menu_run(id, host), 0) << id;
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
