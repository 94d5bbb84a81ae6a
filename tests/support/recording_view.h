#pragma once
// Stands where the frame's view actions stand: keeps the state that callers read
// back (following, the selection) and notes every call in the caller's log.

#include "client/widgets/view_actions.h"

#include <functional>
#include <string>

class recording_view : public tesk_view_actions
{
public:
  explicit recording_view(std::function<void(const std::string&)> note) : note_(std::move(note)) {}

  int scrolling_enabled() override { return following; }
  void enable_scrolling() override { following = 1; note_("follow"); }
  void disable_scrolling() override { following = 0; note_("freeze"); }
  void scroll_up() override { following = 0; note_("page-up"); }
  void scroll_down() override { following = 0; note_("page-down"); }
  void scroll_up(int lines) override { note_("up " + std::to_string(lines)); }
  void scroll_down(int lines) override { note_("down " + std::to_string(lines)); }
  int has_mouse_selection() override { return mouse_selection; }
  void clear_mouse_selection() override { mouse_selection = 0; note_("clear-output-selection"); }
  void clear_channel_window_selection() override { note_("clear-channel-selection"); }
  int channel_window_scrolling_enabled() override { return channel_following; }
  void set_channel_window_scrolling(int on) override { channel_following = on; note_("channel-follow"); }
  void zoom_in() override { note_("zoom-in"); }
  void zoom_out() override { note_("zoom-out"); }
  void incr_input_window_size() override { note_("input+"); }
  void decr_input_window_size() override { note_("input-"); }
  void incr_chan_window_size() override { note_("channel+"); }
  void decr_chan_window_size() override { note_("channel-"); }
  void incr_automap_size() override { note_("automap+"); }
  void decr_automap_size() override { note_("automap-"); }
  void toggle_automap_display() override { note_("automap"); }
  void toggle_popup_window(int number) override { note_("popup " + std::to_string(number)); }

  int following = 1;
  int channel_following = 1;
  int mouse_selection = 0;

private:
  std::function<void(const std::string&)> note_;
};
