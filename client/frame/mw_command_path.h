#pragma once
// The main frame's command path: connects the input window's line editor and the
// client command table to the frame's connection, output and panels. The frame
// owns one and forwards its command functions here, so the wiring to each panel
// lives in this one file.

#include "client/input/client_commands.h"
#include "client/input/line_edit.h"
#include "client/panels/buttons/button_host.h"

class tesk_mw;
class tesk_input_window;

class tesk_mw_command_path : public tesk_line_edit_host, public tesk_command_host, public tesk_button_host
{
public:
  explicit tesk_mw_command_path(tesk_mw& frame);

  // The input window, once the frame has made it (null before).
  void set_input_window(tesk_input_window* input) { input_ = input; }
  tesk_input_window* input_window() const { return input_; }
  tesk_client_commands& commands() { return commands_; }

  void handle_async_control_command(const char* line, int echo, int source);
  void enable_local_echo();
  void disable_local_echo();
  void swap_history(int set);

  // tesk_line_edit_host
  void handle_async_control_command(const char* text, int echo) override;
  void handle_async_control_break() override;
  void handle_async_control_abort() override;
  void handle_async_tty_start() override;
  void handle_async_tty_stop() override;
  void display_set_default_colors() override;
  void display_write(const char* text) override;
  int login_state() override;
  tesk_view_actions& view() override;
  void set_clipboard_text(const char* text) override;
  int get_clipboard_text(std::string& text) override;

  // tesk_command_host
  int connection_is_up() override;
  int connection_is_connecting() override;
  void socket_send_command(const char* line) override;
  void socket_connect(int port) override;
  void socket_disconnect(const char* message) override;
  void send_ping() override;
  void system_shutdown_handler() override;
  int local_echo_enabled() override;
  void history_display() override;
  void display_reset_colors() override;
  void set_color(int code1, int code2) override;
  void display_refresh() override;
  void display_clear_scrollback() override;
  void generate_debug_fill_data() override;
  void clear_channel_windows() override;
  void process_tagged_data(const char* name, const char* data, int length) override;
  const char* launcher_version() override;
  const char* config_directory() override;
  void speech_command(const char* words) override;
  void find_command(const char* text, int channel) override;

  // tesk_button_host: clicked buttons send through the same path as typed lines.
  int button_host_logged_in() override;
  void button_host_command(const char* line, int echo, int source) override;
  void button_host_follow_output() override;

private:
  tesk_mw& frame_;
  tesk_input_window* input_ = nullptr;
  tesk_client_commands commands_;
};
