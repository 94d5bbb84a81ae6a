#include "client/frame/tesk_mw.h"

#include "client/audio/audio_object.h"
#include "client/audio/output/audio_output.h"
#include "client/audio/sound_objects.h"
#include "client/audio/soundpack.h"
#include "client/config/rconfig.h"
#include "client/frame/focus_transfer.h"
#include "client/frame/trigger_forcing.h"
#include "client/input/input_window.h"
#include "client/net/server_address.h"
#include "client/output/ansi_palette.h"
#include "client/output/main_output_window.h"
#include "client/panels/buttons/image_button.h"
#include "client/protocol/login_state.h"
#include "client/protocol/sgr_codes.h"
#include "client/widgets/app_icon.h"
#include "client/widgets/embedded_window.h"
#include "client/widgets/frame_hooks.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/browser.h"
#include "tesk_core/tesk_time.h"
#include "tesk_wx/font.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

tesk_mw* main_window = nullptr;

namespace {

constexpr const char* frame_title = "Gloamreach";
constexpr const char* pinned_certificates_file = "server_certificates.txt";
constexpr int default_input_height = 48;     // before a character's settings are current

// Addresses clicked in any text control start the browser on the next tick.
void queue_url_for_browser(const char* url)
{
  if (main_window)
    main_window->open_url(url);
}

// Every image button's press clicks (the mixer frees the sound; nothing while audio is off).
void play_button_click()
{
  new tesk_audio_noise_tick();
}

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_mw, wxFrame)
  EVT_TIMER(tesk_mw::tick_timer_id, tesk_mw::OnTimer)
  EVT_IDLE(tesk_mw::OnIdle)
  EVT_TIMER(tesk_mw::ping_timer_id, tesk_mw::PingTimer)
  EVT_TIMER(tesk_mw::save_timer_id, tesk_mw::SaveTimer)
  EVT_SET_FOCUS(tesk_mw::OnFocusGot)
  EVT_CLOSE(tesk_mw::OnClose)
  EVT_SIZE(tesk_mw::OnResize)
  EVT_PAINT(tesk_mw::repaint_handler)
  EVT_ERASE_BACKGROUND(tesk_mw::discard_erase_event_handler)
  EVT_MOUSE_EVENTS(tesk_mw::mouse_event_handler)
wxEND_EVENT_TABLE()

tesk_mw::tesk_mw(const wxString& title, const wxPoint& position, const wxSize& size)
  : wxFrame(nullptr, wxID_ANY, title, position, size),
    connection_(*this),
    decoder_(*this),
    tick_timer_(this, tick_timer_id),
    save_timer_(this, save_timer_id),
    ping_timer_(this, ping_timer_id),
    command_path_(*this),
    appearance_(*this),
    view_(*this, appearance_),
    config_listener_(*this),
    fd_wake_(socket_ready, this)
{
  main_window = this;
  SetName("tesk frame " + title);
  SetBackgroundColour(*wxBLACK);
  SetIcons(tesk_app_icon_bundle());
  // The backdrop covers the whole client area on each paint: without this the toolkit
  // makes an erase context, with a style look-up, for every paint of every panel.
  SetBackgroundStyle(wxBG_STYLE_PAINT);

  input_window_ = new tesk_input_window(this, wxID_ANY, "main input window", command_path_);
  command_path_.set_input_window(input_window_);
  main_output = new tesk_main_window(this, wxID_ANY, "");
  main_output->set_initial_font(global_font);
  main_output->text_control->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    output_painted_us_ = tesk_monotonic_useconds();
    event.Skip();
  });
  main_sink_.set_display(main_output);
  panels_.reset(new tesk_mw_panels(this, *this));
  panels_->button_bars().set_host(&command_path_);
  panels_->attach_main_output(main_output);
  menus_.reset(new tesk_mw_menus(*this));
  menus_->create();
  menus_->set_popup_menu_handler([this](int id) { panels_->popup_manager().menu_choice(id); });
  menu_checks_.set_observer([this](int item, int checked) {
    menus_->check_changed(item, checked);
    if (item == TESK_MENU_URL_LINKING)
      apply_text_settings();
  });
  ansi_palette = ansi_palette_for_setting(RConfig::GetFontColors());
  apply_text_settings();
  tesk_focus_handoff = transfer_focus_main;
  tesk_url_opener = queue_url_for_browser;
  tesk_button_click_sound = play_button_click;
  RConfig::set_listener(&config_listener_);

  Buffer pin_file;   // stays empty without a folder: no pins are kept
  tesk_client_config_file_path(pinned_certificates_file, pin_file);
  tesk_host_port server = tesk_game_server_address();
  connection_.configure(server.host, server.port, pin_file.text());
  connection_.set_client_id(global_uuid);

  input_window_->SetFocus();
  view_.enable_automap();
  view_.reset_scrollbars();
  mw_constructor_finished_ = 1;
  resize();
  tick_timer_.Start(tick_ms);
  ping_timer_.Start(ping_interval_ms);
  save_timer_.Start(save_interval_ms);
  start_audio_at_startup();
  reading_.attach();
  Bind(wxEVT_CHAR_HOOK, &tesk_mw::char_hook, this);
}

