#pragma once
// The main frame's panels as one helper the frame owns: it builds the stand-in
// panels, places them with the layout function, routes server text and
// dispatches tags to them. The frame answers through tesk_panel_host.

#include "client/layout/mw_layout.h"
#include "client/panels/placeholder/placeholder_panels.h"
#include "client/tags/output_routing.h"
#include "client/tags/tag_dispatcher.h"
#include "client/tags/tag_target.h"

#include <cstdint>
#include <string>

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
};

class tesk_mw_panels : public tesk_tag_target
{
public:
  // frame is the parent of every panel.
  tesk_mw_panels(wxWindow* frame, tesk_panel_host& host);
  tesk_mw_panels(const tesk_mw_panels&) = delete;
  tesk_mw_panels& operator=(const tesk_mw_panels&) = delete;

  // The stream decoder's tag and text callbacks.
  void process_tagged_data(const char* name, const char* data, int length);
  void display_socket_data(const char* text, int length);

  // A size event of the frame's client area; lays out unless it repeats the last size.
  void size_event(int width, int height);
  // Lays out at the frame's client size (the last real one while it is 0).
  void resize();
  // The layout last applied.
  const tesk_layout& current_layout() const { return layout_; }
  // The settings the layout reads, from the configuration store.
  static tesk_layout_settings settings_from_config();

  // Shows the automap when enabled (docked in the frame or hidden until it has its own frame).
  void enable_automap() override;
  // A disconnect: every popup closed, the panels back to their first state
  // (the channel diversion stays, as the server may still be inside one).
  void reset();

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
  void relayout() override { resize(); }
  void set_uuid(const char* data) override;
  // Plays from the sound pack while the audio output runs.
  void play_sound_tag(const char* data) override;
  void config_cmd_process(const char* data) override { host_.host_config_cmd_process(data); }
  tesk_status_display_panel& status_display() override { return *status_display_; }
  tesk_status_bar_panel& status_bar() override { return *status_bar_; }
  tesk_group_panel& group_display() override { return *group_display_; }
  tesk_direction_panel& direction_buttons() override { return buttons_.directions; }
  tesk_button_panels& buttons() override { return buttons_; }
  tesk_popup_panel& popups() override { return buttons_.popups; }
  tesk_automap_panel& automap() override { return *automap_; }

  tesk_status_display_placeholder* status_display_window() { return status_display_; }
  tesk_status_bar_placeholder* status_bar_window() { return status_bar_; }
  tesk_group_display_placeholder* group_display_window() { return group_display_; }
  tesk_channel_placeholder* channel_window() { return channel_; }
  tesk_automap_placeholder* automap_window() { return automap_; }
  tesk_button_placeholders& button_windows() { return buttons_; }

private:
  void apply(const tesk_layout& layout, const tesk_layout_settings& settings);

  wxWindow* frame_;
  tesk_panel_host& host_;
  tesk_status_display_placeholder* status_display_;   // windows owned by the frame
  tesk_status_bar_placeholder* status_bar_;
  tesk_group_display_placeholder* group_display_;
  tesk_channel_placeholder* channel_;
  tesk_automap_placeholder* automap_;
  tesk_button_placeholders buttons_;
  tesk_output_routing routing_;
  tesk_tag_dispatcher dispatcher_;
  tesk_client_size_memory size_memory_;
  tesk_layout layout_;
};
