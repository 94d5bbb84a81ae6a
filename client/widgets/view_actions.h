#pragma once
// What the command line, the client commands and the menus ask of the views:
// scrolling, the selection, the font size, the size steps and the panel switches.
// The main frame implements it once (tesk_mw_view_controls); callers never chain
// forwarders through the frame.

class tesk_view_actions
{
public:
  virtual ~tesk_view_actions() = default;

  // The main output: scrolling by hand first stops following the newest text.
  virtual int scrolling_enabled() = 0;                  // 0 while the main output is frozen
  virtual void enable_scrolling() = 0;                  // follows the newest text again
  virtual void disable_scrolling() = 0;                 // freezes where it is
  virtual void scroll_up() = 0;                         // half a page
  virtual void scroll_down() = 0;
  virtual void scroll_up(int lines) = 0;
  virtual void scroll_down(int lines) = 0;
  virtual int has_mouse_selection() = 0;
  virtual void clear_mouse_selection() = 0;

  // The chat channel window's current channel.
  virtual void clear_channel_window_selection() = 0;
  virtual int channel_window_scrolling_enabled() = 0;   // 0 while it is frozen
  virtual void set_channel_window_scrolling(int on) = 0;

  // The main font, one point at a time.
  virtual void zoom_in() = 0;
  virtual void zoom_out() = 0;

  // Size steps: each stores the new setting and lays the frame out again.
  virtual void incr_input_window_size() = 0;
  virtual void decr_input_window_size() = 0;
  virtual void incr_chan_window_size() = 0;
  virtual void decr_chan_window_size() = 0;
  virtual void incr_automap_size() = 0;
  virtual void decr_automap_size() = 0;

  // Panel switches.
  virtual void toggle_automap_display() = 0;
  virtual void toggle_popup_window(int number) = 0;     // 1..10, newest first; only while playing
};
