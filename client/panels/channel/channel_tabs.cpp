#include "client/panels/channel/channel_tabs.h"

#include "client/panels/channel/channel_list.h"
#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <algorithm>

namespace {

constexpr int border_top_right_left = 11;   // draw_strong_border sides
constexpr int text_margin = 4;              // pixels kept clear on each side of a name

tesk_color theme_colour(int slot, const tesk_color& fallback)
{
  return current_button_theme ? current_button_theme->color[slot] : fallback;
}

// The longest start of name that fits in width pixels.
std::string fitting(tesk_font* font, const char* name, int width)
{
  std::string text(name ? name : "");
  while (!text.empty()) {
    int w = 0, h = 0;
    font->GetTextSize(text.c_str(), &w, &h);
    if (w <= width)
      break;
    text.pop_back();
  }
  return text;
}

}  // namespace

void tesk_channel_draw_tab(tesk_bitmap& bitmap, const char* name, int look, tesk_font* font)
{
  const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
  const tesk_color grey(128, 128, 128);
  tesk_color background = theme_colour(theme_toggled_background, tesk_color(64, 64, 64));
  tesk_color text = tesk_LIGHT_GREY;
  tesk_color edge = grey;
  if (look == TESK_CHANNEL_TAB_ACTIVE) {
    background = theme_colour(theme_highlighted_background, tesk_color(96, 96, 160));
    text = theme_colour(theme_highlighted_text, tesk_WHITE);
    edge = tesk_WHITE;
  } else if (look == TESK_CHANNEL_TAB_UNREAD) {
    text = tesk_RED;
  }
  bitmap.Clear(background);
  if (font) {
    const std::string label = fitting(font, name, w - 2 * text_margin);
    int tw = 0, th = 0;
    font->GetTextSize(label.c_str(), &tw, &th);
    bitmap.RenderText(font, label.c_str(), (w - tw) / 2, (h - th) / 2, text, background);
  }
  draw_strong_border(bitmap, w, h, border_top_right_left, &edge);
  bitmap.DrawPixel(2, 1, edge);
  bitmap.DrawPixel(w - 3, 1, edge);
  bitmap.DrawPixel(0, 0, tesk_BLACK);
  bitmap.DrawPixel(w - 1, 0, tesk_BLACK);
}

void tesk_channel_draw_paging(tesk_bitmap& bitmap, int pressed)
{
  const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
  if (!pressed) {
    bitmap.Clear(theme_colour(theme_highlighted_background, tesk_color(96, 96, 160)));
    draw_thin_border(bitmap, tesk_WHITE, w, h);
    bitmap.DrawLine(3, 3, w - 4, h - 4, tesk_WHITE);
  } else {
    bitmap.Clear(theme_colour(theme_toggled_background, tesk_color(64, 64, 64)));
    draw_thin_border(bitmap, tesk_LIGHT_GREY, w, h);
    bitmap.DrawLine(3, h - 4, w - 4, 3, tesk_LIGHT_GREY);
  }
}

wxBEGIN_EVENT_TABLE(tesk_channel_paging_button, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_channel_paging_button::mouse_event)
  EVT_SET_FOCUS(tesk_channel_paging_button::focus_event)
wxEND_EVENT_TABLE()

tesk_channel_paging_button::tesk_channel_paging_button(wxWindow* parent, tesk_channel_click_target& target,
                                                       int channel_id)
  : tesk_embedded_window(parent, wxID_ANY, channel_id ? "channel page square" : "channel paging button",
                         wxDefaultPosition, wxSize(8, 8), 0),
    target_(target),
    channel_id_(channel_id)
{
}

void tesk_channel_paging_button::set_pressed(int pressed)
{
  pressed = pressed ? 1 : 0;
  if (pressed == pressed_)
    return;
  pressed_ = pressed;
  repaint();
}

void tesk_channel_paging_button::mouse_event(wxMouseEvent& event)
{
  if (!event.LeftDown())
    return;
  if (channel_id_)
    target_.square_clicked(channel_id_);
  else
    target_.paging_clicked();
}

void tesk_channel_paging_button::focus_event(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}

wxBEGIN_EVENT_TABLE(tesk_channel_button, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_channel_button::mouse_event)
  EVT_SET_FOCUS(tesk_channel_button::focus_event)
wxEND_EVENT_TABLE()

tesk_channel_button::tesk_channel_button(wxWindow* parent, tesk_channel_click_target& target, int channel_id,
                                         const char* name)
  : tesk_embedded_window(parent, wxID_ANY, "channel tab", wxDefaultPosition, wxSize(20, 20), 0),
    target_(target),
    channel_id_(channel_id),
    name_(name ? name : "")
{
  if (channel_id_)
    square = new tesk_channel_paging_button(this, target, channel_id_);
}

void tesk_channel_button::set_look(int look)
{
  if (look == look_)
    return;
  look_ = look;
  if (square)
    square->set_pressed(look != TESK_CHANNEL_TAB_ACTIVE);
  repaint();
}

void tesk_channel_button::SetSize(int x, int y, int width, int height)
{
  tesk_embedded_window::SetSize(x, y, width, height);
  if (square) {
    const int side = std::max(height - 6, 1);
    square->SetSize(width - height + 2, 3, side, side);
  }
}

void tesk_channel_button::repaint_dc(tesk_bitmap& bitmap)
{
  tesk_channel_draw_tab(bitmap, name_.c_str(), look_, global_button_large_font);
}

void tesk_channel_button::mouse_event(wxMouseEvent& event)
{
  if (!event.LeftDown() || !channel_id_)
    return;
  target_.tab_clicked(channel_id_);
}

void tesk_channel_button::focus_event(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
