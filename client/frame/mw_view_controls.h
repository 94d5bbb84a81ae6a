#pragma once
// The main frame's view steps and forwarding: input line, channel window and
// automap sizes, the main output's scrolling and selection, the channel
// window's scrolling, the automap's display switch and the popups. The frame
// owns one and forwards its members of the same names.

class tesk_mw;

class tesk_mw_view_controls
{
public:
  explicit tesk_mw_view_controls(tesk_mw& frame);
  tesk_mw_view_controls(const tesk_mw_view_controls&) = delete;
  tesk_mw_view_controls& operator=(const tesk_mw_view_controls&) = delete;

  // Size steps: each stores the new setting and lays the frame out again.
  void incr_input_window_size();
  void decr_input_window_size();
  void incr_chan_window_size();
  void decr_chan_window_size();
  void incr_automap_size();
  void decr_automap_size();

  // The main output: scrolling by hand first stops following the newest text.
  void scroll_up();
  void scroll_down();
  void scroll_up(int lines);
  void scroll_down(int lines);
  void enable_scrolling();
  void disable_scrolling();
  int scrolling_enabled();
  // Scroll bar per the setting, following again, the output laid out anew.
  void reset_scrollbars();
  int has_mouse_selection();
  void clear_mouse_selection();

  // The channel window's current channel.
  void clear_channel_window_selection();
  void set_channel_window_scrolling(int on);
  int channel_window_scrolling_enabled();

  // Shows or hides the automap per its setting.
  void enable_automap();
  // Stores the automap setting, checks its menu item, shows or hides it and lays out.
  void set_automap_display_enable(int on);
  void toggle_automap_display();
  // The k-th popup (newest first) shown or hidden; only while playing.
  void toggle_popup_window(int number);

private:
  void relayout_and_repaint();

  tesk_mw& frame_;
};
