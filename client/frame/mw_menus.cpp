#include "client/frame/mw_menus.h"

#include "client/config/menu_ids.h"
#include "client/config/rconfig.h"
#include "client/frame/log_file_save.h"
#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "client/menus/menu_table.h"
#include "client/net/server_address.h"
#include "client/output/main_output_window.h"
#include "client/protocol/login_state.h"
#include "client/server_config/settings_report.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_wx/font.h"
#include "tesk_wx/wx_utf8_print.h"

#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <sys/stat.h>

tesk_mw_menus::tesk_mw_menus(tesk_mw& frame) : frame_(frame)
{
  server_host_ = tesk_game_server_address().host;
}

void tesk_mw_menus::create()
{
  tesk_menu_checks& checks = frame_.menu_checks();
  for (int i = 0; i < tesk_menu_row_count; i++)
    if (tesk_menu_rows[i].kind == TESK_ROW_CHECK || tesk_menu_rows[i].kind == TESK_ROW_RADIO)
      checks.set(tesk_menu_rows[i].id, tesk_menu_checked_in_config(tesk_menu_rows[i].id));
  bar_ = tesk_build_menu_bar([&checks](int id) { return checks.checked(id); });
  frame_.SetMenuBar(bar_);
  frame_.Bind(wxEVT_MENU, &tesk_mw_menus::menu_handler, this, TESK_MENU_CONNECT, TESK_MENU_POPUP_RESET);
  frame_.Bind(wxEVT_MENU, &tesk_mw_menus::menu_handler, this, TESK_MENU_FIND, TESK_MENU_SPEECH);
  dialogs_.reset(new tesk_dialog_set(&frame_, *this));
}

void tesk_mw_menus::check_changed(int item, int checked)
{
  tesk_menu_bar_set_check(bar_, item, checked);
  if (item == TESK_MENU_AUTOMAP_DISPLAY)
    tesk_menu_bar_enable_map_items(bar_, checked);
}

void tesk_mw_menus::menu_handler(wxCommandEvent& event)
{
  int id = event.GetId();
  if ((id >= TESK_MENU_POPUP_FIRST && id <= TESK_MENU_POPUP_LAST) || id == TESK_MENU_POPUP_RESET) {
    if (popup_handler_)
      popup_handler_(id);
    return;
  }
  if (!tesk_menu_run(id, *this))
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_mw_menus::menu_handler(), no action for item %d.\n", id);
  // The toolkit flipped the mark already; it shows the setting as it now is, also
  // for setters that check no item themselves or that refused the value.
  const tesk_menu_row* row = tesk_menu_row_for(id);
  if (row && (row->kind == TESK_ROW_CHECK || row->kind == TESK_ROW_RADIO))
    frame_.menu_checks().set(id, tesk_menu_checked_in_config(id));
}

// Leaving -----------------------------------------------------------------------------

void tesk_mw_menus::verify_program_exit()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw::verify_program_exit()\n");
  tesk_leave_decision d = tesk_decide_close(connection_is_up(), login_state());
  if (d.step != TESK_LEAVE_ASK) {
    system_shutdown_handler();
    return;
  }
  if (d.send_quit_check)
    handle_async_control_command("quit -check", 0);
  else
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::verify_program_exit() - raising dialog for newbie create mode\n");
  raise_dialog(d.dialog);
}

void tesk_mw_menus::raise_dialog(int dialog)
{
  dialogs_->raise_dialog(dialog);
}

// Server configuration ------------------------------------------------------------------

void tesk_mw_menus::config_cmd_process(const char* command)
{
  tesk_config_cmd_process(command, *this);
}

void tesk_mw_menus::send_config_update_to_server()
{
  frame_.set_config_update_pending(0);
  Buffer line;
  tesk_settings_report_line(tesk_settings_report_from_config(), line);
  handle_async_control_command(line.text(), 0);
}

int tesk_mw_menus::rebuild_popups_menu(const std::vector<tesk_popup_menu_item>& items)
{
  return tesk_rebuild_popups_menu(bar_, items);
}

void tesk_mw_menus::flash_main_display()
{
  frame_.main_output->start_newbie_demo_mode_flashing();
}

void tesk_mw_menus::flash_input_window()
{
  frame_.input_window()->start_newbie_demo_mode_flashing();
}

// The automap, the buttons and the status display flash once they are built;
// their stand-ins only note the request.
void tesk_mw_menus::flash_automap()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw_menus::flash_automap() - the automap cannot flash yet.\n");
}

void tesk_mw_menus::flash_hint_buttons()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw_menus::flash_hint_buttons() - the hint buttons cannot flash yet.\n");
}

void tesk_mw_menus::flash_status_display()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw_menus::flash_status_display() - the status display cannot flash yet.\n");
}

void tesk_mw_menus::flash_popup_buttons()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw_menus::flash_popup_buttons() - the popup buttons cannot flash yet.\n");
}

// The frame's side of the menu host ---------------------------------------------------------

