#include "client/placeholder_panels.h"

#include "tesk_video/colors.h"

#include <cstring>

namespace {

constexpr int initial_side = 20;

}  // namespace

tesk_placeholder_window::tesk_placeholder_window(wxWindow* parent, const wxString& name, int shown)
  : tesk_embedded_window(parent, wxID_ANY, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0)
{
  if (!shown)
    Hide();
}

void tesk_placeholder_window::resize(int)
{
  repaint();
}

void tesk_placeholder_window::repaint_dc(tesk_bitmap& bitmap)
{
  bitmap.Clear(tesk_BLACK);
  draw_thin_border(bitmap, tesk_GREY, bitmap.GetWidth(), bitmap.GetHeight());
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

tesk_channel_placeholder::tesk_channel_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "channel window", 0)
{
}

tesk_automap_placeholder::tesk_automap_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "main automap", 0)
{
}

tesk_button_placeholders::tesk_button_placeholders(wxWindow* parent)
  : direction(new tesk_placeholder_window(parent, "direction buttons", 0)),
    hint(new tesk_placeholder_window(parent, "hint buttons", 0)),
    fkey(new tesk_placeholder_window(parent, "function-key buttons", 0)),
    popup_bar(new tesk_placeholder_window(parent, "popup buttons", 0))
{
}
