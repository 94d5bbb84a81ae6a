#pragma once
// The main frame: owner of every window and of the game connection. A 20-ms tick
// pumps the connection and runs pending work while there is some; otherwise the frame
// sleeps until the socket becomes readable or an event brings work.

#include "client/config/menu_ids.h"
#include "client/decoder/bell_limiter.h"
#include "client/decoder/stream_decoder.h"
#include "client/frame/backdrop.h"
#include "client/frame/fd_wake.h"
#include "client/frame/menu_checks.h"
#include "client/frame/mw_appearance.h"
#include "client/frame/mw_command_path.h"
#include "client/frame/mw_config_listener.h"
#include "client/frame/mw_menus.h"
#include "client/frame/mw_panels.h"
#include "client/frame/mw_reading.h"
#include "client/frame/mw_view_controls.h"
#include "client/net/game_connection.h"
#include "client/protocol/login_state.h"
#include "client/output/display_sink.h"
#include "tesk_core/buffer.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>

class tesk_ansi_display;
class tesk_main_window;
class tesk_input_window;

class tesk_mw : public wxFrame,
               private tesk_game_connection_owner,
               private tesk_stream_executor,
               private tesk_panel_host
{
public:
  static constexpr int tick_timer_id = TESK_TIMER_TICK;
  static constexpr int save_timer_id = TESK_TIMER_SAVE;
  static constexpr int ping_timer_id = TESK_TIMER_PING;
  static constexpr int tick_ms = 20;
  // During a flood the main output is painted at least this often: the timer's passes
  // outrank the toolkit's redraw and, on a loaded machine, could otherwise crowd it out.
  static constexpr int64_t output_paint_every_us = 30000;
  static constexpr int ping_interval_ms = 15000;
  static constexpr int save_interval_ms = 300000;
  static constexpr int shutdown_ticks = 10;        // ticks from a shutdown request to exit
  static constexpr int max_url_length = 1023;
  static constexpr int updater_stop_wait_ms = 1000;   // a download in progress may finish first

  tesk_mw(const wxString& title, const wxPoint& position, const wxSize& size);
  ~tesk_mw() override;

  // Connection (the game server) --------------------------------------------
  void socket_connect(int port);
  void socket_send_command(const char* line);
  // One pass of the connection pump; layout changes the server's tags asked for meanwhile
  // are made once at its end, and the readiness watch follows the socket.
  void socket_handler();
  void socket_disconnect(const char* message);
  // Bytes from the server, in order, for the stream decoder.
  void process_socket_data(const char* bytes, int count);

  // Main output ---------------------------------------------------------------
  // Enables scrolling, resets colours, starts a new line and resets the decoder.
  void display_set_default_colors();
  void display_write(const char* text);
  // Server text goes to the current output display (main output or a popup).
  void display_socket_data(const char* text, int length) override;
  // A complete tag from the server.
  void process_tagged_data(const char* name, const char* data, int length) override;
  // Places the children in the client area (once, at the end of a pump pass, when asked
  // for while server bytes are being handled).
  void resize();

  // Shell ---------------------------------------------------------------------
  void system_shutdown_handler();
  void verify_program_exit();
  // Queues url for the next tick, which starts the browser on it.
  void open_url(const char* url);
  // Starts the browser now; on failure tells the player at the next tick. 1 on success.
  int http_fork(const char* url);
  // Queues the keep-alive "rvping" and notes when it left.
  void send_ping();
  // 1 while the game connection is up.
  int connection_is_up();
  int connection_is_connecting() { return connection_.is_connecting(); }  // lines typed now wait for it
  // 1 while the 20-ms tick runs: some work is pending or animating.
  int tick_running() const { return tick_timer_.IsRunning() ? 1 : 0; }
  // Ticks, pump passes and layouts done since start-up (what the loop costs).
  int ticks_run() const { return ticks_run_; }
  int pump_passes() const { return pump_passes_; }
  int layouts_done() const { return layouts_done_; }

  // Command path (the command line and the client's own commands) ----------------
  // Every outgoing line: echoed if asked, a client command, or sent to the server.
  void handle_async_control_command(const char* line, int echo,
                                    int source = TESK_COMMAND_FROM_PLAYER);
  void handle_async_control_break();
  void handle_async_control_abort();
  void handle_async_tty_start();
  void handle_async_tty_stop();
  void enable_local_echo() override;     // the server shows typed text again
  void disable_local_echo() override;    // the server hides typed text (passwords)
  void swap_history(int set);            // 0 disconnected, 1 connected, 2 playing
  void history_display();
  void display_clear_scrollback();
  tesk_input_window* input_window() const { return input_window_; }

  // Fonts and themes (tesk_mw_appearance) --------------------------------------
  void global_font_resync() { appearance_.global_font_resync(); }
  void button_font_resync() { appearance_.button_font_resync(); }
  void global_change_theme(int redraw_background) { appearance_.global_change_theme(redraw_background); }

  // Scrolling, size steps, zoom, the automap and the popups: one set of view
  // actions that the command line, the client commands and the menus all call.
  tesk_mw_view_controls& view() { return view_; }
  // The automap docked into this frame or floating in its own, per the setting; laid out.
  void set_automap_dock_state()
  {
    panels_->set_automap_dock_state();
    resize();
  }
  // A new layout: the automap shown per its docking, the backdrop redrawn, laid out, repainted.
  void menu_view_change_layout_helper();
  // Menu check marks as the settings left them; the menu bar follows them.
  tesk_menu_checks& menu_checks() { return menu_checks_; }
  // The menu bar, the dialogs, the close request and the server's config commands.
  tesk_mw_menus& menus() { return *menus_; }
  // Speech and the find bars.
  tesk_mw_reading& reading() { return reading_; }
  // The main output takes the URL hot-linking and compact-mode settings.
  void apply_text_settings();

  // Backdrop --------------------------------------------------------------------
  // Repaints the backdrop bitmap if the client area outgrew it or the background
  // settings changed (always when forced); the caller repaints the frame.
  void redraw_background(int force);

  tesk_backdrop& backdrop() { return backdrop_; }
  tesk_main_window* main_output = nullptr;        // the main output display
  // The panels, their layout, the text routing (which display is current) and the tag dispatcher.
  tesk_mw_panels& panels() { return *panels_; }

  // Where the player stands with the server (a tesk_login_state).
  int login_state() const { return login_state_; }
  void set_login_state(int state) { login_state_ = state; }
  // Set when a setting changed: the settings go to the server on the next tick while playing.
  int config_update_pending() const { return config_update_pending_; }
  void set_config_update_pending(int pending)
  {
    config_update_pending_ = pending ? 1 : 0;
    wake_tick();
  }
  // The input window takes the focus again on the next tick too (after a panel was clicked).
  void request_focus_transfer()
  {
    force_transfer_focus_ = 1;
    wake_tick();
  }
  int focus_transfer_requested() const { return force_transfer_focus_; }
  // Text for the main output, shown at the next tick; what waits to be shown.
  void queue_message(const char* text)
  {
    pending_message_.append(text);
    pending_message_flag_ = 1;
    wake_tick();
  }
  const char* pending_message() const { return pending_message_.text(); }
  // The save timer's work: saves the settings; the player is told once when saving
  // starts to fail and once when it works again. 1 when saved.
  int save_settings();

private:
  void OnTimer(wxTimerEvent& event);
  // After every batch of events: starts the tick when an event left work for it.
  void OnIdle(wxIdleEvent& event);
  // The socket became readable: a pump pass now, not at the next tick.
  static void socket_ready(void* frame);
  // 1 while some work needs the tick: the connection's, animations, pending messages...
  int tick_needed();
  // Starts the tick if it is not running.
  void wake_tick();
  // Layout changes asked for during the last pump pass, done once.
  void run_deferred_layout();
  // Watches the connection's current descriptor.
  void follow_socket_descriptor();
  void PingTimer(wxTimerEvent& event);
  void SaveTimer(wxTimerEvent& event);
  void OnFocusGot(wxFocusEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnResize(wxSizeEvent& event);
  void repaint_handler(wxPaintEvent& event);
  void discard_erase_event_handler(wxEraseEvent& event);
  void mouse_event_handler(wxMouseEvent& event);
  void char_hook(wxKeyEvent& event);             // keys before any window: the reading aids
  void show_pending_message();
  // The Popups menu follows the popups after each tag and disconnect (when their menu model changed).
  void sync_popups_menu();
  void count_down_shutdown();
  // Starts audio when the settings ask for it.
  void start_audio_at_startup();

  void connection_received(const char* bytes, int count) override;
  void connection_reset_decoder() override;
  void connection_show(const char* text) override;
  void connection_established() override;
  void connection_lost(const char* message) override;

  void clear_all_displays_changed_flag() override;
  void update_all_displays_changed_flag() override;
  void ring_bell() override;

  int host_login_state() override { return login_state_; }
  void host_set_login_state(int state) override { login_state_ = state; }
  void host_set_config_update_pending() override { config_update_pending_ = 1; }
  int64_t host_ping_sent_time() override { return ping_sent_time_; }
  void host_set_ping_sent_time(int64_t microseconds) override { ping_sent_time_ = microseconds; }
  void host_set_title(const char* title) override { SetTitle(title); }
  void host_enable_echo() override;
  void host_swap_history(int set) override { swap_history(set); }
  int host_default_input_height() override;
  tesk_output_sink& host_main_output() override { return main_sink_; }
  void host_config_cmd_process(const char* command) override { menus_->config_cmd_process(command); }
  void host_place_text(const tesk_rect& output, const tesk_rect& input) override;
  void host_send_command(const char* command) override { handle_async_control_command(command, 1); }
  void host_set_automap_enable(int on) override { view_.set_automap_display_enable(on); }
  void host_send_server_command(const char* line) override;
  void host_relayout() override { resize(); }

  tesk_game_connection connection_;
  tesk_stream_decoder decoder_;
  tesk_bell_limiter bell_limiter_;
  wxTimer tick_timer_;
  wxTimer save_timer_;
  wxTimer ping_timer_;
  tesk_mw_command_path command_path_;
  tesk_mw_appearance appearance_;
  tesk_mw_view_controls view_;
  tesk_mw_config_listener config_listener_;
  tesk_menu_checks menu_checks_;
  tesk_input_window* input_window_;
  tesk_display_sink main_sink_;
  std::unique_ptr<tesk_mw_panels> panels_;
  std::unique_ptr<tesk_mw_menus> menus_;
  tesk_backdrop backdrop_;
  tesk_mw_reading reading_{*this};
  tesk_fd_wake fd_wake_;

  int login_state_ = TESK_LOGIN_NONE;
  int config_update_pending_ = 0;
  int shutdown_countdown_ = 0;           // ticks left until exit; 0 when none was asked for
  int64_t ping_sent_time_ = 0;           // monotonic microseconds of the last keep-alive, 0 when none is out
  Buffer pending_message_;               // shown at the next tick (a browser that did not start)
  int settings_save_failed_ = 0;   // the last save failed and the player was told
  int pending_message_flag_ = 0;
  int force_transfer_focus_ = 0;
  int trigger_ticks_ = 0;                // consecutive ticks with a partial trigger line
  int mw_constructor_finished_ = 0;
  int wakes_on_readiness_ = 1;           // 0 where the event loop cannot watch the socket: always tick
  int handling_server_bytes_ = 0;        // inside a pump pass: layouts wait for its end
  int layout_deferred_ = 0;              // a pump pass asked for a layout
  int layout_change_deferred_ = 0;       // ... for a new layout with the backdrop redrawn
  int ticks_run_ = 0;
  int pump_passes_ = 0;
  int displays_cleared_in_pass_ = 0;     // the changed flags were cleared at this pass's start
  int displays_update_due_ = 0;          // a chunk of this pass changed what a display shows
  int64_t output_painted_us_ = 0;        // monotonic time of the main output's last paint
  int layouts_done_ = 0;
  int popup_menu_changes_ = -1;          // the popup menu model's change count last shown
  int delayed_url_available_ = 0;        // the next tick starts the browser on delayed_url_buffer_
  char delayed_url_buffer_[max_url_length + 1] = "";

  wxDECLARE_EVENT_TABLE();
};

// The one main frame, set first thing in its constructor.
extern tesk_mw* main_window;
