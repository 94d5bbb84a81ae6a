#include "client/frame/mw_panels.h"

#include "client/audio/audio_object.h"
#include "client/audio/sound_objects.h"
#include "client/audio/soundpack.h"
#include "client/config/rconfig.h"
#include "client/output/main_output_window.h"
#include "client/output/textctrl.h"
#include "client/output/ansi_palette.h"
#include "client/protocol/login_state.h"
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
    status_display_(new tesk_status_display(frame, wxID_ANY, "main status display")),
    status_bar_(new tesk_status_bar(frame, wxID_ANY, "main status bar")),
    group_display_(new tesk_group_display(frame, wxID_ANY, "main group display")),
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
  status_display_->border_sides = TESK_BORDER_ALL;
  status_bar_->set_scroll_lock(this);
  group_display_->set_changed_hook([this] { group_changed(); });
}

tesk_mw_panels::~tesk_mw_panels()
{
  status_bar_->set_scroll_lock(nullptr);
  group_display_->set_changed_hook(nullptr);
  if (main_output_) {
    main_output_->on_following_changed = nullptr;
    main_output_->docked_group = nullptr;
    main_output_->docked_map = nullptr;
  }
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

  dock_group_display(s);
  if (l.group_display.placed && tesk_layout_has_left_column(s.layout)) {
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

  // Until the output display holds it, the docked automap of the embedded layout
  // sits in the output's top-right corner.
  if (!tesk_layout_has_left_column(s.layout)) {
    const tesk_rect& out = l.main_output.rect;
    if (s.automap_docked)
      automap_->SetSize(out.x + out.width - automap_->get_x_size() - tesk_layout::margin, out.y + tesk_layout::margin,
                        automap_->get_x_size(), automap_->get_y_size());
  }
}

void tesk_mw_panels::attach_main_output(tesk_main_window* output)
{
  main_output_ = output;
  if (output)
    output->on_following_changed = [this] { status_bar_->refresh_changes(); };
}

void tesk_mw_panels::dock_group_display(const tesk_layout_settings& s)
{
  const int beside = tesk_layout_has_left_column(s.layout);
  group_display_->dock_mode = beside ? tesk_group_display::dock_beside : tesk_group_display::dock_inside;
  // The group status and inverted-bars settings may have changed without a new size.
  group_display_->repaint();
  if (!main_output_)
    return;
  wxWindow* parent = beside ? frame_ : main_output_->text_control;
  if (group_display_->GetParent() != parent)
    group_display_->Reparent(parent);
  main_output_->docked_group = group_display_;
  main_output_->docked_group_members = group_display_->member_count();
  main_output_->settings.group_status = s.group_status;
  main_output_->settings.logged_in = host_.host_login_state() == TESK_LOGIN_PLAYING;
  // A docked automap sits in the same corner: the group display goes below it.
  main_output_->docked_map = !beside && s.automap_docked ? automap_ : nullptr;
  main_output_->settings.automap_display = s.automap_enabled;
  main_output_->settings.automap_cell_pixels = automap_->cell_size();
}

void tesk_mw_panels::group_changed()
{
  if (!main_output_)
    return;
  main_output_->docked_group_members = group_display_->member_count();
  main_output_->settings.group_status = RConfig::GetGroupStatus();
  if (group_display_->GetParent() == main_output_->text_control)
    main_output_->resize(0);
}

int tesk_mw_panels::scrolling_enabled()
{
  return main_output_ ? main_output_->scrolling_enabled() : 1;
}

void tesk_mw_panels::enable_scrolling()
{
  if (main_output_)
    main_output_->enable_scrolling();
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
  dispatcher_.drop_waiting_login();
  popups_->clear();
  status_display_->reset();
  status_bar_->reset();
  group_display_->reset();
  automap_->full_clear();
  // The next session's first "dirs" may name no exits: the old room's must not show.
  automap_->set_exit_mask(0);
  button_bars_.direction.enable_exits(0);
  button_bars_.disconnected();
}

void tesk_mw_panels::end_server_stream()
{
  if (routing_.channel_diversion())
    routing_.channel_undivert();
  channel_->end_server_stream();
}

void tesk_mw_panels::automap_wall_bump()
{
  wall_bumps++;
  new tesk_audio_wall_bump();   // plays and is freed by the mixer; gone at once while audio is off
}
