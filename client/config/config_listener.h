#pragma once
// What the configuration store asks of the windows when a setting changes. The
// store holds no window code; the main frame implements this interface and
// installs it with RConfig::set_listener once its menus and panels exist.
// Before that (and in tests without a frame) setters only store their values.

#include "client/config/menu_ids.h"

// Panels the store shows or hides.
enum tesk_config_panel
{
  TESK_PANEL_STATUS_BAR = 1,
  TESK_PANEL_SKY_BAR = 2,
  TESK_PANEL_STATUS_DISPLAY = 3,
  TESK_PANEL_GROUP_DISPLAY = 4,
  TESK_PANEL_CHANNEL_WINDOW = 5,
};

class tesk_config_listener
{
public:
  virtual ~tesk_config_listener() = default;

  // Sets the check mark of a menu item (radio items: selects it).
  virtual void set_menu_check(int menu_item, int checked) = 0;
  // Sets the frame's config_update_pending, so the settings are reported to the server.
  virtual void set_config_update_pending() = 0;
  // 1 while playing (login_state 2).
  virtual int is_logged_in() = 0;
  // Recomputes the layout (resize) and repaints.
  virtual void relayout() = 0;
  virtual void show_panel(int panel, int shown) = 0;
  // The status display's experience, HP-bar and enemy-bar switches.
  virtual void set_status_display_switches(int exp_display, int hpbar, int enemy_hpbar) = 0;
  // Switches to layout 0, 1 or 2 (menu_view_change_layout_helper).
  virtual void change_layout(int layout) = 0;
  // global_change_theme(which): 0 after a button theme change, 1 after a background change.
  virtual void change_theme(int which) = 0;
  // The main frame's global_font_resync and button_font_resync.
  virtual void global_font_resync() = 0;
  virtual void button_font_resync() = 0;
  // Shows or hides the main output's scroll bar and follows the newest text again.
  virtual void set_main_scrollbar(int shown) = 0;
  // The frame's part of a full refresh: automap size, menu items enabled, automap
  // set up, scroll bars reset, layout re-applied.
  virtual void refresh_frame(int automap_size) = 0;
  // Audio output; start_audio returns 1 when it runs.
  virtual int start_audio() = 0;
  virtual void stop_audio() = 0;
};

// Applies the current record's fonts to the global fonts: sets global_font_size,
// the main font from its description (or only its size when the description is
// not accepted), the small button font at button_font_size and the large one 2
// points larger. Installed by start-up once the global fonts exist.
typedef void (*tesk_config_font_hook)(const char* font, int font_size, const char* button_font,
                                      int button_font_size);
