#include "client/output/ansi_display.h"

#include "client/output/find_bar.h"
#include "client/widgets/frame_hooks.h"
#include "tesk_wx/font.h"

#include <algorithm>

wxBEGIN_EVENT_TABLE(tesk_ansi_scrollbar, wxScrollBar)
  EVT_SET_FOCUS(tesk_ansi_scrollbar::OnFocusGot)
  EVT_SCROLL(tesk_ansi_scrollbar::scroll_event)
  EVT_MOUSEWHEEL(tesk_ansi_scrollbar::wheel_event)
wxEND_EVENT_TABLE()

tesk_ansi_scrollbar::tesk_ansi_scrollbar(tesk_ansi_display* owner, int id)
    : wxScrollBar(owner, id, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL, wxDefaultValidator, "scrollBar"),
      owner_(owner)
{
}

void tesk_ansi_scrollbar::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}

void tesk_ansi_scrollbar::scroll_event(wxScrollEvent& event)
{
  owner_->handle_scroll_event(event.GetPosition());
}

void tesk_ansi_scrollbar::wheel_event(wxMouseEvent& event)
{
  owner_->mouseWheelEvent(event);
}

wxBEGIN_EVENT_TABLE(tesk_ansi_display, tesk_embedded_window)
  EVT_MOUSEWHEEL(tesk_ansi_display::mouseWheelEvent)
  EVT_SET_FOCUS(tesk_ansi_display::OnFocusGot)
wxEND_EVENT_TABLE()

tesk_ansi_display::tesk_ansi_display(wxWindow* parent, int id, const wxString& name)
    : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(20, 20), 0)
{
  text_control = new tesk_textctrl(this, wxID_ANY, "text", wxPoint(0, 0), wxSize(16, 16), 0);
  scroll_bar = new tesk_ansi_scrollbar(this, wxID_ANY);
  output = std::make_unique<tesk_ansi_output>(text_control->view);
  output->set_host(this);
}

tesk_ansi_display::~tesk_ansi_display()
{
  output->set_host(nullptr);
}

int tesk_ansi_display::get_scroll_position() const
{
  return scroll_bar->GetThumbPosition();
}

int tesk_ansi_display::get_scrollbar_width() const
{
  return scrollbar_enabled ? scroll_bar->GetSize().GetWidth() : 0;
}

void tesk_ansi_display::set_scrollbar_enable(int on)
{
  on = on ? 1 : 0;
  if (on == scrollbar_enabled)
    return;
  scrollbar_enabled = on;
  resize(1);
}

void tesk_ansi_display::refresh()
{
  repaint();
  text_control->repaint();
}

void tesk_ansi_display::refresh_text()
{
  text_control->repaint();
  update_scrollbar();
}

void tesk_ansi_display::update_scrollbar()
{
  int position = 0, range = 0, thumb = 0;
  text_control->view.get_scrollbar_data(&position, &range, &thumb);
  scroll_bar->SetScrollbar(position - 1, thumb, range, thumb);
  scroll_bar->SetScrollbar(position, thumb, range, thumb);
}

void tesk_ansi_display::output_following_changed()
{
  repaint();
}

void tesk_ansi_display::change_font(tesk_font* font)
{
  text_control->set_display_font(font);
  output->force_color_reapply();
  update_scrollbar();
  refresh();
}

void tesk_ansi_display::start_newbie_demo_mode_flashing()
{
  flash_count = newbie_flash_frames;
  flash_interval = newbie_flash_ms;
  flash_shown = 0;
  start_animation();
}

int tesk_ansi_display::animation_callback(int elapsed_ms)
{
  flash_elapsed += elapsed_ms;
  if (flash_elapsed >= flash_interval) {
    if (flash_count > 0)
      flash_count--;
    flash_elapsed = elapsed_ms < flash_interval ? flash_elapsed - flash_interval : 0;
  }
  repaint();
  update_scrollbar();
  return flash_count > 0 ? 1 : 0;
}

void tesk_ansi_display::base_layout()
{
  // A new bitmap may lie where the old one was: a layout draws the frame afresh.
  frame_drawn_ = frame_look();
  // Any re-layout jumps back to the newest text.
  if (!output->is_following())
    output->enable_scrolling();
  place_children();
}

