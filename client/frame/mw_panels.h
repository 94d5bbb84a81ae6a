#pragma once
// The main frame's panels as one helper the frame owns: it builds the stand-in
// panels, places them with the layout function, routes server text and
// dispatches tags to them. The frame answers through tesk_panel_host.

#include "client/layout/mw_layout.h"
#include "client/map/window/automap_display.h"
#include "client/map/window/automap_frame.h"
#include "client/map/window/automap_host.h"
#include "client/panels/buttons/button_bars.h"
#include "client/panels/channel/channel_window.h"
#include "client/panels/group/group_display.h"
#include "client/panels/popups/popup_manager.h"
#include "client/panels/status/status_bar.h"
#include "client/panels/status/status_display.h"
#include "client/tags/output_routing.h"
#include "client/tags/tag_dispatcher.h"
#include "client/tags/tag_target.h"

#include <cstdint>
#include <memory>
#include <string>

class tesk_main_window;
class wxWindow;

// What the panels need of the frame.
class tesk_panel_host
{
public:
  virtual ~tesk_panel_host() = default;
  virtual int host_login_state() = 0;
  virtual void host_set_login_state(int state) = 0;
  virtual void host_set_config_update_pending() = 0;
  virtual int64_t host_ping_sent_time() = 0;
  virtual void host_set_ping_sent_time(int64_t microseconds) = 0;
  virtual void host_set_title(const char* title) = 0;
  virtual void host_enable_echo() = 0;
  virtual void host_swap_history(int set) = 0;
  // The input line's height while no character's settings give one.
  virtual int host_default_input_height() = 0;
  // The main output display.
  virtual tesk_output_sink& host_main_output() = 0;
  // The "config" tag's payload (the server changes a setting or flashes a panel).
  virtual void host_config_cmd_process(const char* command) = 0;
  // Places the main output and the input line.
  virtual void host_place_text(const tesk_rect& output, const tesk_rect& input) = 0;
  // A command a panel sends for the player, echoed like a typed one.
  virtual void host_send_command(const char* command) = 0;
  // Switches the automap on or off (set_automap_display_enable).
  virtual void host_set_automap_enable(int on) = 0;
  // A line whose text the server set, sent without echo and never as a client command.
  virtual void host_send_server_command(const char* line) = 0;
  // Lays the frame out again (once per pump pass when tags ask for it).
  virtual void host_relayout() = 0;
};

