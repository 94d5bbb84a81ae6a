#pragma once
// The main frame's answer to the settings store: setters reach the frame's
// panels, layout, fonts, themes and menu check marks through this listener. The
// frame owns one and installs it for its whole life.

#include "client/config/config_listener.h"

class tesk_mw;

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
  // No audio output exists yet: both are logged and the sound setting is kept
  // (start_audio answers 1, so the store does not turn sound off for good).
  int start_audio() override;
  void stop_audio() override;

private:
  tesk_mw& frame_;
};
