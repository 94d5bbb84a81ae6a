#include "client/map/window/automap_renderer.h"

#include "client/config/rconfig.h"
#include "client/layout/size_steps.h"
#include "client/map/map_sector.h"
#include "client/map/window/automap_host.h"
#include "client/protocol/login_state.h"
#include "client/widgets/frame_hooks.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

namespace {

constexpr int initial_side = 20;

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_automap_renderer, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_automap_renderer::mouse_event_handler)
  EVT_SET_FOCUS(tesk_automap_renderer::focus_handler)
wxEND_EVENT_TABLE()

tesk_automap_renderer::tesk_automap_renderer(wxWindow* parent, const wxString& name, tesk_automap_host& host)
  : tesk_embedded_window(parent, wxID_ANY, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0),
    host_(host),
    model_(RConfig::GetAutomapSize(), [this] { return host_.automap_login_state() == TESK_LOGIN_PLAYING; })
{
  RConfig::SetAutomapSize(model_.cell_size());
}

void tesk_automap_renderer::display_socket_data(const char* data, int length)
{
  model_.receive(data, length);
  repaint();
}

void tesk_automap_renderer::walk_fail(const char* data, int length)
{
  if (model_.walk_fail(data, length)) {
    host_.automap_wall_bump();
    repaint();
  }
}

void tesk_automap_renderer::periodic_update()
{
  if (model_.periodic_update())
    repaint();
}

void tesk_automap_renderer::full_clear()
{
  model_.full_clear();
  repaint();
}

void tesk_automap_renderer::set_exit_mask(int exits)
{
  model_.exit_mask = exits;
  repaint();
}

void tesk_automap_renderer::apply_size(int cells)
{
  model_.set_cell_size(cells);
  RConfig::SetAutomapSize(model_.cell_size());
  repaint();
}

void tesk_automap_renderer::set_size(int cells)
{
  apply_size(tesk_automap_cell_size_set(cells));
}

void tesk_automap_renderer::incr_size()
{
  apply_size(tesk_automap_cell_size_increased(model_.cell_size()));
}

void tesk_automap_renderer::decr_size()
{
  apply_size(tesk_automap_cell_size_decreased(model_.cell_size()));
}

void tesk_automap_renderer::pointer_event(int kind, int x, int y)
{
  if (host_.automap_login_state() != TESK_LOGIN_PLAYING)
    return;
  const int sector = tesk_map_sector(x, y, model_.view_size(), model_.cell_size());
  if (kind == pointer_enter || kind == pointer_leave) {
    pointer_.inside = kind == pointer_enter;
    pointer_.sector = sector;
    repaint();
    return;
  }
  if (kind == pointer_left_down) {
    if (const char* command = tesk_map_sector_command(sector))
      host_.automap_send_command(command);
    return;
  }
  if (sector != pointer_.sector) {
    pointer_.sector = sector;
    repaint();
  }
}

void tesk_automap_renderer::mouse_event_handler(wxMouseEvent& event)
{
  int kind = pointer_other;
  if (event.Entering())
    kind = pointer_enter;
  else if (event.Leaving())
    kind = pointer_leave;
  else if (event.LeftDown())
    kind = pointer_left_down;
  pointer_event(kind, event.GetX(), event.GetY());
  event.Skip();
}

void tesk_automap_renderer::focus_handler(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}

void tesk_automap_renderer::resize(int)
{
}

void tesk_automap_renderer::repaint_dc(tesk_bitmap& bitmap)
{
  model_.set_scale(bitmap.GetScale());
  bitmap.SetFineShapes(1);
  tesk_map_draw_view(bitmap, model_, pointer_, global_font);
}
