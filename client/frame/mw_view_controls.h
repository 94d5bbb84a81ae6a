#pragma once
// The main frame's view actions: input line, channel window and automap sizes,
// the main output's scrolling and selection, the channel window's scrolling, the
// font size, the automap's display switch and the popups. The frame owns one;
// the command line, the client commands and the menus call it directly.

#include "client/widgets/view_actions.h"

class tesk_mw;
class tesk_mw_appearance;

class tesk_mw_view_controls : public tesk_view_actions
{
public:
  tesk_mw_view_controls(tesk_mw& frame, tesk_mw_appearance& appearance);
  tesk_mw_view_controls(const tesk_mw_view_controls&) = delete;
  tesk_mw_view_controls& operator=(const tesk_mw_view_controls&) = delete;

  // tesk_view_actions
  int scrolling_enabled() override;
  void enable_scrolling() override;
  void disable_scrolling() override;
  void scroll_up() override;
  void scroll_down() override;
  void scroll_up(int lines) override;
  void scroll_down(int lines) override;
  int has_mouse_selection() override;
  void clear_mouse_selection() override;
  void clear_channel_window_selection() override;
  int channel_window_scrolling_enabled() override;
  void set_channel_window_scrolling(int on) override;
  void zoom_in() override;
  void zoom_out() override;
  void incr_input_window_size() override;
  void decr_input_window_size() override;
  void incr_chan_window_size() override;
  void decr_chan_window_size() override;
  void incr_automap_size() override;
  void decr_automap_size() override;
  void toggle_automap_display() override;
  void toggle_popup_window(int number) override;

  // Scroll bar per the setting, following again, the output laid out anew.
  void reset_scrollbars();
  // Shows or hides the automap per its setting.
  void enable_automap();
  // Stores the automap setting, checks its menu item, shows or hides it and lays out.
  void set_automap_display_enable(int on);

private:
  void relayout_and_repaint();

  tesk_mw& frame_;
  tesk_mw_appearance& appearance_;
};
