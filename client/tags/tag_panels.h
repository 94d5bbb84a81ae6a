#pragma once
// What the tag dispatcher asks of each panel. A panel implements its interface;
// each panel is built in its own folder under client/panels/ or client/map/.

#include "client/tags/status_values.h"

class tesk_output_sink;

// The strip of health, experience and enemy bars.
class tesk_status_display_panel
{
public:
  virtual ~tesk_status_display_panel() = default;
  // The values the panel draws; the dispatcher writes them directly.
  virtual tesk_status_values& values() = 0;
  virtual void repaint_values() = 0;
  virtual void show_panel(int shown) = 0;
};

// The bottom strip with icons, the sky, the time of day and the ping time.
class tesk_status_bar_panel
{
public:
  virtual ~tesk_status_bar_panel() = default;
  virtual void update_sky_display(const char* data) = 0;    // the "skystate" payload
  virtual void update_icon_display(const char* data) = 0;   // the "icons" payload
  virtual void record_ping_time(int milliseconds) = 0;      // one answered keep-alive
  virtual void repaint_bar() = 0;
  virtual void show_panel(int shown) = 0;
  virtual void show_sky_bar(int shown) = 0;
};

// One bar set per group member.
class tesk_group_panel
{
public:
  virtual ~tesk_group_panel() = default;
  virtual void update(const char* data) = 0;                // the "group" payload
};

// The compass of movement buttons.
class tesk_direction_panel
{
public:
  virtual ~tesk_direction_panel() = default;
  virtual void enable() = 0;
  virtual void disable() = 0;
  // Highlights the exits: bit 0 north ... bit 9 down.
  virtual void enable_exits(int exits) = 0;
};

// The column of server-set hint buttons and the function-key bar.
class tesk_button_panels
{
public:
  virtual ~tesk_button_panels() = default;
  virtual void clear_hint_buttons() = 0;                                 // "bclear"
  virtual void setup_hint_button(const char* tag, const char* data) = 0; // "b<n>"
  virtual void setup_fkey_button(const char* tag, const char* data) = 0; // "bf<n>"
  virtual void enable_fkey_buttons(int on) = 0;
};

// Named popup windows that the server defines and fills.
class tesk_popup_panel
{
public:
  virtual ~tesk_popup_panel() = default;
  virtual void create_window(const char* data) = 0;         // the "window_create" payload
  // The display of the popup named name, or null.
  virtual tesk_output_sink* find_display(const char* name) = 0;
};

// The automap and its renderer.
class tesk_automap_panel
{
public:
  virtual ~tesk_automap_panel() = default;
  virtual void map_data(const char* data, int length) = 0;  // "map"
  virtual void walk_fail(const char* data, int length) = 0; // "walkfail"
  virtual void set_area_name(const char* data) = 0;
  virtual void set_combat_mode(const char* data) = 0;
  virtual void clear_combat_mode(const char* data) = 0;
  virtual void set_exit_mask(int exits) = 0;                // as for the direction buttons
};

// The tabbed chat window.
class tesk_channel_panel
{
public:
  virtual ~tesk_channel_panel() = default;
  // Server text while channel diversion is on.
  virtual void display_socket_data(const char* text, int length) = 0;
  virtual void set_divert_channel(const char* name) = 0;
  virtual void clear_divert_channel() = 0;
};
