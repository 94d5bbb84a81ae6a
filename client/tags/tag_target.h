#pragma once
// What the tag dispatcher asks of the main frame: its own state, the steps of
// the log-in sequence, and the panels the tags feed. The frame implements it.

#include "client/tags/tag_panels.h"

#include <cstdint>

// The settings the dispatcher reads at the moment a tag arrives.
struct tesk_tag_settings
{
  int status_bar = 0;
  int sky_bar = 0;
  int hpbar = 0;
  int exp_display = 0;
  int enemy_hpbar = 0;
  int system_audio = 0;
  int color_flash = 0;
};

// The settings as the configuration store holds them now.
tesk_tag_settings tesk_tag_settings_from_config();

class tesk_tag_target
{
public:
  virtual ~tesk_tag_target() = default;

  virtual tesk_tag_settings tag_settings() = 0;
  // login_state: 0 not logged in, 1 creating a character, 2 playing, 3 logging off.
  virtual void set_login_state(int state) = 0;
  // The settings go to the server on the next tick while playing.
  virtual void set_config_update_pending() = 0;
  // Monotonic microseconds when the outstanding keep-alive was sent; 0 when none is out.
  virtual int64_t ping_sent_time() = 0;
  virtual void set_ping_sent_time(int64_t microseconds) = 0;

  // Log-in sequence.
  virtual void set_frame_title(const char* title) = 0;
  virtual void use_player_config(const char* name) = 0;   // the character's stored settings
  virtual void swap_history(int set) = 0;                 // the command line's history set
  virtual void enable_automap() = 0;
  virtual void enable_echo() = 0;                         // the command line shows typing again
  virtual void relayout() = 0;                            // resize and repaint

  // Handlers outside the panels.
  virtual void set_uuid(const char* data) = 0;            // the server's client identifier
  virtual void play_sound_tag(const char* data) = 0;
  virtual void config_cmd_process(const char* data) = 0;

  // The panels; each is always there while the frame is.
  virtual tesk_status_display_panel& status_display() = 0;
  virtual tesk_status_bar_panel& status_bar() = 0;
  virtual tesk_group_panel& group_display() = 0;
  virtual tesk_direction_panel& direction_buttons() = 0;
  virtual tesk_button_panels& buttons() = 0;
  virtual tesk_popup_panel& popups() = 0;
  virtual tesk_automap_panel& automap() = 0;
};