void tesk_mw::char_hook(wxKeyEvent& event)
{
  if (!reading_.handle_key(event.GetKeyCode(), event.GetModifiers()))
    event.Skip();
}

void tesk_mw::start_audio_at_startup()
{
  // Without a device the saved setting stays as the player chose it: sound is
  // only off for this run (the listener has told the player).
  if (RConfig::GetSystemAudio() && !config_listener_.start_audio())
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_mw::delayed_initialization() - unable to open audio path.  "
                             "Sound is off for this run; the setting is kept.\n");
}

tesk_mw::~tesk_mw()
{
  if (RConfig::listener() == &config_listener_)
    RConfig::set_listener(nullptr);
  menu_checks_.set_observer(nullptr);
  if (tesk_focus_handoff == transfer_focus_main)
    tesk_focus_handoff = nullptr;
  if (tesk_url_opener == queue_url_for_browser)
    tesk_url_opener = nullptr;
  if (tesk_button_click_sound == play_button_click)
    tesk_button_click_sound = nullptr;
  tick_timer_.Stop();
  ping_timer_.Stop();
  save_timer_.Stop();
  if (tesk_audio_object::global_audio_enabled)
    stop_audio();
  connection_.close();
  if (main_window == this)
    main_window = nullptr;
}

void tesk_mw::OnTimer(wxTimerEvent&)
{
  if (!mw_constructor_finished_) {
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::OnTimer() - constructor not finished?\n");
    return;
  }
  ticks_run_++;
  if (force_transfer_focus_) {
    input_window_->SetFocus();
    Raise();
    force_transfer_focus_ = 0;
  }
  socket_handler();
  reading_.tick();
  panels_->tick();
  tesk_embedded_window::animation_update(tick_ms);
  if (login_state_ == TESK_LOGIN_PLAYING && config_update_pending_)
    menus_->send_config_update_to_server();
  if (pending_message_flag_)
    show_pending_message();
  if (delayed_url_available_) {
    delayed_url_available_ = 0;
    http_fork(delayed_url_buffer_);
  }
  if (tesk_trigger_force_due(main_output->trigger_pending(), &trigger_ticks_))
    main_output->force_trigger_line();
  count_down_shutdown();
  if (!tick_needed())
    tick_timer_.Stop();
}

void tesk_mw::OnIdle(wxIdleEvent& event)
{
  event.Skip();
  if (!mw_constructor_finished_)
    return;
  follow_socket_descriptor();
  if (tick_needed())
    wake_tick();
}

void tesk_mw::socket_ready(void* frame)
{
  tesk_mw* self = static_cast<tesk_mw*>(frame);
  if (!self->mw_constructor_finished_)
    return;
  self->socket_handler();
}

int tesk_mw::tick_needed()
{
  if (!wakes_on_readiness_ || shutdown_countdown_ > 0 || force_transfer_focus_ || pending_message_flag_ ||
      delayed_url_available_)
    return 1;
  if (login_state_ == TESK_LOGIN_PLAYING && config_update_pending_)
    return 1;
  if (tesk_embedded_window::any_animating() || main_output->trigger_pending())
    return 1;
  if (panels_->tick_needed() || reading_.tick_needed())
    return 1;
  return connection_.needs_pump();
}

void tesk_mw::wake_tick()
{
  if (mw_constructor_finished_ && !tick_timer_.IsRunning())
    tick_timer_.Start(tick_ms);
}

