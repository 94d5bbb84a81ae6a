#include "client/output/textctrl.h"

#include "client/widgets/clipboard.h"
#include "tesk_core/buffer.h"
#include "tesk_socket/url_extract.h"
#include "tesk_wx/font.h"

wxBEGIN_EVENT_TABLE(tesk_textctrl, tesk_embedded_window)
  EVT_SET_FOCUS(tesk_textctrl::OnFocusGot)
  EVT_MOUSE_EVENTS(tesk_textctrl::mouse_event_handler)
  EVT_MOUSE_CAPTURE_LOST(tesk_textctrl::mouse_capture_lost_handler)
wxEND_EVENT_TABLE()

tesk_textctrl::tesk_textctrl(wxWindow* parent, int id, const wxString& name, const wxPoint& pos,
                             const wxSize& size, long style)
    : tesk_embedded_window(parent, id, name, pos, size, style)
{
  view.set_host(this);
  view.set_display_font(global_font);
  view.resize(bitmap->GetWidth(), bitmap->GetHeight());
}

tesk_textctrl::~tesk_textctrl()
{
  if (HasCapture())
    ReleaseMouse();
  view.set_host(nullptr);
}

void tesk_textctrl::resize(int)
{
  view.resize(bitmap->GetWidth(), bitmap->GetHeight());
}

void tesk_textctrl::repaint_dc(tesk_bitmap& target)
{
  view.paint(target);
}

int tesk_textctrl::animation_callback(int elapsed_ms)
{
  return view.animation_callback(elapsed_ms);
}

void tesk_textctrl::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}

void tesk_textctrl::mouse_event_handler(wxMouseEvent& event)
{
  tesk_text_mouse m;
  m.x = event.GetX();
  m.y = event.GetY();
  m.left_down = event.LeftIsDown() || event.LeftDown() || event.LeftDClick();
  m.other_down = event.MiddleIsDown() || event.RightIsDown() || event.MiddleDown() || event.RightDown();
  m.any_down = m.left_down || m.other_down || event.Aux1IsDown() || event.Aux2IsDown();
  m.left_pressed = event.LeftDown() || event.LeftDClick();
  m.left_released = event.LeftUp();
  m.motion = event.Dragging() || event.Moving();
  if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
    m.wheel_rotation = event.GetWheelRotation();
  view.mouse_event(m);
}

void tesk_textctrl::mouse_capture_lost_handler(wxMouseCaptureLostEvent&)
{
  view.mouse_capture_lost();
}

void tesk_textctrl::view_repaint()
{
  repaint();
}

void tesk_textctrl::view_start_animation()
{
  start_animation();
}

void tesk_textctrl::view_capture_mouse(int capture)
{
  if (capture && !HasCapture())
    CaptureMouse();
  else if (!capture && HasCapture())
    ReleaseMouse();
}

void tesk_textctrl::view_copy_text(const std::string& text)
{
  set_clipboard_data(wxString::FromUTF8(text.data(), text.size()));
}

void tesk_textctrl::view_open_url(const char* url)
{
  Buffer address;
  if (tesk_url_opener && tesk_url_for_browser(url, address))
    tesk_url_opener(address.text());
}
