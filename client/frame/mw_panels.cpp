#include "client/frame/mw_panels.h"

#include "client/audio/audio_object.h"
#include "client/audio/soundpack.h"
#include "client/config/rconfig.h"
#include "tesk_client_core/debug_log.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>

namespace {

void place(tesk_embedded_window* window, const tesk_layout_place& p)
{
  if (p.placed)
    window->SetSize(p.rect.x, p.rect.y, p.rect.width, p.rect.height);
}

void place(tesk_transparent_window& panel, const tesk_layout_place& p)
{
  if (p.placed)
    panel.SetSize(p.rect.x, p.rect.y, p.rect.width, p.rect.height);
}

}  // namespace

tesk_mw_panels::tesk_mw_panels(wxWindow* frame, tesk_panel_host& host)
  : frame_(frame),
    host_(host),
    status_display_(new tesk_status_display_placeholder(frame)),
    status_bar_(new tesk_status_bar_placeholder(frame)),
    group_display_(new tesk_group_display_placeholder(frame)),
    automap_frame_(new tesk_automap_frame(frame, "Gloamreach Map", *this)),
    automap_(new tesk_automap_display(frame, *this)),
    button_bars_(frame, nullptr),
    routing_(host.host_main_output()),
    channel_(new tesk_channel_window(frame)),
    popups_(new tesk_popup_manager(frame, *this)),
    dispatcher_(*this, routing_)
{
  routing_.set_channel_panel(channel_.get());
  const wxRect screen = wxGetClientDisplayRect();
  popups_->set_screen_size(screen.GetWidth(), screen.GetHeight());
}

tesk_mw_panels::~tesk_mw_panels()
{
  routing_.set_channel_panel(nullptr);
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
  sizes.fkey_min_width = tesk_fkey_manager::calc_min_xsize(tesk_layout::bottom_bar_height);
  layout_ = tesk_compute_layout(w, h, s, host_.host_login_state(), sizes);
  apply(layout_, s);
}

void tesk_mw_panels::apply(const tesk_layout& l, const tesk_layout_settings& s)
{
  place(button_bars_.direction, l.direction_buttons);
  button_bars_.direction.Show(l.direction_buttons_shown != 0);
  place(button_bars_.hint, l.hint_buttons);
  button_bars_.hint.Show(l.hint_buttons_shown != 0);
  place(button_bars_.fkey, l.fkey_buttons);
  button_bars_.fkey.Show(l.fkey_buttons_shown != 0);
  if (l.popup_buttons.placed)
    popups_->SetSize(l.popup_buttons.rect.x, l.popup_buttons.rect.y, l.popup_buttons.rect.width,
                     l.popup_buttons.rect.height);
  popups_->Show(l.popup_buttons_shown != 0);

  group_display_->dock_mode = tesk_layout_has_left_column(s.layout) ? 1 : 2;
  if (l.group_display.placed) {
    place(group_display_, l.group_display);
    group_display_->repaint();
  }
  if (l.automap.placed && s.automap_docked)
    place(automap_, l.automap);
  if (!s.automap_docked && l.automap_frame_client.placed) {
    automap_frame_->SetClientSize(std::max(l.automap_frame_client.rect.width, 1),
                                  std::max(l.automap_frame_client.rect.height, 1));
    place(automap_, l.automap);
  }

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

  if (l.channel_window.placed)
    channel_->SetSize(l.channel_window.rect.x, l.channel_window.rect.y, l.channel_window.rect.width,
                      l.channel_window.rect.height);
  channel_->Show(l.channel_window_shown != 0);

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
  const int enabled = RConfig::GetAutomapEnable() != 0;
  const int docked = RConfig::GetAutomapDocked() != 0;
  wxWindow* home = docked ? frame_ : automap_frame_;
  if (automap_->GetParent() != home)
    set_automap_dock_state();
  automap_->Show(enabled != 0);
  automap_frame_->Show(enabled && !docked);
}

void tesk_mw_panels::set_automap_dock_state()
{
  const int enabled = RConfig::GetAutomapEnable() != 0;
  if (RConfig::GetAutomapDocked()) {
    automap_->Reparent(frame_);
    automap_frame_->Hide();
  } else {
    automap_->Reparent(automap_frame_);
    automap_->SetSize(0, 0, automap_->get_x_size(), automap_->get_y_size());
    automap_frame_->SetClientSize(std::max(automap_->get_x_size(), 1), std::max(automap_->get_y_size(), 1));
    automap_frame_->Show(enabled != 0);
    automap_frame_->Refresh(false);
  }
  automap_->Show(enabled != 0);
}

void tesk_mw_panels::use_player_config(const char* name)
{
  RConfig::UseConfig(name);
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
  popups_->clear();
  status_display_->values().reset();
  status_display_->show_panel(0);
  status_bar_->reset();
  status_bar_->show_panel(0);
  group_display_->update("");
  automap_->full_clear();
  button_bars_.disconnected();
}
