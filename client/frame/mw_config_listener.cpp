#include "client/frame/mw_config_listener.h"

#include "client/audio/output/audio_output.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "client/protocol/login_state.h"
#include "tesk_client_core/debug_log.h"

tesk_mw_config_listener::tesk_mw_config_listener(tesk_mw& frame) : frame_(frame)
{
}

void tesk_mw_config_listener::set_menu_check(int menu_item, int checked)
{
  frame_.menu_checks().set(menu_item, checked);
}

void tesk_mw_config_listener::set_config_update_pending()
{
  frame_.set_config_update_pending(1);
}

int tesk_mw_config_listener::is_logged_in()
{
  return frame_.login_state() == TESK_LOGIN_PLAYING;
}

void tesk_mw_config_listener::relayout()
{
  frame_.resize();
  frame_.Refresh(false);
}

void tesk_mw_config_listener::show_panel(int panel, int shown)
{
  tesk_mw_panels& p = frame_.panels();
  switch (panel) {
    case TESK_PANEL_STATUS_BAR: p.status_bar_window()->show_panel(shown); break;
    case TESK_PANEL_SKY_BAR: p.status_bar_window()->show_sky_bar(shown); break;
    case TESK_PANEL_STATUS_DISPLAY: p.status_display_window()->show_panel(shown); break;
    case TESK_PANEL_GROUP_DISPLAY: p.group_display_window()->Show(shown != 0); break;
    // The layout shows the channel window only while playing; it runs next.
    case TESK_PANEL_CHANNEL_WINDOW: p.channel_window()->Show(shown && frame_.login_state() == TESK_LOGIN_PLAYING); break;
    default:
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_mw_config_listener::show_panel(), unknown panel %d.\n", panel);
      break;
  }
}

void tesk_mw_config_listener::set_status_display_switches(int exp_display, int hpbar, int enemy_hpbar)
{
  tesk_status_values& v = frame_.panels().status_display_window()->values();
  v.exp_shown = exp_display ? 1 : 0;
  v.hpbar_shown = hpbar ? 1 : 0;
  v.enemy_shown = enemy_hpbar ? 1 : 0;
}

void tesk_mw_config_listener::change_layout(int)
{
  frame_.menu_view_change_layout_helper();
}

void tesk_mw_config_listener::change_theme(int which)
{
  frame_.global_change_theme(which);
}

void tesk_mw_config_listener::global_font_resync()
{
  frame_.global_font_resync();
}

void tesk_mw_config_listener::button_font_resync()
{
  frame_.button_font_resync();
}

void tesk_mw_config_listener::set_main_scrollbar(int shown)
{
  tesk_main_window* out = frame_.main_output;
  out->settings.mw_scrollbar = shown ? 1 : 0;
  out->set_scrollbar_enable(out->settings.mw_scrollbar);
  out->enable_scrolling();
  out->refresh();
}

void tesk_mw_config_listener::refresh_frame(int automap_size)
{
  frame_.panels().automap_window()->set_size(automap_size);
  frame_.view().enable_automap();
  frame_.view().reset_scrollbars();
  frame_.menu_view_change_layout_helper();
}

int tesk_mw_config_listener::start_audio()
{
  if (::start_audio())
    return 1;
  // A server or a remote session has no sound device: say so once, not on every try.
  if (!no_device_told_) {
    no_device_told_ = 1;
    frame_.queue_message(no_sound_device_message);
  }
  return 0;
}

void tesk_mw_config_listener::stop_audio()
{
  ::stop_audio();
}