void tesk_mw::follow_socket_descriptor()
{
  if (!fd_wake_.watch(connection_.readiness_descriptor()))
    wakes_on_readiness_ = 0;
}

void tesk_mw::show_pending_message()
{
  display_set_default_colors();
  display_write(pending_message_.text());
  main_output->refresh_text();
  pending_message_.clear();
  pending_message_flag_ = 0;
}

void tesk_mw::count_down_shutdown()
{
  if (shutdown_countdown_ <= 0)
    return;
  shutdown_countdown_--;
  if (shutdown_countdown_ != 1)
    return;
  tesk_log(TESK_LOG_DEBUG, "tesk_mw::shutdown - requested exit\n");
  panels_->popup_manager().clear();
  release_audio();
  tesk_soundpack::stop_updater(updater_stop_wait_ms);
  save_system_config();
  Destroy();
  tesk_log(TESK_LOG_DEBUG, "tesk_mw::shutdown - exit forced to prevent hang due to close dialogs.\n");
  exit(0);
}

void tesk_mw::PingTimer(wxTimerEvent&)
{
  if (login_state_ != TESK_LOGIN_PLAYING)
    return;
  send_ping();
}

void tesk_mw::send_ping()
{
  socket_send_command("rvping");
  ping_sent_time_ = tesk_monotonic_useconds();
}

void tesk_mw::SaveTimer(wxTimerEvent&)
{
  panels_->popup_manager().save_positions();
  save_settings();
}

int tesk_mw::save_settings()
{
  // Without a folder nothing is saved, as the player was told at start-up.
  if (!tesk_client_get_config_directory_path())
    return 0;
  int saved = save_system_config();
  if (saved == settings_save_failed_) {
    tesk_log(saved ? TESK_LOG_DEBUG : TESK_LOG_ERROR, "tesk_mw::save_settings - %s.\n",
             saved ? "settings saved again" : "settings not saved, the previous files are kept");
    display_write(saved ? "\nYour settings were saved again.\n"
                        : "\nYour settings could not be saved (is the disk full?). The previous settings are kept "
                          "and saving will be tried again.\n");
    main_output->refresh_text();
    settings_save_failed_ = !saved;
  }
  return saved;
}

void tesk_mw::OnFocusGot(wxFocusEvent&)
{
  input_window_->SetFocus();
}

void tesk_mw::OnClose(wxCloseEvent& event)
{
  if (event.CanVeto() && shutdown_countdown_ != 1) {
    event.Veto();
    verify_program_exit();
    return;
  }
  panels_->popup_manager().clear();
  save_system_config();
  Destroy();
}

void tesk_mw::verify_program_exit()
{
  menus_->verify_program_exit();
}

void tesk_mw::system_shutdown_handler()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_mw system_shutdown_handler.\n");
  shutdown_countdown_ = shutdown_ticks;
  wake_tick();
}

void tesk_mw::open_url(const char* url)
{
  if (!url)
    return;
  snprintf(delayed_url_buffer_, sizeof delayed_url_buffer_, "%s", url);
  tesk_log(TESK_LOG_DEBUG, "open_url() - '%s'.\n", tesk_escaped(delayed_url_buffer_).text());
  delayed_url_available_ = 1;
  wake_tick();
}

int tesk_mw::http_fork(const char* url)
{
  if (tesk_http_fork(url))
    return 1;
  pending_message_.append("\n\nSorry, but I can't seem open your browser.\n\n");
  pending_message_.append(url);
  pending_message_.append("\n\n");
  pending_message_flag_ = 1;
  wake_tick();
  return 0;
}

void tesk_mw::apply_text_settings()
{
  tesk_text_view& view = main_output->text_control->view;
  view.set_url_hotlinking(RConfig::GetUrlHotlinking());
  view.set_compact_mode(RConfig::GetCompactMode());
}

void tesk_mw::redraw_background(int force)
{
  int cw = 0, ch = 0;
  GetClientSize(&cw, &ch);
  backdrop_.set_scale((int)std::lround(GetContentScaleFactor()));
  backdrop_.redraw(force, cw, ch, RConfig::GetBackgroundStyle(), RConfig::GetBackgroundColor());
}

