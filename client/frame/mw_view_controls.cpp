#include "client/frame/mw_view_controls.h"

#include "client/config/config_listener.h"
#include "client/config/rconfig.h"
#include "client/frame/mw_appearance.h"
#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "client/layout/size_steps.h"
#include "client/output/main_output_window.h"
#include "client/protocol/login_state.h"

tesk_mw_view_controls::tesk_mw_view_controls(tesk_mw& frame, tesk_mw_appearance& appearance)
  : frame_(frame), appearance_(appearance)
{
}

void tesk_mw_view_controls::relayout_and_repaint()
{
  frame_.resize();
  frame_.Refresh(false);
}

void tesk_mw_view_controls::zoom_in() { appearance_.zoom_in(); }
void tesk_mw_view_controls::zoom_out() { appearance_.zoom_out(); }

void tesk_mw_view_controls::incr_input_window_size()
{
  RConfig::SetInputHeight(tesk_input_height_increased(RConfig::GetInputHeight()));
  relayout_and_repaint();
}

void tesk_mw_view_controls::decr_input_window_size()
{
  RConfig::SetInputHeight(tesk_input_height_decreased(RConfig::GetInputHeight()));
  relayout_and_repaint();
}

void tesk_mw_view_controls::incr_chan_window_size()
{
  RConfig::SetChannelHeight(tesk_channel_height_increased(RConfig::GetChannelHeight()));
  frame_.resize();
}

void tesk_mw_view_controls::decr_chan_window_size()
{
  RConfig::SetChannelHeight(tesk_channel_height_decreased(RConfig::GetChannelHeight()));
  frame_.resize();
}

void tesk_mw_view_controls::incr_automap_size()
{
  frame_.panels().automap_window()->incr_size();
  relayout_and_repaint();
}

void tesk_mw_view_controls::decr_automap_size()
{
  frame_.panels().automap_window()->decr_size();
  relayout_and_repaint();
}

void tesk_mw_view_controls::scroll_up()
{
  frame_.main_output->disable_scrolling();
  frame_.main_output->scroll_up();
}

void tesk_mw_view_controls::scroll_down()
{
  frame_.main_output->disable_scrolling();
  frame_.main_output->scroll_down();
}

void tesk_mw_view_controls::scroll_up(int lines)
{
  frame_.main_output->disable_scrolling();
  frame_.main_output->scroll_up(lines);
}

void tesk_mw_view_controls::scroll_down(int lines)
{
  frame_.main_output->disable_scrolling();
  frame_.main_output->scroll_down(lines);
}

void tesk_mw_view_controls::enable_scrolling() { frame_.main_output->enable_scrolling(); }
void tesk_mw_view_controls::disable_scrolling() { frame_.main_output->disable_scrolling(); }
int tesk_mw_view_controls::scrolling_enabled() { return frame_.main_output->scrolling_enabled(); }

void tesk_mw_view_controls::reset_scrollbars()
{
  tesk_main_window* out = frame_.main_output;
  // The pane re-applies this setting whenever it lays itself out.
  out->settings.mw_scrollbar = RConfig::GetMwScrollbar() ? 1 : 0;
  out->set_scrollbar_enable(out->settings.mw_scrollbar);
  out->enable_scrolling();
  out->resize(1);
}

int tesk_mw_view_controls::has_mouse_selection()
{
  return frame_.main_output->text_control->view.has_mouse_selection();
}

void tesk_mw_view_controls::clear_mouse_selection()
{
  frame_.main_output->text_control->view.clear_mouse_selection();
}

void tesk_mw_view_controls::clear_channel_window_selection()
{
  frame_.panels().channel_window()->clear_mouse_selection();
}

void tesk_mw_view_controls::set_channel_window_scrolling(int on)
{
  frame_.panels().channel_window()->set_current_channel_scrolling(on);
}

int tesk_mw_view_controls::channel_window_scrolling_enabled()
{
  return frame_.panels().channel_window()->current_channel_scrolling_enabled();
}

void tesk_mw_view_controls::enable_automap()
{
  frame_.panels().enable_automap();
}

void tesk_mw_view_controls::set_automap_display_enable(int on)
{
  on = on ? 1 : 0;
  RConfig::SetAutomapEnable(on);
  frame_.menu_checks().set(TESK_MENU_AUTOMAP_DISPLAY, on);
  enable_automap();
  frame_.resize();
}

void tesk_mw_view_controls::toggle_automap_display()
{
  set_automap_display_enable(!RConfig::GetAutomapEnable());
}

void tesk_mw_view_controls::toggle_popup_window(int number)
{
  if (frame_.login_state() != TESK_LOGIN_PLAYING)
    return;
  frame_.panels().popup_manager().toggle_window(number);
}