int tesk_mw_menus::connection_is_up() { return frame_.connection_is_up(); }
int tesk_mw_menus::login_state() { return frame_.login_state(); }
void tesk_mw_menus::system_shutdown_handler() { frame_.system_shutdown_handler(); }
void tesk_mw_menus::display_set_default_colors() { frame_.display_set_default_colors(); }
void tesk_mw_menus::display_write(const char* text) { frame_.display_write(text); }
void tesk_mw_menus::display_refresh() { frame_.main_output->refresh_text(); }
void tesk_mw_menus::socket_send_command(const char* line) { frame_.socket_send_command(line); }
void tesk_mw_menus::set_color(int code1, int code2) { frame_.main_output->set_color(code1, code2); }
void tesk_mw_menus::display_clear_scrollback() { frame_.display_clear_scrollback(); }
void tesk_mw_menus::clear_channel_windows() { frame_.panels().channel_window()->clear(); }
tesk_view_actions& tesk_mw_menus::view() { return frame_.view(); }
int tesk_mw_menus::automap_enabled() { return RConfig::GetAutomapEnable(); }
void tesk_mw_menus::set_automap_display_enable(int on) { frame_.view().set_automap_display_enable(on); }
int tesk_mw_menus::http_fork(const char* url) { return frame_.http_fork(url); }
const char* tesk_mw_menus::game_server_host() { return server_host_.c_str(); }

void tesk_mw_menus::handle_async_control_command(const char* line, int echo)
{
  frame_.handle_async_control_command(line, echo, TESK_COMMAND_FROM_PLAYER);
}

void tesk_mw_menus::relayout_and_repaint()
{
  frame_.resize();
  frame_.Refresh(false);
}

void tesk_mw_menus::apply_automap_dock_state()
{
  frame_.menu_checks().set(TESK_MENU_AUTOMAP_DOCKED, RConfig::GetAutomapDocked());
  frame_.view().enable_automap();
  relayout_and_repaint();
}

void tesk_mw_menus::set_automap_cell_size(int size)
{
  frame_.panels().automap_window()->set_size(size);
  relayout_and_repaint();
}

// Window-side dialogs -----------------------------------------------------------------------

void tesk_mw_menus::save_logfile()
{
  wxFileDialog dialog(&frame_, "Save Logfile", "", "", "Save as HTML|*.html|Save as Plain Text|*.txt",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK)
    return;
  int format = dialog.GetFilterIndex() == 1 ? TESK_LOG_FORMAT_TEXT : TESK_LOG_FORMAT_HTML;
  std::string chosen(dialog.GetPath().fn_str());
  std::string path = tesk_log_file_path(chosen, format);
  struct stat st;
  // The dialog asked about the name as typed; a name with the extension added is asked about here.
  if (path != chosen && stat(path.c_str(), &st) == 0 &&
      wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", wxString(path.c_str(), wxConvFile)),
                   "Save Logfile", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, &frame_) != wxYES)
    return;
  save_log_to(path, format);
}

int tesk_mw_menus::save_log_to(const std::string& path, int format)
{
  // The player reads the name in its ASCII form; the file keeps the name as chosen.
  Buffer shown;
  wx_utf8_buffer_print(wxString(path.c_str(), wxConvFile), shown);
  FILE* file = fopen(path.c_str(), "wb");
  int written = 0;
  if (file) {
    written = format == TESK_LOG_FORMAT_TEXT ? frame_.main_output->render_text_to_file(file)
                                             : frame_.main_output->render_html_to_file(file);
    if (fclose(file) != 0)
      written = 0;
  }
  display_set_default_colors();
  if (!file) {
    display_write("\n\nError - unable to open file '");
    display_write(shown.text());
    display_write("'.\nLogfile was not saved!\n\n");
  } else if (!written) {
    display_write("\n\nError - unable to write file '");
    display_write(shown.text());
    display_write("'.\nLogfile was not saved completely!\n\n");
  } else {
    display_write(format == TESK_LOG_FORMAT_TEXT ? "\n\nPlain text log saved to file '" : "\n\nHTML log saved to file '");
    display_write(shown.text());
    display_write("'.\n\n");
  }
  display_refresh();
  if (!written)
    tesk_log(TESK_LOG_ERROR, "Error in tesk_mw_menus::save_log_to(), could not write '%s'.\n",
             tesk_escaped(shown.text()).text());
  return written;
}

void tesk_mw_menus::change_font()
{
  if (!global_font)
    return;
  wxFontData data;
  data.SetInitialFont(*global_font);
  wxFontDialog dialog(&frame_, data);
  if (dialog.ShowModal() != wxID_OK)
    return;
  wxFont chosen = dialog.GetFontData().GetChosenFont();
  global_font_size = chosen.GetPointSize();
  global_font->bulk_change_font(chosen);
  frame_.global_font_resync();
}

void tesk_mw_menus::speech_command(const char* words)
{
  frame_.reading().speech_command(words);
}

void tesk_mw_menus::open_find_bar()
{
  frame_.reading().find_command("", 0);
}

void tesk_mw_menus::change_button_font()
{
  if (!global_button_small_font || !global_button_large_font)
    return;
  wxFontData data;
  data.SetInitialFont(*global_button_small_font);
  wxFontDialog dialog(&frame_, data);
  if (dialog.ShowModal() != wxID_OK)
    return;
  wxFont chosen = dialog.GetFontData().GetChosenFont();
  global_button_small_font->bulk_change_font(chosen);
  chosen.SetPointSize(chosen.GetPointSize() + 2);
  global_button_large_font->bulk_change_font(chosen);
  frame_.button_font_resync();
}
