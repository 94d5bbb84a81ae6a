#include "client/panels/status/status_display.h"

#include "client/panels/status/status_display_drawing.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

namespace {

constexpr int border_width = 1;   // the bevel takes one pixel on each side

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_status_display, tesk_status_display_base)
  EVT_MOUSE_EVENTS(tesk_status_display::mouse_event_handler)
wxEND_EVENT_TABLE()

tesk_status_display::tesk_status_display(wxWindow* parent, int id, const wxString& name)
  : tesk_status_display_base(parent, id, name)
{
  Hide();
  compute_layout();
}

void tesk_status_display::reset()
{
  values_.reset();
  Hide();
}

void tesk_status_display::compute_layout()
{
  const int inner = border_sides ? 2 * border_width : 0;
  layout_ = tesk_status_display_layout(bitmap->GetWidth() - inner, bitmap->GetHeight() - inner,
                                       values_.hpbar_shown, values_.exp_shown, values_.enemy_shown,
                                       global_button_large_font);
}

void tesk_status_display::resize(int)
{
  compute_layout();
  repaint();
}

void tesk_status_display::repaint_dc(tesk_bitmap& b)
{
  // The switches may have changed since the last size change: lay out each time.
  compute_layout();
  b.Clear(tesk_BLACK);
  if (border_sides)
    draw_bottom_mode_border(b, b.GetWidth(), b.GetHeight());
  tesk_draw_status_values(b, values_, layout_, global_button_large_font);
}

const char* tesk_status_display::tooltip_at(int x, int y) const
{
  return tesk_status_display_tooltip(values_, layout_, x, y);
}

void tesk_status_display::mouse_event_handler(wxMouseEvent& event)
{
  const char* tip = tooltip_at(event.GetX(), event.GetY());
  if (tip != tip_shown_) {
    tip_shown_ = tip;
    if (tip)
      SetToolTip(tip);
    else
      UnsetToolTip();
  }
  event.Skip();
}
