#include "client/panels/group/group_display.h"

#include "client/config/rconfig.h"
#include "client/layout/mw_layout.h"
#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <algorithm>

namespace {

constexpr int initial_side = 20;

tesk_color theme_panel_frame_colour()
{
  return current_button_theme ? current_button_theme->color[theme_panel_frame] : tesk_GREY;
}

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_group_display, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_group_display::mouse_event_handler)
  EVT_SET_FOCUS(tesk_group_display::OnFocusGot)
wxEND_EVENT_TABLE()

tesk_group_display::tesk_group_display(wxWindow* parent, int id, const wxString& name)
  : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0),
    rows_(tesk_measure_group_rows(global_button_large_font)),
    frame_colour_(theme_panel_frame_colour())
{
  Hide();
  reposition_window();
  repaint();
}

void tesk_group_display::update(const char* data)
{
  // Servers repeat the list with every status report: the same members shown the same
  // way need no new tooltip, layout or paint.
  const bool shown = RConfig::GetGroupStatus() != TESK_GROUP_OFF;
  if (data && members_.count() > 0 && IsShown() == shown && shown_payload_ == data)
    return;
  // The old members go now: no tooltip may point at them.
  tip_member_ = nullptr;
  UnsetToolTip();
  shown_payload_.clear();
  if (!members_.parse(data)) {
    Hide();
  } else {
    reposition_window();
    Show(shown);
    repaint();
    shown_payload_ = data;
  }
  if (changed_)
    changed_();
}

void tesk_group_display::reset()
{
  Hide();
  tip_member_ = nullptr;
  UnsetToolTip();
  members_.clear();
  shown_payload_.clear();
  if (changed_)
    changed_();
}

int tesk_group_display::get_ysize() const
{
  int height = tesk_group_height(members_, rows_);
  if (GetParent()) {
    const int room = GetParent()->GetClientSize().GetHeight();
    if (room > 0)
      height = std::min(height, room);
  }
  return std::max(height, 1);
}

int tesk_group_display::reposition_window()
{
  const int needed = get_ysize();
  const wxRect r = GetRect();
  if (r.height == needed)
    return 0;
  const int y = RConfig::GetLayout() == TESK_LAYOUT_LEFT_BOTTOM ? r.y + r.height - needed : r.y;
  SetSize(r.x, y, r.width, needed);
  return 1;
}

void tesk_group_display::change_button_font()
{
  rows_ = tesk_measure_group_rows(global_button_large_font);
  reposition_window();
  repaint();
}

void tesk_group_display::change_theme()
{
  frame_colour_ = theme_panel_frame_colour();
  repaint();
}

void tesk_group_display::resize(int)
{
}

void tesk_group_display::repaint_dc(tesk_bitmap& b)
{
  tesk_draw_group(b, members_, rows_, dock_mode, RConfig::GetGroupStatus(),
                  RConfig::UseGroupStatusInvertedBars(), frame_colour_, global_button_large_font);
}

wxString tesk_group_display::tooltip_at(int y) const
{
  const hpbar_display_data* m = tesk_group_member_at(members_, rows_, y);
  if (!m)
    return wxString();
  return wxString("Status for group member '") + wxString(m->name, wxConvISO8859_1) + "'.";
}

void tesk_group_display::mouse_event_handler(wxMouseEvent& event)
{
  const hpbar_display_data* m = tesk_group_member_at(members_, rows_, event.GetY());
  if (m != tip_member_) {
    tip_member_ = m;
    if (m)
      SetToolTip(tooltip_at(event.GetY()));
    else
      UnsetToolTip();
  }
  event.Skip();
}

void tesk_group_display::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
