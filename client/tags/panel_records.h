#pragma once
// What the panels not built yet are given, kept so nothing is lost when they
// arrive: each record implements its panel's interface and stores the values
// or payloads as received. The placeholder windows own one each.

#include "client/tags/output_sink.h"
#include "client/tags/tag_panels.h"

#include <functional>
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

class tesk_direction_record : public tesk_direction_panel
{
public:
  void enable() override { enabled = 1; }
  void disable() override { enabled = 0; }
  void enable_exits(int e) override { exits = e; }

  int enabled = 0;
  int exits = 0;
};

class tesk_button_records : public tesk_button_panels
{
public:
  void clear_hint_buttons() override { hints.clear(); }
  void setup_hint_button(const char* tag, const char* data) override { hints[tag] = data ? data : ""; }
  void setup_fkey_button(const char* tag, const char* data) override { fkeys[tag] = data ? data : ""; }
  void enable_fkey_buttons(int on) override { fkeys_enabled = on; }

  std::map<std::string, std::string> hints;   // tag name -> payload
  std::map<std::string, std::string> fkeys;
  int fkeys_enabled = 0;
};

// Popups defined by the server, each with its text kept. The first line of a
// definition (which must end in a line feed) names it; a name is defined once.
class tesk_popup_records : public tesk_popup_panel
{
public:
  struct popup
  {
    std::string name;
    std::string definition;    // the whole "window_create" payload
    tesk_kept_text display;
    int shown = 0;             // flipped by toggle_window
  };

  void create_window(const char* data) override;
  tesk_output_sink* find_display(const char* name) override;
  // Called with each display just before it is destroyed by clear().
  void set_display_closing(std::function<void(tesk_output_sink*)> closing) { closing_ = std::move(closing); }
  // Destroys every popup (a disconnect).
  void clear();
  popup* find(const char* name);
  // Shows or hides the k-th popup, counting from 1 with the newest first; nothing
  // when k is 0, negative or beyond the last.
  void toggle_window(int k);
  // The font size every popup display is to use (0 or less: unchanged).
  void change_font_size(int points);

  int font_size = 0;           // of the last font given, 0 before

  std::vector<std::unique_ptr<popup>> popups;   // in the order defined

private:
  std::function<void(tesk_output_sink*)> closing_;
};

class tesk_automap_record : public tesk_automap_panel
{
public:
  static constexpr size_t max_kept_bytes = 1 << 20;

  void map_data(const char* data, int length) override;
  void walk_fail(const char* data, int length) override;
  void set_area_name(const char* data) override { area_name = data ? data : ""; }
  void set_combat_mode(const char* data) override { combat = 1; combat_data = data ? data : ""; }
  void clear_combat_mode(const char* data) override { combat = 0; combat_data = data ? data : ""; }
  void set_exit_mask(int exits) override { exit_mask = exits; }

  std::string map_stream;    // every "map" payload in order (the stream spans tags)
  std::string last_walk_fail;
  int walk_fails = 0;
  std::string area_name;
  int combat = 0;
  std::string combat_data;
  int exit_mask = 0;
};

class tesk_channel_record : public tesk_channel_panel
{
public:
  static constexpr size_t max_kept_bytes = 1 << 20;   // per channel

  void display_socket_data(const char* text, int length) override;
  void set_divert_channel(const char* name) override { divert_channel = name ? name : ""; diverting = 1; }
  void clear_divert_channel() override { divert_channel.clear(); diverting = 0; }
  void clear() { channels.clear(); clear_divert_channel(); }
  // Every channel's text gone ("//chanclear"); a diversion under way goes on.
  void clear_text()
  {
    for (auto& channel : channels)
      channel.second.clear();
  }
  // The current channel's selection and its following of the newest text.
  void clear_mouse_selection() { selection_clears++; }
  void set_current_channel_scrolling(int on) { current_scrolling = on ? 1 : 0; }
  int current_channel_scrolling_enabled() const { return current_scrolling; }

  std::string divert_channel;
  int diverting = 0;
  std::map<std::string, std::string> channels;   // channel name -> its text
  int dropped_bytes = 0;                         // text with no channel named
  int selection_clears = 0;
  int current_scrolling = 1;
};
