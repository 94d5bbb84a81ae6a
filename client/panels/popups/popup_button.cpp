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
  // The themes' plain and toggled colours are alike (the image buttons tell them apart
  // by shading), so a shown popup's button takes the highlighted colours and a double frame.
  const tesk_color frame = theme_colour(theme_frame, tesk_WHITE);
  const tesk_color background = pressed ? theme_colour(theme_highlighted_background, tesk_color(0, 0, 80))
                                        : theme_colour(theme_plain_background, tesk_color(0, 0, 48));
  const tesk_color text = theme_colour(pressed ? theme_highlighted_text : theme_plain_text, tesk_WHITE);
  bitmap.Clear(background);
  draw_thin_border(bitmap, frame, w, h);
  if (pressed) {
    bitmap.DrawLine(1, 1, w - 1, 1, frame);
    bitmap.DrawLine(1, 1, 1, h - 1, frame);
  }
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
