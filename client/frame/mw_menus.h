#pragma once
// The main frame's menus, dialogs and server configuration commands: builds the
// menu bar from the table and keeps its check marks with the settings, runs the
// items through tesk_menu_run, owns the five confirmation dialogs, answers the
// close request, runs the "config" tag and sends the "rvlstatus" report. The
// frame owns one and forwards to it.

#include "client/dialogs/dialogs.h"
#include "client/menus/menu_actions.h"
#include "client/menus/menu_bar.h"
#include "client/server_config/config_command.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class tesk_mw;
class wxCommandEvent;
class wxMenuBar;

class tesk_mw_menus : public tesk_menu_host, public tesk_server_config_host
{
public:
  explicit tesk_mw_menus(tesk_mw& frame);
  tesk_mw_menus(const tesk_mw_menus&) = delete;
  tesk_mw_menus& operator=(const tesk_mw_menus&) = delete;

  // Builds the bar from the frame's check marks, puts it on the frame, makes the dialogs.
  void create();
  wxMenuBar* menu_bar() const { return bar_; }
  tesk_dialog_set& dialogs() { return *dialogs_; }

  // A check mark changed in the store's keeping: the bar follows.
  void check_changed(int item, int checked);
  // The close box or a quit request: asks, logs off or shuts down per the state.
  void verify_program_exit();
  // The "config" tag.
  void config_cmd_process(const char* command);
  // Clears config_update_pending and sends the "rvlstatus" line through the command path.
  void send_config_update_to_server();
  // Writes the main output's scrollback to path in a tesk_log_format and tells the
  // player in the output; 1 when the whole file was written.
  int save_log_to(const std::string& path, int format);

  // The popup manager's hook: replaces the Popups menu's items (see tesk_rebuild_popups_menu)
  // and names the function its items (ids 94..109 and 111) run.
  int rebuild_popups_menu(const std::vector<tesk_popup_menu_item>& items);
  void set_popup_menu_handler(std::function<void(int id)> handler) { popup_handler_ = std::move(handler); }

  // tesk_dialog_host / tesk_menu_host
  int connection_is_up() override;
  void handle_async_control_command(const char* line, int echo) override;
  void system_shutdown_handler() override;
  void display_set_default_colors() override;
  void display_write(const char* text) override;
  void display_refresh() override;
  int login_state() override;
  void socket_send_command(const char* line) override;
  void raise_dialog(int dialog) override;
  void set_color(int code1, int code2) override;
  void display_clear_scrollback() override;
  void clear_channel_windows() override;
  tesk_view_actions& view() override;
  int automap_enabled() override;
  void set_automap_display_enable(int on) override;
  void apply_automap_dock_state() override;
  void set_automap_cell_size(int size) override;
  int http_fork(const char* url) override;
  const char* game_server_host() override;
  void save_logfile() override;
  void change_font() override;
  void change_button_font() override;
  void speech_command(const char* words) override;
  void open_find_bar() override;

  // tesk_server_config_host (automap_enabled and set_automap_display_enable above)
  void flash_automap() override;
  void flash_hint_buttons() override;
  void flash_status_display() override;
  void flash_popup_buttons() override;
  void flash_main_display() override;
  void flash_input_window() override;

private:
  void menu_handler(wxCommandEvent& event);
  void relayout_and_repaint();

  tesk_mw& frame_;
  wxMenuBar* bar_ = nullptr;                       // owned by the frame once set
  std::unique_ptr<tesk_dialog_set> dialogs_;
  std::function<void(int)> popup_handler_;
  std::string server_host_;
};
