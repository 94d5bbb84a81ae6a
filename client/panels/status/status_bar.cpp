#include "client/panels/status/status_bar.h"

#include "client/config/rconfig.h"
#include "client/widgets/images.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int border_width = 1;   // the bevel takes one pixel on each side

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_status_bar, tesk_status_display_base)
  EVT_MOUSE_EVENTS(tesk_status_bar::mouse_event_handler)
wxEND_EVENT_TABLE()

tesk_status_bar::tesk_status_bar(wxWindow* parent, int id, const wxString& name)
  : tesk_status_display_base(parent, id, name),
    sky_bar_(new tesk_sky_bar(this, wxID_ANY, "sky bar"))
{
  border_sides = TESK_BORDER_ALL;
  reset();
}

void tesk_status_bar::reset()
{
  pings_.reset();
  time_text_[0] = 0;
  for (int& icon : icons_)
    icon = 0;
  Hide();
  sky_bar_->Show(RConfig::GetSkyBar() != 0);
  repaint_all();
}

void tesk_status_bar::repaint_all()
{
  remember(view());
  repaint();
}

void tesk_status_bar::remember(const tesk_status_bar_view& v)
{
  asked_ = v;
  if (strcmp(asked_time_, time_text_) != 0)
    snprintf(asked_time_, sizeof asked_time_, "%s", time_text_);
  asked_.time_text = asked_time_;
}

// Each tag changes one item of the bar at most, and the server's clock changes the time
// of day at every step: painting just that item keeps an idle client cheap.
void tesk_status_bar::refresh_changes()
{
  const tesk_status_bar_view now = view();
  tesk_status_bar_area areas[tesk_status_bar_max_changes];
  const int n = tesk_status_bar_changes(layout_, asked_, now, global_button_large_font, bitmap->GetWidth(),
                                        bitmap->GetHeight(), areas);
  for (int i = 0; i < n; i++)
    RefreshRect(wxRect(areas[i].x, areas[i].y, areas[i].width, areas[i].height), false);
  remember(now);
}

void tesk_status_bar::update_sky_display(const char* data)
{
  tesk_sky_view sky;
  const int result = tesk_parse_skystate(data, &sky, time_text_);
  if (result == TESK_SKYSTATE_BAD_TERRAIN) {
    tesk_log(TESK_LOG_DEBUG, "tesk_status_bar::update_sky_display() - bad value for terrain field.\n");
    return;
  }
  if (result == TESK_SKYSTATE_BAD_MINUTE) {
    tesk_log(TESK_LOG_DEBUG, "tesk_status_bar::update_sky_display() - bad value for current_minute.\n");
    return;
  }
  sky_bar_->update_time(sky.outside, sky.sky_visible, sky.overcast, sky.terrain, sky.minute);
  refresh_changes();
}

void tesk_status_bar::update_icon_display(const char* data)
{
  tesk_parse_icons(data, icons_);
  refresh_changes();
}

void tesk_status_bar::resize(int)
{
  int pw = 0;
  int ph = 0;
  int tw = 0;
  int th = 0;
  if (global_button_large_font) {
    global_button_large_font->GetTextSize("00000 ms", &pw, &ph);
    global_button_large_font->GetTextSize("00:00 pm", &tw, &th);
  }
  const int padlock = lock_bitmap ? lock_bitmap->GetWidth() : lock_side;
  layout_ = tesk_compute_status_bar_layout(bitmap->GetWidth() - 2 * border_width,
                                           bitmap->GetHeight() - 2 * border_width, padlock, pw, ph, tw);
  sky_bar_->SetSize(layout_.sky_x, layout_.sky_y, layout_.sky_width, layout_.sky_height);
  repaint_all();
}

tesk_status_bar_view tesk_status_bar::view()
{
  tesk_status_bar_view v;
  v.ping_count = pings_.count();
  v.ping_average = pings_.average();
  v.time_text = time_text_;
  for (int i = 0; i < tesk_icon_count; i++)
    v.icons[i] = icons_[i];
  v.frozen = scroll_lock_ && !scroll_lock_->scrolling_enabled();
  return v;
}

void tesk_status_bar::repaint_dc(tesk_bitmap& b)
{
  b.Clear(tesk_BLACK);
  tesk_draw_status_bar(b, layout_, view(), global_button_large_font);
  if (border_sides)
    draw_bottom_mode_border(b, b.GetWidth(), b.GetHeight());
}

void tesk_status_bar::mouse_event_handler(wxMouseEvent& event)
{
  const tesk_status_bar_view v = view();
  if (event.LeftDown() && tesk_status_bar_unlocks(layout_, v, event.GetX())) {
    scroll_lock_->enable_scrolling();
    return;
  }
  const char* tip = tesk_status_bar_tooltip(layout_, v, event.GetX());
  if (tip != tip_shown_) {
    tip_shown_ = tip;
    if (tip)
      SetToolTip(tip);
    else
      UnsetToolTip();
  }
  event.Skip();
}
