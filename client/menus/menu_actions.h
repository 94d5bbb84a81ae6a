#pragma once
// What each menu item does. Preference items are thin triggers on the settings
// store's setters (which set the check marks, apply the change and report it);
// the others act through tesk_menu_host: the command path, the views, the
// browser, and the window-side dialogs.

#include "client/dialogs/dialog_decisions.h"
#include "client/widgets/view_actions.h"

// What the menus need of the main frame.
class tesk_menu_host : public tesk_dialog_host
{
public:
  virtual int login_state() = 0;                             // a tesk_login_state
  // Queues a line for the server directly: no echo, no client command.
  virtual void socket_send_command(const char* line) = 0;
  virtual void raise_dialog(int dialog) = 0;                 // a tesk_dialog_kind
  virtual void set_color(int code1, int code2) = 0;          // main output colour codes
  virtual void display_clear_scrollback() = 0;
  virtual void clear_channel_windows() = 0;
  virtual tesk_view_actions& view() = 0;
  // The automap: its switch, its docking (applied after the setting flipped) and its cell size.
  virtual int automap_enabled() = 0;
  virtual void set_automap_display_enable(int on) = 0;
  virtual void apply_automap_dock_state() = 0;
  virtual void set_automap_cell_size(int size) = 0;
  // Starts the browser on url through the safe launcher; 1 when it started.
  virtual int http_fork(const char* url) = 0;
  // The game server's host (the help pages are there on port 8080).
  virtual const char* game_server_host() = 0;
  // Window-side: the save dialog and the two font dialogs.
  virtual void save_logfile() = 0;
  virtual void change_font() = 0;
  virtual void change_button_font() = 0;
  // The reading aids: the words after "//speech", and the main output's find bar.
  virtual void speech_command(const char* words) = 0;
  virtual void open_find_bar() = 0;
};

// Automap cell sizes of the three map items.
constexpr int tesk_map_size_big = 15;
constexpr int tesk_map_size_medium = 11;
constexpr int tesk_map_size_small = 7;
constexpr int tesk_help_server_port = 8080;
constexpr int tesk_menu_url_capacity = 1024;

// The web page of a menu item: the url and the message written once the browser
// started. 0 for an item that opens no page.
int tesk_menu_web_page(int id, const char* game_host, char* url, int url_size, const char** message);

// The palette setting (0 default, 1 bright, 2 ZMud, 3 GMud) of a font-colour item, or -1.
int tesk_menu_font_colors(int id);

// Runs the item; 1 when the id is a menu item this table knows.
int tesk_menu_run(int id, tesk_menu_host& host);

// 1 when the check or radio item id shows the current settings' value checked
// (how the bar is set at construction); 0 for other items.
int tesk_menu_checked_in_config(int id);

// 1 for the map items that only work while the automap is on (enable_menu_items).
int tesk_menu_needs_automap(int id);
