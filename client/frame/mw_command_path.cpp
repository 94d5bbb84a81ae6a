#include "client/frame/mw_command_path.h"

#include "client/config/launcher_flags.h"
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "client/output/main_output_window.h"
#include "client/widgets/clipboard.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_wx/font.h"

tesk_mw_command_path::tesk_mw_command_path(tesk_mw& frame) : frame_(frame), commands_(*this)
{
}

void tesk_mw_command_path::handle_async_control_command(const char* line, int echo, int source)
{
  commands_.handle_async_control_command(line, echo, source);
}

void tesk_mw_command_path::handle_async_control_command(const char* text, int echo)
{
  commands_.handle_async_control_command(text, echo, TESK_COMMAND_FROM_PLAYER);
  // Speech of older text gives way to what the command brings.
  frame_.reading().player_typed();
}

void tesk_mw_command_path::speech_command(const char* words) { frame_.reading().speech_command(words); }
void tesk_mw_command_path::find_command(const char* text, int channel) { frame_.reading().find_command(text, channel); }

void tesk_mw_command_path::enable_local_echo()
{
  if (input_) {
    input_->line_edit().enable_echo();
    input_->repaint();
  }
}

void tesk_mw_command_path::disable_local_echo()
{
  if (input_) {
    input_->line_edit().disable_echo();
    input_->repaint();
  }
}

void tesk_mw_command_path::swap_history(int set)
{
  if (input_)
    input_->line_edit().swap_history(set);
}

void tesk_mw_command_path::handle_async_control_break() { commands_.handle_async_control_break(); }
void tesk_mw_command_path::handle_async_control_abort() { commands_.handle_async_control_abort(); }
void tesk_mw_command_path::handle_async_tty_start() { commands_.handle_async_tty_start(); }
void tesk_mw_command_path::handle_async_tty_stop() { commands_.handle_async_tty_stop(); }
int tesk_mw_command_path::login_state() { return frame_.login_state(); }

// Connection and shell ---------------------------------------------------------------

int tesk_mw_command_path::connection_is_up() { return frame_.connection_is_up(); }
int tesk_mw_command_path::connection_is_connecting() { return frame_.connection_is_connecting(); }
void tesk_mw_command_path::socket_send_command(const char* line) { frame_.socket_send_command(line); }
void tesk_mw_command_path::socket_connect(int port) { frame_.socket_connect(port); }
void tesk_mw_command_path::socket_disconnect(const char* message) { frame_.socket_disconnect(message); }
void tesk_mw_command_path::send_ping() { frame_.send_ping(); }
void tesk_mw_command_path::system_shutdown_handler() { frame_.system_shutdown_handler(); }
const char* tesk_mw_command_path::launcher_version() { return bootloader_version; }

const char* tesk_mw_command_path::config_directory()
{
  const char* path = tesk_client_get_config_directory_path();
  return path ? path : "";
}

// Input line ------------------------------------------------------------------------

int tesk_mw_command_path::local_echo_enabled()
{
  return input_ ? input_->line_edit().local_echo_enabled() : 1;
}

void tesk_mw_command_path::history_display()
{
  if (input_)
    input_->line_edit().history_display();
}

void tesk_mw_command_path::set_clipboard_text(const char* text)
{
  set_clipboard_data(wxString::FromAscii(text));
}

int tesk_mw_command_path::get_clipboard_text(std::string& text)
{
  wxString data;
  if (!get_clipboard_data(data))
    return 0;
  text = data.ToStdString();
  return 1;
}

// Main output display ------------------------------------------------------------------

void tesk_mw_command_path::display_set_default_colors() { frame_.display_set_default_colors(); }
void tesk_mw_command_path::display_write(const char* text) { frame_.display_write(text); }
void tesk_mw_command_path::display_clear_scrollback() { frame_.display_clear_scrollback(); }
void tesk_mw_command_path::display_reset_colors() { frame_.main_output->reset_colors(); }
void tesk_mw_command_path::set_color(int code1, int code2) { frame_.main_output->set_color(code1, code2); }
void tesk_mw_command_path::display_refresh() { frame_.main_output->refresh_text(); }
void tesk_mw_command_path::generate_debug_fill_data() { frame_.main_output->generate_debug_fill_data(); }


// Scrolling, sizes, fonts and panel switches: the frame's view actions. --------------

tesk_view_actions& tesk_mw_command_path::view() { return frame_.view(); }
void tesk_mw_command_path::clear_channel_windows() { frame_.panels().channel_window()->clear(); }
void tesk_mw_command_path::process_tagged_data(const char* name, const char* data, int length)
{
  frame_.process_tagged_data(name, data, length);
}

// Buttons ----------------------------------------------------------------------------

int tesk_mw_command_path::button_host_logged_in() { return frame_.login_state() == TESK_LOGIN_PLAYING; }

void tesk_mw_command_path::button_host_command(const char* line, int echo, int source)
{
  commands_.handle_async_control_command(line, echo, source);
}

void tesk_mw_command_path::button_host_follow_output() { frame_.main_output->enable_scrolling(); }
