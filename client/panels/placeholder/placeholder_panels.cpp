#include "client/panels/placeholder/placeholder_panels.h"

#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>


namespace {

constexpr int initial_side = 20;

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_placeholder_window, tesk_embedded_window)
  EVT_SET_FOCUS(tesk_placeholder_window::OnFocusGot)
wxEND_EVENT_TABLE()

tesk_placeholder_window::tesk_placeholder_window(wxWindow* parent, const wxString& name, int shown)
  : tesk_embedded_window(parent, wxID_ANY, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0),
    frame_colour(current_button_theme ? current_button_theme->color[theme_frame] : tesk_GREY)
{
  if (!shown)
    Hide();
}

void tesk_placeholder_window::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}

void tesk_placeholder_window::change_theme()
{
  if (current_button_theme)
    frame_colour = current_button_theme->color[theme_frame];
  theme_changes++;
  repaint();
}

void tesk_placeholder_window::change_button_font()
{
  if (global_button_small_font)
    button_font_size = global_button_small_font->GetPointSize();
  repaint();
}

void tesk_placeholder_window::change_font(tesk_font* font)
{
  if (font)
    font_size = font->GetPointSize();
  repaint();
}

void tesk_placeholder_window::resize(int)
{
  repaint();
}

void tesk_placeholder_window::repaint_dc(tesk_bitmap& bitmap)
{
  bitmap.Clear(tesk_BLACK);
  draw_thin_border(bitmap, frame_colour, bitmap.GetWidth(), bitmap.GetHeight());
}

tesk_status_display_placeholder::tesk_status_display_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "main status display", 0)
{
}

void tesk_status_display_placeholder::repaint_values()
{
  repaints++;
  repaint();
}

void tesk_status_display_placeholder::show_panel(int on)
{
  shown = on;
  Show(on != 0);
}

tesk_status_bar_placeholder::tesk_status_bar_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "main status bar", 0)
{
}

void tesk_status_bar_placeholder::repaint_bar()
{
  repaints++;
  repaint();
}

void tesk_status_bar_placeholder::show_panel(int on)
{
  shown = on;
  Show(on != 0);
}

tesk_group_display_placeholder::tesk_group_display_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "main group display", 0)
{
}

void tesk_group_display_placeholder::update(const char* data)
{
  tesk_group_record::update(data);
  Show(!group.empty());
  repaint();
}

int tesk_group_display_placeholder::get_ysize() const
{
  int lines = 0;
  size_t start = 0;
  while (start < group.size()) {
    size_t end = group.find('\n', start);
    if (end == std::string::npos)
      end = group.size();
    if (end > start)
      lines++;
    start = end + 1;
  }
  return lines * (row_height + 1) + 1;
}