void tesk_mw::OnResize(wxSizeEvent&)
{
  if (!mw_constructor_finished_) {
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::OnResize() - windows bug triggered, constructor not yet finished.  Ignoring.\n");
    return;
  }
  int cw = 0, ch = 0;
  GetClientSize(&cw, &ch);
  redraw_background(0);
  panels_->size_event(cw, ch);
  Refresh(false);
}

void tesk_mw::resize()
{
  if (handling_server_bytes_) {
    layout_deferred_ = 1;
    return;
  }
  layouts_done_++;
  panels_->resize();
}

void tesk_mw::menu_view_change_layout_helper()
{
  if (handling_server_bytes_) {
    layout_change_deferred_ = 1;
    return;
  }
  view_.enable_automap();
  redraw_background(1);
  resize();
  Refresh(false);
}

void tesk_mw::host_place_text(const tesk_rect& output, const tesk_rect& input)
{
  main_output->SetSize(output.x, output.y, output.width, output.height);
  input_window_->SetSize(input.x, input.y, input.width, input.height);
  main_output->enable_scrolling();
}

int tesk_mw::host_default_input_height()
{
  return default_input_height;
}

void tesk_mw::host_enable_echo()
{
  enable_local_echo();
}

void tesk_mw::repaint_handler(wxPaintEvent&)
{
  // Panels painting over the backdrop reach here too; the backdrop is hidden there.
  if (tesk_embedded_window::children_cover(this, GetUpdateRegion()))
    return;
  wxPaintDC dc(this);
  int cw = 0, ch = 0;
  GetClientSize(&cw, &ch);
  backdrop_.paint(dc, cw, ch, RConfig::GetLayout());
}

void tesk_mw::discard_erase_event_handler(wxEraseEvent&)
{
}

void tesk_mw::mouse_event_handler(wxMouseEvent& event)
{
  event.Skip();
  if (!logo_click_opens(event, backdrop_.logo_block()))
    return;
  char url[max_url_length + 1];
  logo_web_page(url, sizeof url);
  if (!http_fork(url))
    return;
  display_set_default_colors();
  display_write("\n");
  display_write("\nOpening the main Gloamreach web page in your browser...");
  display_write("\n");
  main_output->refresh_text();
}

int tesk_mw::connection_is_up()
{
  return connection_.is_connected();
}

void tesk_mw::socket_connect(int port)
{
  panels_->connecting();
  display_set_default_colors();
  connection_.socket_connect(port);
}

void tesk_mw::socket_send_command(const char* line)
{
  connection_.socket_send_command(line);
  wake_tick();
}

void tesk_mw::socket_handler()
{
  // A nested event loop (a dialog opened by a tag) must not start a second pass inside this one.
  if (handling_server_bytes_)
    return;
  // A flood of layout-changing tags costs one layout per pass, not one per tag.
  pump_passes_++;
  handling_server_bytes_ = 1;
  connection_.socket_handler();
  handling_server_bytes_ = 0;
  displays_cleared_in_pass_ = 0;
  const int text_arrived = displays_update_due_;
  if (displays_update_due_) {
    displays_update_due_ = 0;
    update_all_displays_changed_flag();
  }
  if (text_arrived && connection_.needs_pump() &&
      tesk_monotonic_useconds() - output_painted_us_ >= output_paint_every_us)
    main_output->text_control->Update();
  run_deferred_layout();
  follow_socket_descriptor();
  if (tick_needed())
    wake_tick();
}

void tesk_mw::run_deferred_layout()
{
  const int change = layout_change_deferred_;
  const int layout = layout_deferred_;
  layout_change_deferred_ = 0;
  layout_deferred_ = 0;
  if (change)
    menu_view_change_layout_helper();
  else if (layout)
    resize();
}

void tesk_mw::socket_disconnect(const char* message)
{
  connection_.socket_disconnect(message);
}

void tesk_mw::process_socket_data(const char* bytes, int count)
{
  decoder_.process_socket_data(bytes, count);
}

// Within a pump pass the displays' changed flags gather over all its chunks and the
// displays refresh once at its end: one invalidation and scroll-bar update per pass, not
// one per chunk read.
void tesk_mw::clear_all_displays_changed_flag()
{
  if (handling_server_bytes_ && displays_cleared_in_pass_)
    return;
  displays_cleared_in_pass_ = handling_server_bytes_;
  main_output->clear_changed();
  panels_->clear_all_displays_changed_flag();
}

