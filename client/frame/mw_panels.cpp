#include "client/frame/mw_panels.h"

#include "client/audio/audio_object.h"
#include "client/audio/soundpack.h"
#include "client/config/rconfig.h"
#include "client/output/ansi_palette.h"
#include "tesk_client_core/debug_log.h"

#include <wx/window.h>

namespace {

void place(tesk_embedded_window* window, const tesk_layout_place& p)
{
  if (p.placed)
    window->SetSize(p.rect.x, p.rect.y, p.rect.width, p.rect.height);
}

}  // namespace

tesk_mw_panels::tesk_mw_panels(wxWindow* frame, tesk_panel_host& host)
  : frame_(frame),
    host_(host),
    status_display_(new tesk_status_display_placeholder(frame)),
    status_bar_(new tesk_status_bar_placeholder(frame)),
    group_display_(new tesk_group_display_placeholder(frame)),
    channel_(new tesk_channel_placeholder(frame)),
    automap_(new tesk_automap_placeholder(frame)),
    buttons_(frame),
    routing_(host.host_main_output()),
    dispatcher_(*this, routing_)
{
  routing_.set_channel_panel(channel_);
  buttons_.popups.set_display_closing([this](tesk_output_sink* d) { routing_.forget_display(d); });
}

tesk_layout_settings tesk_mw_panels::settings_from_config()
{
  tesk_layout_settings s;
  s.layout = RConfig::GetLayout();
  s.automap_enabled = RConfig::GetAutomapEnable();
  s.automap_docked = RConfig::GetAutomapDocked();
  s.group_status = RConfig::GetGroupStatus();
  s.direction_buttons = RConfig::GetDirectionButton();
  s.hint_buttons = RConfig::GetHintButton();
  s.fkey_buttons = RConfig::GetFkeyButton();
  s.popup_display = RConfig::GetPopupDisplay();
  s.status_bar = RConfig::GetStatusBar();
  s.hpbar = RConfig::GetHpbarEnable();
  s.exp_display = RConfig::GetExpDisplay();
  s.enemy_hpbar = RConfig::GetEnemyHpbarEnable();
  s.channel_window = RConfig::GetChannelWindow();
  s.channel_height = RConfig::GetChannelHeight();
  s.input_height = RConfig::GetInputHeight();
  return s;
}

tesk_tag_settings tesk_mw_panels::tag_settings()
{
  return tesk_tag_settings_from_config();
}

void tesk_mw_panels::process_tagged_data(const char* name, const char* data, int length)
{
  dispatcher_.process_tagged_data(name, data, length);
}

void tesk_mw_panels::display_socket_data(const char* text, int length)
{
  routing_.display_socket_data(text, length, RConfig::GetChannelWindow(), RConfig::GetChannelDupe());
}

void tesk_mw_panels::size_event(int width, int height)
{
  if (!size_memory_.size_event(width, height)) {
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::OnResize() - ignoring double resize.\n");
    return;
  }
  resize();
}

void tesk_mw_panels::resize()
{
  int w = 0;
  int h = 0;
  frame_->GetClientSize(&w, &h);
  size_memory_.effective_size(w, h, &w, &h);
  tesk_layout_settings s = settings_from_config();
  if (s.input_height <= 0)
    s.input_height = host_.host_default_input_height();
  tesk_layout_panel_sizes sizes;
  sizes.automap_width = automap_->get_x_size();
  sizes.automap_height = automap_->get_y_size();
  sizes.group_height = group_display_->get_ysize();
  sizes.fkey_min_width = 1;
  layout_ = tesk_compute_layout(w, h, s, host_.host_login_state(), sizes);
  apply(layout_, s);
}

void tesk_mw_panels::apply(const tesk_layout& l, const tesk_layout_settings& s)
{
  buttons_.direction->Show(l.direction_buttons_shown != 0);
  place(buttons_.direction, l.direction_buttons);
  buttons_.hint->Show(l.hint_buttons_shown != 0);
  place(buttons_.hint, l.hint_buttons);
  buttons_.fkey->Show(l.fkey_buttons_shown != 0);
  place(buttons_.fkey, l.fkey_buttons);
  buttons_.popup_bar->Show(l.popup_buttons_shown != 0);
  place(buttons_.popup_bar, l.popup_buttons);

  group_display_->dock_mode = tesk_layout_has_left_column(s.layout) ? 1 : 2;
  if (l.group_display.placed) {
    place(group_display_, l.group_display);
    group_display_->repaint();
  }
  if (l.automap.placed && s.automap_docked)
    place(automap_, l.automap);

  place(status_bar_, l.status_bar);
  status_bar_->repaint();

  tesk_status_values& v = status_display_->values();
  v.hpbar_shown = s.hpbar ? 1 : 0;
  v.exp_shown = s.exp_display ? 1 : 0;
  v.enemy_shown = s.enemy_hpbar ? 1 : 0;
  if (l.status_display.placed) {
    place(status_display_, l.status_display);
    status_display_->repaint();
  }

  channel_->Show(l.channel_window_shown != 0);
  place(channel_, l.channel_window);

  host_.host_place_text(l.main_output.rect, l.input_window.rect);

  // Until the output display holds them, the docked automap and group display
  // of the embedded layout sit in the output's top-right corner.
  if (!tesk_layout_has_left_column(s.layout)) {
    const tesk_rect& out = l.main_output.rect;
    if (s.automap_docked)
      automap_->SetSize(out.x + out.width - automap_->get_x_size() - tesk_layout::margin, out.y + tesk_layout::margin,
                        automap_->get_x_size(), automap_->get_y_size());
    group_display_->SetSize(out.x + out.width - tesk_layout::left_column_group_width - tesk_layout::margin,
                            out.y + tesk_layout::margin + (s.automap_docked && s.automap_enabled
                                                             ? automap_->get_y_size() + tesk_layout::automap_group_gap
                                                             : 0),
                            tesk_layout::left_column_group_width, group_display_->get_ysize());
  }
}

void tesk_mw_panels::enable_automap()
{
  // No floating map frame exists yet, so an undocked map stays hidden.
  const int shown = RConfig::GetAutomapEnable() && RConfig::GetAutomapDocked();
  automap_->Show(shown != 0);
}

void tesk_mw_panels::use_player_config(const char* name)
{
  RConfig::UseConfig(name);
  // The character's own font colours from now on.
  ansi_palette = ansi_palette_for_setting(RConfig::GetFontColors());
}

void tesk_mw_panels::play_sound_tag(const char* data)
{
  // With no stream running a playout would be destroyed at once: skip the decoding too.
  if (!tesk_audio_object::global_audio_enabled) {
    tesk_log(TESK_LOG_VERBOSE, "tesk_mw_panels::play_sound_tag() - audio is off, '%s' not played.\n",
             tesk_escaped(data ? data : "").text());
    return;
  }
  tesk_soundpack::Instance()->parse_audio_tag(data);
}

void tesk_mw_panels::set_uuid(const char* data)
{
  RConfig::set_uuid(data);
}

void tesk_mw_panels::reset()
{
  buttons_.popups.clear();
  status_display_->values().reset();
  status_display_->show_panel(0);
  status_bar_->reset();
  status_bar_->show_panel(0);
  group_display_->update("");
}
