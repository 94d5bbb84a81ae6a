#include "client/panels/buttons/fkey_buttons.h"

#include "client/input/client_commands.h"
#include "client/panels/buttons/button_drawing.h"
#include "client/panels/buttons/button_host.h"
#include "client/panels/buttons/button_layout.h"
#include "client/panels/buttons/command_button.h"
#include "client/panels/buttons/text_button.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <cstdio>

namespace {

constexpr int key_label_x = 2;
constexpr int key_label_y = 2;

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_fkey_button, tesk_image_button)
  EVT_BUTTON(wxID_ANY, tesk_fkey_button::clicked_handler)
wxEND_EVENT_TABLE()

tesk_fkey_button::tesk_fkey_button(wxWindow* parent, int n, tesk_button_host* host)
  : tesk_image_button(parent, wxID_ANY), n_(n), host_(host)
{
  clear();
}

void tesk_fkey_button::setup(const char* text, int set_up)
{
  tesk_button_copy_label(text_, sizeof text_, text);
  snprintf(word_, sizeof word_, "f%02d", n_);
  snprintf(label_, sizeof label_, "F%d", n_);
  set_up_ = set_up;
  construct_formatted_display_string(text_);
  redraw_bitmaps();
}

void tesk_fkey_button::set_enable(int set_up)
{
  set_up_ = set_up;
  redraw_bitmaps();
}

void tesk_fkey_button::resize(int size_changed)
{
  if (size_changed) {
    construct_formatted_display_string(text_);
    redraw_bitmaps();
  }
  repaint();
}

void tesk_fkey_button::construct_formatted_display_string(const char* text)
{
  const int width = bitmap->GetWidth();
  description_.build(text, [width](const char* t) { return get_max_char_count(global_button_large_font, t, width); });
}

void tesk_fkey_button::redraw_bitmaps()
{
  const int w = bitmap->GetWidth();
  const int h = bitmap->GetHeight();
  int kh = 0;
  int lh = 0;
  int unused = 0;
  if (global_button_small_font)
    global_button_small_font->GetTextSize(label_, &unused, &kh);
  if (global_button_large_font)
    global_button_large_font->GetTextSize(description_.line1.text(), &unused, &lh);
  tesk_bitmap scratch(w, h, bitmap->GetScale());
  auto draw = [&](int background, int shading, int border, int text) {
    draw_button_background(scratch, tesk_button_theme_colour(background), shading);
    if (border >= 0)
      draw_thin_border(scratch, tesk_button_theme_colour(border), w, h);
    if (global_button_small_font)
      scratch.RenderTextTransparent(global_button_small_font, label_, key_label_x, key_label_y, tesk_WHITE);
    if (!set_up_ || !global_button_large_font)
      return;
    const tesk_color colour = tesk_button_theme_colour(text);
    scratch.RenderTextTransparent(global_button_large_font, description_.line1.text(), key_label_x, kh + 1, colour);
    scratch.RenderTextTransparent(global_button_large_font, description_.line2.text(), key_label_x, kh + lh, colour);
  };
  draw(theme_pressed_background, TESK_SHADING_SUNKEN, theme_pressed_frame, theme_pressed_text);
  set_image_clicked(scratch);
  set_image_clicked_hover(scratch);
  draw(set_up_ ? theme_highlighted_background : theme_disabled_background, TESK_SHADING_RAISED, -1,
       theme_highlighted_text);
  set_image_default(scratch);
  draw(set_up_ ? theme_highlighted_hover_background : theme_plain_background, TESK_SHADING_RAISED,
       set_up_ ? theme_highlighted_hover_frame : theme_plain_hover_frame, theme_highlighted_hover_text);
  set_image_default_hover(scratch);
  draw(theme_disabled_background, TESK_SHADING_RAISED, -1, theme_disabled_text);
  set_image_disabled(scratch);
}

void tesk_fkey_button::clicked_handler(wxCommandEvent&)
{
  if (host_ && host_->button_host_logged_in())
    host_->button_host_command(word_, 0, TESK_COMMAND_FROM_PLAYER);
  tesk_button_press_done(this, host_);
}

tesk_fkey_manager::tesk_fkey_manager(wxWindow* parent, tesk_button_host* host) : tesk_transparent_window(parent)
{
  for (int i = 0; i < tesk_fkey_count; i++) {
    buttons_[i] = new tesk_fkey_button(parent, i + 1, host);
    buttons_[i]->Hide();
  }
}

void tesk_fkey_manager::set_host(tesk_button_host* host)
{
  for (tesk_fkey_button* b : buttons_)
    b->set_host(host);
}

void tesk_fkey_manager::setup_button(const char* tag, const char* data)
{
  int number = 0;
  int found = tesk_fkey_tag_number(tag, &number);
  if (found == TESK_BUTTON_TAG_IGNORE)
    return;
  if (found == TESK_BUTTON_TAG_BOGUS) {
    tesk_log(TESK_LOG_DEBUG,
             "Warning in tesk_fkey_manager::setup_button(), requested button number %d is bogus.  Ignoring.\n",
             number);
    return;
  }
  Buffer text;
  tesk_fkey_button* b = buttons_[number - 1];
  if (tesk_parse_fkey_payload(data, text))
    b->setup(text.text(), 1);
  else
    b->clear();
  b->repaint();
}

void tesk_fkey_manager::clear_buttons()
{
  for (tesk_fkey_button* b : buttons_) {
    b->clear();
    b->repaint();
  }
}

void tesk_fkey_manager::enable_buttons(int on)
{
  for (tesk_fkey_button* b : buttons_) {
    b->set_enable(on ? 1 : 0);
    b->repaint();
  }
}

void tesk_fkey_manager::change_theme()
{
  for (tesk_fkey_button* b : buttons_) {
    b->redraw_bitmaps();
    b->repaint();
  }
}

void tesk_fkey_manager::show_handler(int on)
{
  for (tesk_fkey_button* b : buttons_)
    b->Show(on != 0);
}

void tesk_fkey_manager::resize()
{
  for (int i = 0; i < tesk_fkey_count; i++) {
    tesk_rect r = tesk_fkey_button_rect(x, y, height, i);
    buttons_[i]->SetSize(r.x, r.y, r.width, r.height);
  }
}

int tesk_fkey_manager::calc_min_xsize(int h)
{
  return tesk_fkey_bar_min_width(h);
}
