#include "client/menus/menu_table.h"

#include "client/config/menu_ids.h"

#define MENU(label) {TESK_ROW_MENU, 0, label}
#define SUBMENU(label) {TESK_ROW_SUBMENU, 0, label}
#define END_SUBMENU {TESK_ROW_SUBMENU_END, 0, nullptr}
#define SEPARATOR {TESK_ROW_SEPARATOR, 0, nullptr}
#define NORMAL(id, label) {TESK_ROW_NORMAL, id, label}
#define CHECK(id, label) {TESK_ROW_CHECK, id, label}
#define RADIO(id, label) {TESK_ROW_RADIO, id, label}

const tesk_menu_row tesk_menu_rows[] = {
  MENU("&File"),
  NORMAL(TESK_MENU_CONNECT, "&Connect"),
  NORMAL(TESK_MENU_DISCONNECT, "&Disconnect"),
  SEPARATOR,
  NORMAL(TESK_MENU_SAVE_LOGFILE, "&Save Logfile"),
  SEPARATOR,
  NORMAL(TESK_MENU_CLEAR_SCROLLBACK, "C&lear Scrollback"),
  NORMAL(TESK_MENU_FIND, "&Find...\tCtrl+F"),
  SEPARATOR,
  NORMAL(TESK_MENU_SAVE_AND_QUIT, "Save and &Quit"),

  MENU("&Preferences"),
  SUBMENU("Layout"),
  RADIO(TESK_MENU_LAYOUT_EMBEDDED, "Embedded"),
  RADIO(TESK_MENU_LAYOUT_LEFT_TOP, "Left Top"),
  RADIO(TESK_MENU_LAYOUT_LEFT_BOTTOM, "Left Bottom"),
  END_SUBMENU,
  SEPARATOR,
  SUBMENU("Group Display"),
  RADIO(TESK_MENU_GROUP_OFF, "Off"),
  RADIO(TESK_MENU_GROUP_VERTICAL, "Vertical"),
  RADIO(TESK_MENU_GROUP_HORIZONTAL, "Horizontal"),
  CHECK(TESK_MENU_GROUP_BAR_INVERT, "Bar Invert"),
  END_SUBMENU,
  CHECK(TESK_MENU_STATUS_BAR, "&Status Bar"),
  CHECK(TESK_MENU_SKY_BAR, "S&ky Bar"),
  CHECK(TESK_MENU_HP_BAR, "HP Bar"),
  CHECK(TESK_MENU_ENEMY_HP_BAR, "Enemy HP Bar"),
  CHECK(TESK_MENU_EXP_BAR, "E&xp Bar"),
  CHECK(TESK_MENU_COLOR_FLASH, "Show &Color Flash Events"),
  SEPARATOR,
  CHECK(TESK_MENU_CHANNEL_WINDOW, "Tabbed &Channel Window"),
  CHECK(TESK_MENU_CHANNEL_DUPE, "D&uplicate Channel Sends in Main Window"),
  SEPARATOR,
  CHECK(TESK_MENU_POPUP_BUTTONS, "&Popup Buttons"),
  CHECK(TESK_MENU_FKEY_BUTTONS, "&Function Key Buttons"),
  CHECK(TESK_MENU_DIRECTION_BUTTONS, "&Direction Buttons"),
  CHECK(TESK_MENU_HINT_BUTTONS, "&Hint Buttons"),
  SEPARATOR,
  CHECK(TESK_MENU_COMMAND_PUSHTHROUGH, "Select &Last Command"),
  CHECK(TESK_MENU_LOCAL_ECHO, "&Enable Local Echo"),
  CHECK(TESK_MENU_COMMAND_SEPARATOR, "Command Separator"),
  CHECK(TESK_MENU_KEYPAD_WALKING, "Move Using &Number Pad"),
  SEPARATOR,
  CHECK(TESK_MENU_MAIN_SCROLLBAR, "Main Scrollbar"),
  CHECK(TESK_MENU_LOCKING_SCROLLBACK, "Locking Scrollback"),
  CHECK(TESK_MENU_URL_LINKING, "Enable URL Linking"),
  SEPARATOR,
  CHECK(TESK_MENU_SOUND, "Enable Sounds"),
  CHECK(TESK_MENU_SPEECH, "Speak &New Text"),
  SEPARATOR,
  NORMAL(TESK_MENU_DEFAULT_PREFERENCES, "Use Default Preferences"),

  MENU("&Themes"),
  SUBMENU("Button Colors"),
  RADIO(TESK_MENU_BUTTON_RED, "Red"),
  RADIO(TESK_MENU_BUTTON_BROWN, "Brown"),
  RADIO(TESK_MENU_BUTTON_YELLOW, "Yellow"),
  RADIO(TESK_MENU_BUTTON_YGREEN, "YGreen"),
  RADIO(TESK_MENU_BUTTON_GREEN, "Green"),
  RADIO(TESK_MENU_BUTTON_CYAN, "Cyan"),
  RADIO(TESK_MENU_BUTTON_BLUE, "Blue"),
  RADIO(TESK_MENU_BUTTON_PURPLE, "Purple"),
  RADIO(TESK_MENU_BUTTON_GREY, "Grey"),
  END_SUBMENU,
  SUBMENU("Background Colors"),
  RADIO(TESK_MENU_BACKGROUND_RED, "Red"),
  RADIO(TESK_MENU_BACKGROUND_BROWN, "Brown"),
  RADIO(TESK_MENU_BACKGROUND_YELLOW, "Yellow"),
  RADIO(TESK_MENU_BACKGROUND_YGREEN, "YGreen"),
  RADIO(TESK_MENU_BACKGROUND_GREEN, "Green"),
  RADIO(TESK_MENU_BACKGROUND_CYAN, "Cyan"),
  RADIO(TESK_MENU_BACKGROUND_BLUE, "Blue"),
  RADIO(TESK_MENU_BACKGROUND_PURPLE, "Purple"),
  RADIO(TESK_MENU_BACKGROUND_GREY, "Grey"),
  END_SUBMENU,
  SUBMENU("Background Styles"),
  RADIO(TESK_MENU_STYLE_NONE, "None"),
  RADIO(TESK_MENU_STYLE_SOLID, "Solid"),
  RADIO(TESK_MENU_STYLE_MAZE1, "Maze1"),
  RADIO(TESK_MENU_STYLE_MAZE2, "Maze2"),
  RADIO(TESK_MENU_STYLE_MAZE3, "Maze3"),
  RADIO(TESK_MENU_STYLE_BUBBLES, "Bubbles"),
  END_SUBMENU,
  NORMAL(TESK_MENU_DEFAULT_THEME, "Default Color/Background"),
  SEPARATOR,
  SUBMENU("Font Colors"),
  RADIO(TESK_MENU_PALETTE_DEFAULT, "Default"),
  RADIO(TESK_MENU_PALETTE_ZMUD, "ZMud Font Colors"),
  RADIO(TESK_MENU_PALETTE_GMUD, "GMud Font Colors"),
  RADIO(TESK_MENU_PALETTE_BRIGHT, "Bright Font Colors"),
  END_SUBMENU,
  NORMAL(TESK_MENU_BIGGER_FONT, "Bigger Font"),
  NORMAL(TESK_MENU_SMALLER_FONT, "Smaller Font"),
  CHECK(TESK_MENU_COMPACT_FONT, "Compact Font"),
  SEPARATOR,
  NORMAL(TESK_MENU_CHANGE_FONT, "Change &Font"),
  NORMAL(TESK_MENU_CHANGE_BUTTON_FONT, "Change &Button Font"),

  MENU("&Popups"),
  {TESK_ROW_DISABLED, TESK_MENU_POPUPS_NOT_CONNECTED, "Not Connected"},

  MENU("&Maps"),
  NORMAL(TESK_MENU_ONLINE_MAPS, "&Online Maps"),
  SEPARATOR,
  CHECK(TESK_MENU_AUTOMAP_DISPLAY, "&Automap"),
  CHECK(TESK_MENU_AUTOMAP_DOCKED, "Docked Map"),
  SEPARATOR,
  NORMAL(TESK_MENU_MAP_BIG, "Big Map"),
  NORMAL(TESK_MENU_MAP_MEDIUM, "Medium Map"),
  NORMAL(TESK_MENU_MAP_SMALL, "Small Map"),
  SEPARATOR,
  NORMAL(TESK_MENU_MAP_INCREASE, "Increase Map Size"),
  NORMAL(TESK_MENU_MAP_DECREASE, "Decrease Map Size"),

  MENU("Online &Info"),
  NORMAL(TESK_MENU_WEB_SITE, "Gloamreach &Web Site"),
  NORMAL(TESK_MENU_FORUMS, "Player &Forums"),
  NORMAL(TESK_MENU_HELP_SEARCH, "&Help Search"),
  SEPARATOR,
  NORMAL(TESK_MENU_ONLINE_MAPS, "&Maps"),
  NORMAL(TESK_MENU_QUESTS, "&Quests"),
  NORMAL(TESK_MENU_SPELLS, "S&pells and Skills"),
  NORMAL(TESK_MENU_SHOPS, "&Shops and Stores"),
  SEPARATOR,
  NORMAL(TESK_MENU_GAME_RULES, "Game &Rules"),
  NORMAL(TESK_MENU_ALL_COMMANDS, "All &Commands"),
  NORMAL(TESK_MENU_SOCIALS, "S&ocials"),
  NORMAL(TESK_MENU_FAQ, "F.A.&Q."),
  SEPARATOR,
  NORMAL(TESK_MENU_RECENT_CHANGES, "Recent &Changes"),

  MENU("&Help"),
  NORMAL(TESK_MENU_KEYBOARD_SHORTCUTS, "&Keyboard Shortcuts"),
  NORMAL(TESK_MENU_BASIC_COMMANDS, "&Basic Commands"),
  NORMAL(TESK_MENU_MORE_COMMANDS, "&More Commands"),
  SEPARATOR,
  NORMAL(TESK_MENU_ABOUT, "&About"),
};

#undef MENU
#undef SUBMENU
#undef END_SUBMENU
#undef SEPARATOR
#undef NORMAL
#undef CHECK
#undef RADIO

const int tesk_menu_row_count = (int)(sizeof tesk_menu_rows / sizeof tesk_menu_rows[0]);

const tesk_menu_row* tesk_menu_row_for(int id)
{
  for (int i = 0; i < tesk_menu_row_count; i++)
    if (tesk_menu_rows[i].id == id && id != 0)
      return &tesk_menu_rows[i];
  return nullptr;
}
