#include "client/panels/status/status_display_base.h"

#include "client/widgets/frame_hooks.h"
#include "tesk_video/colors.h"

#include <wx/event.h>

namespace {

constexpr int initial_side = 20;

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_status_display_base, tesk_embedded_window)
  EVT_SET_FOCUS(tesk_status_display_base::OnFocusGot)
wxEND_EVENT_TABLE()

tesk_status_display_base::tesk_status_display_base(wxWindow* parent, int id, const wxString& name)
  : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0)
{
}

void tesk_status_display_base::draw_bottom_mode_border(tesk_bitmap& bitmap, int width, int height)
{
  if (flash_count >= 1) {
    const tesk_color colour = (flash_count % 2) ? tesk_WHITE : tesk_BLACK;
    draw_strong_border(bitmap, width, height, border_sides | TESK_BORDER_TOP, &colour);
    return;
  }
  draw_strong_border(bitmap, width, height, border_sides, nullptr);
}

void tesk_status_display_base::start_newbie_demo_mode_flashing()
{
  start_flash(flash_steps, default_flash_interval);
}

int tesk_status_display_base::animation_callback(int milliseconds)
{
  return advance_flash(milliseconds);
}

void tesk_status_display_base::change_theme()
{
  repaint();
}

void tesk_status_display_base::change_button_font()
{
  ResetSize();
  repaint();
}

void tesk_status_display_base::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
