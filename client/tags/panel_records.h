#pragma once
// What the panels not built yet are given, kept so nothing is lost when they
// arrive: each record implements its panel's interface and stores the values
// or payloads as received. The placeholder windows own one each.

#include "client/tags/output_sink.h"
#include "client/tags/tag_panels.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Server text kept as received (a popup's or the main output's stand-in).
class tesk_kept_text : public tesk_output_sink
{
public:
  static constexpr size_t max_kept_bytes = 1 << 20;   // older text is dropped beyond this

  void write_text(const char* text, int length) override;
  void refresh() override { refreshes++; }
  void suspend_updates() override { suspended = 1; }
  void resume_updates() override { suspended = 0; }
  void clear_scrollback() override { text.clear(); }
  int scroll_position() override { return position; }
  void disable_and_set_scroll_position(int p) override { position = p; following = 0; }
  void scroll_to_bottom() override { following = 1; }
  void reset_colors() override { colour_resets++; }
  void parse_colorflash(const char* arguments) override { last_colorflash = arguments ? arguments : ""; }

  std::string text;
  int refreshes = 0;
  int suspended = 0;
  int position = 0;
  int following = 1;
  int colour_resets = 0;
  std::string last_colorflash;
};

class tesk_status_display_record : public tesk_status_display_panel
{
public:
  tesk_status_values& values() override { return values_; }
  void repaint_values() override { repaints++; }
  void show_panel(int on) override { shown = on; }

  tesk_status_values values_;
  int repaints = 0;
  int shown = 0;
};

class tesk_status_bar_record : public tesk_status_bar_panel
{
public:
  static constexpr int ping_slots = 4;

  void update_sky_display(const char* data) override { sky_state = data ? data : ""; }
  void update_icon_display(const char* data) override { icons = data ? data : ""; }
  void record_ping_time(int milliseconds) override;
  void repaint_bar() override { repaints++; }
  void show_panel(int on) override { shown = on; }
  void show_sky_bar(int on) override { sky_shown = on; }
  // Average of the recorded pings (at most the last four); 0 before the first.
  int ping_average() const;
  // Forgets pings, sky and icons (a disconnect).
  void reset();

  std::string sky_state;
  std::string icons;
  int pings[ping_slots] = {};
  int next_ping = 0;
  int ping_count = 0;
  int repaints = 0;
  int shown = 0;
  int sky_shown = 0;
};

class tesk_group_record : public tesk_group_panel
{
public:
  void update(const char* data) override { group = data ? data : ""; updates++; }

  std::string group;   // the last "group" payload
  int updates = 0;
};