void tesk_ansi_display::place_children()
{
  const wxSize client = GetClientSize();
  const int w = client.GetWidth(), h = client.GetHeight();
  const int bar = scroll_bar->GetBestSize().GetWidth();
  const int inset = border ? 2 : 0;
  const int find_height = find_bar_shown() ? find_bar_->GetBestSize().GetHeight() : 0;
  const int text_height = std::max(h - 2 * inset - find_height, 1);
  scroll_bar->SetSize(std::max(w - bar, 0), 0, std::max(bar, 1), std::max(h - find_height, 1));
  scroll_bar->Show(scrollbar_enabled != 0);
  const int used = scrollbar_enabled ? bar : 0;
  text_control->SetSize(inset, inset, std::max(w - 2 * inset - used, 1), text_height);
  if (find_bar_shown())
    find_bar_->SetSize(inset, inset + text_height, std::max(w - 2 * inset, 1), find_height);
  update_scrollbar();
}

void tesk_ansi_display::open_find_bar(const char* text)
{
  if (!find_bar_) {
    find_bar_ = new tesk_find_bar(this, *output);
    find_bar_->on_close = [this]() { close_find_bar(); };
  }
  find_bar_->Show();
  place_children();
  refresh();
  find_bar_->start(text);
}

void tesk_ansi_display::close_find_bar()
{
  if (!find_bar_shown())
    return;
  find_bar_->Hide();
  output->view().set_search("", 0);
  place_children();
  refresh();
  if (!(tesk_focus_handoff && tesk_focus_handoff(this)))
    SetFocus();
}

int tesk_ansi_display::find_bar_shown() const
{
  return find_bar_ && find_bar_->IsShown();
}

void tesk_ansi_display::resize(int)
{
  base_layout();
}

void tesk_ansi_display::repaint_dc(tesk_bitmap& target)
{
  const int w = target.GetWidth() - (scrollbar_enabled ? scroll_bar->GetSize().GetWidth() : 0);
  const int h = target.GetHeight();
  tesk_color inner(128, 128, 128), outer(255, 255, 255);
  if (border || flash_count != flash_shown) {
    if (!border)
      flash_shown = flash_count;
    if (flash_count > 0) {
      inner = outer = (flash_count & 1) ? tesk_color(255, 255, 255) : tesk_color(0, 0, 0);
    } else if (!output->is_following()) {
      inner = tesk_color(192, 0, 0);
      outer = tesk_color(255, 0, 0);
    }
  }
  frame_look look;
  look.bitmap = &target;
  look.width = target.GetWidth();
  look.height = h;
  look.scale = target.GetScale();
  look.text_width = w;
  look.inner = inner;
  look.outer = outer;
  if (look.same_as(frame_drawn_))
    return;
  frame_drawn_ = look;
  target.Clear(tesk_color(0, 0, 0));
  target.DrawLine(1, 1, w - 1, 1, inner);
  target.DrawLine(1, 1, 1, h - 1, inner);
  target.DrawLine(1, h - 2, w - 1, h - 2, inner);
  target.DrawLine(w - 2, 1, w - 2, h - 1, inner);
  target.DrawLine(0, 0, w - 1, 0, outer);
  target.DrawLine(0, 0, 0, h, outer);
  target.DrawLine(0, h - 1, w - 1, h - 1, outer);
  target.DrawLine(w - 1, 0, w - 1, h, outer);
}

void tesk_ansi_display::handle_scroll_event(int position)
{
  output->scrollbar_moved(position);
  refresh();
  update_scrollbar();
  if (!(tesk_focus_handoff && tesk_focus_handoff(this)))
    SetFocus();
}

void tesk_ansi_display::mouseWheelEvent(wxMouseEvent& event)
{
  int rotation = event.GetWheelRotation();
  if (rotation == 0)
    return;
  int lines = std::min(text_control->view.get_visible_line_count() * 50 / 100, 3);
  if (lines == 0)
    lines = 1;
  output->disable_scrolling();
  if (rotation > 0)
    output->scroll_up(lines);
  else
    output->scroll_down(lines);
}

void tesk_ansi_display::OnFocusGot(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
