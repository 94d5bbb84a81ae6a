#include "client/panels/popups/popup_window.h"

#include "client/widgets/app_icon.h"
#include "client/widgets/themes.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_wx/font.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

constexpr long popup_style = wxDEFAULT_FRAME_STYLE | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT;

wxColour theme_colour(int slot, const wxColour& fallback)
{
  if (!current_button_theme)
    return fallback;
  const tesk_color& c = current_button_theme->color[slot];
  return wxColour(c.red, c.green, c.blue);
}

}  // namespace

void tesk_popup_sink::write_text(const char* text, int length)
{
  if (budget.add(text, length)) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_popup_window::write_text(), over %d bytes kept, older text dropped.\n",
             (int)tesk_text_budget::default_limit);
    display_->clear_scrollback();
    display_->reset_colors();
    const std::string& kept = budget.kept();
    display_->display_socket_data(kept.data(), (int)kept.size());
    return;
  }
  display_->display_socket_data(text, length);
}

void tesk_popup_sink::clear_scrollback()
{
  budget.clear();
  display_->clear_scrollback();
}

wxBEGIN_EVENT_TABLE(tesk_popup_window, wxFrame)
  EVT_SIZE(tesk_popup_window::size_event)
  EVT_PAINT(tesk_popup_window::paint_event)
  EVT_ERASE_BACKGROUND(tesk_popup_window::erase_event)
  EVT_CLOSE(tesk_popup_window::close_event)
wxEND_EVENT_TABLE()

tesk_popup_window::tesk_popup_window(wxWindow* parent, const char* title, tesk_popup_controller* controller)
  : wxFrame(parent, wxID_ANY, wxString::FromUTF8(title ? title : ""), wxDefaultPosition, wxDefaultSize, popup_style,
            wxString("popup window ") + wxString::FromUTF8(title ? title : "")),
    display(new tesk_ansi_display(this, wxID_ANY, wxString("popup window ") + wxString::FromUTF8(title ? title : "") +
                                                    " display")),
    sink(display),
    controller_(controller)
{
  SetBackgroundColour(*wxBLACK);
  SetIcons(tesk_app_icon_bundle());
  display->border = 0;
  display->output->set_never_freeze(1);
  display->text_control->view.set_top_anchored(1);
  display->set_initial_font(global_font);
  resize();
}

tesk_popup_window::~tesk_popup_window() = default;

void tesk_popup_window::set_text_size(int columns, int rows, int max_w, int max_h)
{
  int cw = 0, ch = 0;
  display->text_control->view.get_character_pixel_sizes(&cw, &ch);
  cw = std::max(cw, 1);
  ch = std::max(ch, 1);
  const long long w = (long long)std::max(columns, 1) * cw + 4;
  const long long h = (long long)std::max(rows, 1) * ch + ch / 2 + 2;
  SetClientSize((int)std::min<long long>(w, std::max(max_w, 1)), (int)std::min<long long>(h, std::max(max_h, 1)));
  resize();
}

void tesk_popup_window::change_font(tesk_font* font)
{
  if (font)
    display->change_font(font);
}

void tesk_popup_window::resize()
{
  const wxSize client = GetClientSize();
  const int w = client.GetWidth(), h = client.GetHeight();
  display->SetSize(2, 0, w < 5 ? min_display_width : w - 4, h < 24 ? min_display_height : h - 2);
  Refresh(false);
}

void tesk_popup_window::size_event(wxSizeEvent&)
{
  resize();
}

void tesk_popup_window::paint_event(wxPaintEvent&)
{
  wxPaintDC dc(this);
  const wxSize client = GetClientSize();
  const int w = client.GetWidth(), h = client.GetHeight();
  dc.SetPen(wxPen(theme_colour(theme_highlighted_background, wxColour(96, 96, 160)), 1));
  dc.DrawLine(1, 0, 1, h);
  dc.DrawLine(w - 2, 0, w - 2, h);
  dc.DrawLine(0, h - 2, w, h - 2);
  dc.SetPen(wxPen(theme_colour(theme_frame, wxColour(128, 128, 128)), 1));
  dc.DrawLine(0, 0, 0, h);
  dc.DrawLine(w - 1, 0, w - 1, h);
  dc.DrawLine(0, h - 1, w, h - 1);
}

void tesk_popup_window::erase_event(wxEraseEvent&)
{
  tesk_log(TESK_LOG_DEBUG, "tesk_popup_window::discard_erase_event()\n");
}

void tesk_popup_window::close_event(wxCloseEvent& event)
{
  if (!event.CanVeto()) {
    event.Skip();
    return;
  }
  event.Veto();
  if (controller_) {
    controller_->popup_close_requested(this);
    return;
  }
  tesk_log(TESK_LOG_ERROR, "Error in tesk_popup_window::close_handler(), no controller?\n");
  Hide();
}