class tesk_mw_panels : public tesk_tag_target,
                       private tesk_automap_host,
                       private tesk_popup_host,
                       private tesk_scroll_lock
{
public:
  // frame is the parent of every panel.
  tesk_mw_panels(wxWindow* frame, tesk_panel_host& host);
  // The windows outlive this helper (the frame destroys them later): their hooks
  // into it are taken back first.
  ~tesk_mw_panels() override;
  tesk_mw_panels(const tesk_mw_panels&) = delete;
  tesk_mw_panels& operator=(const tesk_mw_panels&) = delete;

  // The stream decoder's tag and text callbacks.
  void process_tagged_data(const char* name, const char* data, int length);
  void display_socket_data(const char* text, int length);

  // The main output: the status bar's padlock follows it and, in the embedded
  // layout, the group display docks in its text area. Null in tests without one.
  void attach_main_output(tesk_main_window* output);

  // A size event of the frame's client area; lays out unless it repeats the last size.
  void size_event(int width, int height);
  // Lays out at the frame's client size (the last real one while it is 0).
  void resize();
  // The layout last applied.
  const tesk_layout& current_layout() const { return layout_; }
  // The settings the layout reads, from the configuration store.
  static tesk_layout_settings settings_from_config();

  // Shows the automap and, when it floats, its frame, per the settings; hides both when off.
  void enable_automap() override;
  // Moves the automap into the main frame (docked) or into its floating frame, then
  // shows or hides it as enable_automap does.
  void set_automap_dock_state();
  // A disconnect: every popup closed, the panels back to their first state.
  void reset();
  // The server's stream ended: the channel displays' readers start afresh and a chat
  // diversion it left open ends, so the next session's text arrives whole in the main output.
  void end_server_stream();
  // Per tick: a log-in that had to wait for its turn.
  void tick() { dispatcher_.tick(); }
  int tick_needed() const { return dispatcher_.login_waiting(); }  // a log-in waits its turn
  // A connection attempt begins.
  void connecting() { button_bars_.connecting(); }
  // Around each batch of server text: the channel displays with new text refresh once.
  void clear_all_displays_changed_flag() { channel_->clear_all_displays_changed_flag(); }
  void update_all_displays_changed_flag() { channel_->update_all_displays_changed_flag(); }

  tesk_output_routing& routing() { return routing_; }

  // tesk_tag_target
  tesk_tag_settings tag_settings() override;
  void set_login_state(int state) override { host_.host_set_login_state(state); }
  void set_config_update_pending() override { host_.host_set_config_update_pending(); }
  int64_t ping_sent_time() override { return host_.host_ping_sent_time(); }
  void set_ping_sent_time(int64_t us) override { host_.host_set_ping_sent_time(us); }
  void set_frame_title(const char* title) override { host_.host_set_title(title); }
  void use_player_config(const char* name) override;
  void swap_history(int set) override { host_.host_swap_history(set); }
  void enable_echo() override { host_.host_enable_echo(); }
  void relayout() override { host_.host_relayout(); }
  void set_uuid(const char* data) override;
  // Plays from the sound pack while the audio output runs.
  void play_sound_tag(const char* data) override;
  void config_cmd_process(const char* data) override { host_.host_config_cmd_process(data); }
  tesk_status_display_panel& status_display() override { return *status_display_; }
  tesk_status_bar_panel& status_bar() override { return *status_bar_; }
  tesk_group_panel& group_display() override { return *group_display_; }
  tesk_direction_panel& direction_buttons() override { return button_bars_.direction; }
  tesk_button_panels& buttons() override { return button_bars_; }
  tesk_popup_panel& popups() override { return *popups_; }
  tesk_automap_panel& automap() override { return *automap_; }

  int wall_bumps = 0;                 // walk-fail bumps, each heard as a bump

  tesk_status_display* status_display_window() { return status_display_; }
  tesk_status_bar* status_bar_window() { return status_bar_; }
  tesk_group_display* group_display_window() { return group_display_; }
  tesk_channel_window* channel_window() { return channel_.get(); }
  tesk_popup_manager& popup_manager() { return *popups_; }
  tesk_automap_display* automap_window() { return automap_; }
  tesk_automap_frame* automap_frame() { return automap_frame_; }
  tesk_button_bars& button_bars() { return button_bars_; }

private:
  void apply(const tesk_layout& layout, const tesk_layout_settings& settings);
  // Parents and docks the group display for the layout in settings.
  void dock_group_display(const tesk_layout_settings& settings);
  // The main output's docking values after a group update.
  void group_changed();
  // tesk_scroll_lock: the main output's following state.
  int scrolling_enabled() override;
  void enable_scrolling() override;
  void popup_send_command(const char* line) override { host_.host_send_server_command(line); }
  void popup_display_closing(tesk_output_sink* display) override { routing_.forget_display(display); }

  // tesk_automap_host
  int automap_login_state() override { return host_.host_login_state(); }
  void automap_send_command(const char* command) override { host_.host_send_command(command); }
  void automap_wall_bump() override;
  void automap_frame_closed() override { host_.host_set_automap_enable(0); }

  wxWindow* frame_;
  tesk_panel_host& host_;
  tesk_status_display* status_display_;   // windows owned by the frame
  tesk_status_bar* status_bar_;
  tesk_group_display* group_display_;
  tesk_main_window* main_output_ = nullptr;
  tesk_automap_frame* automap_frame_;   // top-level, destroyed with the main frame
  tesk_automap_display* automap_;
  tesk_button_bars button_bars_;
  tesk_output_routing routing_;
  // Declared after the routing: they leave it (forget_display) before it goes.
  std::unique_ptr<tesk_channel_window> channel_;
  std::unique_ptr<tesk_popup_manager> popups_;
  tesk_tag_dispatcher dispatcher_;
  tesk_client_size_memory size_memory_;
  tesk_layout layout_;
};
