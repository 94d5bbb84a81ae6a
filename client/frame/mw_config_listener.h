#pragma once
// The main frame's answer to the settings store: setters reach the frame's
// panels, layout, fonts, themes and menu check marks through this listener. The
// frame owns one and installs it for its whole life.

#include "client/config/config_listener.h"

class tesk_mw;

// Shown in the main output when no sound device can be opened.
constexpr const char* no_sound_device_message =
  "\nNo sound device could be opened, so there is no sound in this session.\n";

class tesk_mw_config_listener : public tesk_config_listener
{
public:
  explicit tesk_mw_config_listener(tesk_mw& frame);

  void set_menu_check(int menu_item, int checked) override;
  void set_config_update_pending() override;
  int is_logged_in() override;
  void relayout() override;
  void show_panel(int panel, int shown) override;
  void set_status_display_switches(int exp_display, int hpbar, int enemy_hpbar) override;
  void change_layout(int layout) override;
  void change_theme(int which) override;
  void global_font_resync() override;
  void button_font_resync() override;
  void set_main_scrollbar(int shown) override;
  void refresh_frame(int automap_size) override;
  // The audio output; a failed start tells the player once per run.
  int start_audio() override;
  void stop_audio() override;

private:
  tesk_mw& frame_;
  int no_device_told_ = 0;
};
