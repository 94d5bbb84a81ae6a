#include "client/panels/popups/popup_button.h"

#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

namespace {

constexpr int text_margin = 3;

tesk_color theme_colour(int slot, const tesk_color& fallback)
{
  return current_button_theme ? current_button_theme->color[slot] : fallback;
}

}  // namespace

void tesk_popup_draw_button(tesk_bitmap& bitmap, const char* name, int pressed, tesk_font* font)
{
  const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
  const int base = pressed ? theme_toggled_frame : theme_plain_frame;
  const tesk_color frame = theme_colour(base, tesk_WHITE);
  const tesk_color background = theme_colour(base + 1, pressed ? tesk_color(64, 64, 64) : tesk_color(32, 32, 96));
  const tesk_color text = theme_colour(base + 2, tesk_WHITE);
  bitmap.Clear(background);
  draw_thin_border(bitmap, frame, w, h);
  if (!font)
    return;
  std::string label(name ? name : "");
  int tw = 0, th = 0;
  for (;;) {
    font->GetTextSize(label.c_str(), &tw, &th);
    if (label.empty() || tw <= w - 2 * text_margin)
      break;
    label.pop_back();
  }
  bitmap.RenderText(font, label.c_str(), (w - tw) / 2, (h - th) / 2, text, background);
}

wxBEGIN_EVENT_TABLE(tesk_popup_button, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_popup_button::mouse_event)
  EVT_SET_FOCUS(tesk_popup_button::focus_event)
wxEND_EVENT_TABLE()

tesk_popup_button::tesk_popup_button(wxWindow* parent, tesk_popup_button_target& target, const char* name)
  : tesk_embedded_window(parent, wxID_ANY, "popup button", wxDefaultPosition, wxSize(20, 20), 0),
    target_(target),
    name_(name ? name : "")
{
  SetToolTip(wxString::FromUTF8(name_.c_str()));
}

void tesk_popup_button::set_state(int pressed)
{
  pressed = pressed ? 1 : 0;
  if (pressed == state_)
    return;
  state_ = pressed;
  repaint();
}

void tesk_popup_button::repaint_dc(tesk_bitmap& bitmap)
{
  tesk_popup_draw_button(bitmap, name_.c_str(), state_, global_button_small_font);
}

void tesk_popup_button::mouse_event(wxMouseEvent& event)
{
  if (event.LeftDown())
    target_.popup_button_pressed(this);
}

void tesk_popup_button::focus_event(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
