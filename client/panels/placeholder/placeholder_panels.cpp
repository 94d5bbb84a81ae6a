#include "client/panels/placeholder/placeholder_panels.h"

#include "client/config/rconfig.h"
#include "client/layout/size_steps.h"
#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <algorithm>
#include <cstring>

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

tesk_channel_placeholder::tesk_channel_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "channel window", 0)
{
}

tesk_automap_placeholder::tesk_automap_placeholder(wxWindow* parent)
  : tesk_placeholder_window(parent, "main automap", 0),
    cell_size_(std::min(std::max(RConfig::GetAutomapSize(), tesk_automap_cell_minimum), tesk_automap_cell_maximum))
{
  recalc_size(cell_size_);
}

void tesk_automap_placeholder::recalc_size(int cells)
{
  cell_size_ = cells;
  RConfig::SetAutomapSize(cell_size_);
  SetSize(get_x_size(), get_y_size());
  repaint();
}

void tesk_automap_placeholder::set_size(int cells)
{
  recalc_size(tesk_automap_cell_size_set(cells));
}

void tesk_automap_placeholder::incr_size()
{
  recalc_size(tesk_automap_cell_size_increased(cell_size_));
}

void tesk_automap_placeholder::decr_size()
{
  recalc_size(tesk_automap_cell_size_decreased(cell_size_));
}

tesk_button_placeholders::tesk_button_placeholders(wxWindow* parent)
  : direction(new tesk_placeholder_window(parent, "direction buttons", 0)),
    hint(new tesk_placeholder_window(parent, "hint buttons", 0)),
    fkey(new tesk_placeholder_window(parent, "function-key buttons", 0)),
    popup_bar(new tesk_placeholder_window(parent, "popup buttons", 0))
{
}
