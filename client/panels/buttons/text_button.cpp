#include "client/panels/buttons/text_button.h"

#include "client/panels/buttons/button_drawing.h"

#include <wx/window.h>

#include <cstring>

void tesk_button_copy_label(char* label, int size, const char* text)
{
  if (!label || size <= 0)
    return;
  int n = 0;
  for (; text && text[n] && n < size - 1; n++) {
    const unsigned char c = (unsigned char)text[n];
    label[n] = c < ' ' || c == 127 ? ' ' : (char)c;
  }
  label[n] = 0;
}

tesk_button::tesk_button(wxWindow* parent, int id) : tesk_image_button(parent, id)
{
  redraw_bitmaps();
}

void tesk_button::set_name(const char* text)
{
  // The same label again (a server repeating "bclear") leaves the images as they are.
  char label[sizeof name_];
  tesk_button_copy_label(label, sizeof label, text);
  if (!strcmp(label, name_))
    return;
  memcpy(name_, label, sizeof name_);
  redraw_bitmaps();
}

void tesk_button::highlight(int on)
{
  highlight_ = on;
  redraw_bitmaps();
}

void tesk_button::resize(int size_changed)
{
  if (size_changed)
    redraw_bitmaps();
  repaint();
}

void tesk_button::draw_button_text(tesk_bitmap& bitmap, const char* text, const tesk_color& colour)
{
  ::draw_button_text(bitmap, text, colour);
}

void tesk_button::redraw_bitmaps()
{
  const int w = bitmap->GetWidth();
  const int h = bitmap->GetHeight();
  tesk_bitmap scratch(w, h, bitmap->GetScale());
  const int toggle = toggle_mode();

  int frame = toggle ? theme_toggled_frame : theme_pressed_frame;
  draw_button_background(scratch, tesk_button_theme_colour(frame + 1), TESK_SHADING_SUNKEN);
  draw_button_text(scratch, name_, tesk_button_theme_colour(frame + 2));
  set_image_clicked(scratch);

  frame = toggle ? theme_toggled_hover_frame : theme_pressed_frame;
  draw_button_background(scratch, tesk_button_theme_colour(frame + 1), TESK_SHADING_SUNKEN);
  draw_thin_border(scratch, tesk_button_theme_colour(frame), w, h);
  draw_button_text(scratch, name_, tesk_button_theme_colour(frame + 2));
  set_image_clicked_hover(scratch);

  frame = highlight_ ? theme_highlighted_frame : theme_plain_frame;
  draw_button_background(scratch, tesk_button_theme_colour(frame + 1), TESK_SHADING_RAISED);
  draw_button_text(scratch, name_, tesk_button_theme_colour(frame + 2));
  set_image_default(scratch);

  frame = highlight_ ? theme_highlighted_hover_frame : theme_plain_hover_frame;
  draw_button_background(scratch, tesk_button_theme_colour(frame + 1), TESK_SHADING_RAISED);
  draw_thin_border(scratch, tesk_button_theme_colour(frame), w, h);
  draw_button_text(scratch, name_, tesk_button_theme_colour(frame + 2));
  set_image_default_hover(scratch);

  draw_button_background(scratch, tesk_button_theme_colour(theme_disabled_background), TESK_SHADING_RAISED);
  draw_button_text(scratch, name_, tesk_button_theme_colour(theme_disabled_text));
  set_image_disabled(scratch);
}