void tesk_mw::update_all_displays_changed_flag()
{
  if (handling_server_bytes_) {
    displays_update_due_ = 1;
    return;
  }
  if (main_output->is_changed())
    main_output->refresh_text();
  panels_->update_all_displays_changed_flag();
}

void tesk_mw::host_send_server_command(const char* line)
{
  handle_async_control_command(line, 0, TESK_COMMAND_FROM_SERVER);
}

void tesk_mw::process_tagged_data(const char* name, const char* data, int length)
{
  panels_->process_tagged_data(name, data, length);
  sync_popups_menu();
}

void tesk_mw::ring_bell()
{
  if (bell_limiter_.admit(tesk_monotonic_useconds()))
    wxBell();
}

void tesk_mw::display_socket_data(const char* text, int length)
{
  panels_->display_socket_data(text, length);
}

void tesk_mw::display_set_default_colors()
{
  main_output->enable_scrolling();
  main_output->reset_colors();
  main_output->write("\n");
  decoder_.reset();
}

void tesk_mw::display_write(const char* text)
{
  main_output->write(text);
}

void tesk_mw::connection_received(const char* bytes, int count)
{
  process_socket_data(bytes, count);
}

void tesk_mw::connection_reset_decoder()
{
  decoder_.resume_text();
  // An escape the old stream left open would swallow the first bytes of the next one.
  main_output->end_server_stream();
  panels_->end_server_stream();
}

void tesk_mw::connection_show(const char* text)
{
  display_write(text);
  main_output->refresh_text();
}

void tesk_mw::connection_established()
{
  swap_history(1);
}

void tesk_mw::connection_lost(const char* message)
{
  login_state_ = TESK_LOGIN_NONE;
  ping_sent_time_ = 0;
  SetTitle(frame_title);
  swap_history(0);
  // A password prompt cut off by the disconnect must not hide the next "connect".
  enable_local_echo();
  main_output->set_color(TESK_SGR_NORMAL, TESK_SGR_WHITE);
  display_write("\n\n");
  display_write(message);
  display_write("\n\nTo log in again, type '");
  main_output->set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  display_write("connect");
  main_output->set_color(TESK_SGR_NORMAL, TESK_SGR_WHITE);
  display_write("' or use the ");
  main_output->set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  display_write("File / Connect");
  main_output->set_color(TESK_SGR_NORMAL, TESK_SGR_WHITE);
  display_write(" menu option.\n\n");
  main_output->refresh_text();
  panels_->reset();
  sync_popups_menu();
  resize();
  Refresh(false);
}

// Command path ------------------------------------------------------------------------

void tesk_mw::handle_async_control_command(const char* line, int echo, int source)
{
  command_path_.handle_async_control_command(line, echo, source);
}

void tesk_mw::handle_async_control_break() { command_path_.handle_async_control_break(); }
void tesk_mw::handle_async_control_abort() { command_path_.handle_async_control_abort(); }
void tesk_mw::handle_async_tty_start() { command_path_.handle_async_tty_start(); }
void tesk_mw::handle_async_tty_stop() { command_path_.handle_async_tty_stop(); }
void tesk_mw::enable_local_echo() { command_path_.enable_local_echo(); }
void tesk_mw::disable_local_echo() { command_path_.disable_local_echo(); }
void tesk_mw::swap_history(int set) { command_path_.swap_history(set); }
void tesk_mw::history_display() { command_path_.history_display(); }

void tesk_mw::display_clear_scrollback()
{
  main_output->clear_scrollback();
}

void tesk_mw::sync_popups_menu()
{
  tesk_popup_manager& popups = panels_->popup_manager();
  const tesk_popup_menu_model& model = popups.menu();
  if (model.changes() == popup_menu_changes_)
    return;
  popup_menu_changes_ = model.changes();
  std::vector<tesk_popup_menu_item> items;
  if (model.popup_items() > 0) {
    for (const tesk_menu_item& item : model.items()) {
      std::string label = item.label;
      for (tesk_popup_manager::popup* p : popups.ordered())
        if (item.id != 0 && p->menu_id == item.id)
          label = p->name;   // the server's name, escaped once by the menu bar
      items.push_back({item.id, label});
    }
  }
  menus_->rebuild_popups_menu(items);
}
