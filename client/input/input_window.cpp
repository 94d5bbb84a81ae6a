#include "client/input/input_window.h"

#include "tesk_wx/font.h"

#include <wx/event.h>

#include <algorithm>

namespace {

constexpr tesk_color field_grey(64, 64, 64);
constexpr tesk_color text_white(255, 255, 255);
constexpr tesk_color frame_black(0, 0, 0);
constexpr int all_sides = 15;

int modifiers_of(const wxKeyEvent& event)
{
  int modifiers = 0;
  if (event.ShiftDown())
    modifiers |= TESK_KEY_SHIFT;
  if (event.ControlDown() || event.RawControlDown())
    modifiers |= TESK_KEY_CONTROL;
  if (event.AltDown())
    modifiers |= TESK_KEY_ALT;
  if (event.MetaDown())
    modifiers |= TESK_KEY_META;
  return modifiers;
}

int glyph_width(unsigned char c)
{
  int width = 0;
  int height = 0;
  if (global_font)
    global_font->GetCharacterSize(c == '\t' ? ' ' : c, &width, &height);
  return width;
}

}  // namespace

tesk_input_window::tesk_input_window(wxWindow* parent, int id, const wxString& name,
                                     tesk_line_edit_host& host)
    : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(20, 20),
                           wxBORDER_NONE | wxWANTS_CHARS),
      edit_(host)
{
  Bind(wxEVT_KEY_DOWN, &tesk_input_window::keyDownEvent, this);
  Bind(wxEVT_KEY_UP, &tesk_input_window::keyUpEvent, this);
  Bind(wxEVT_CHAR, &tesk_input_window::charEvent, this);
  Bind(wxEVT_MOUSEWHEEL, &tesk_input_window::mouseWheelEvent, this);
  Bind(wxEVT_LEFT_DOWN, &tesk_input_window::mouseDownEvent, this);
  Bind(wxEVT_MOTION, &tesk_input_window::mouseMoveEvent, this);
  Bind(wxEVT_LEFT_UP, &tesk_input_window::mouseUpEvent, this);
  Bind(wxEVT_SET_FOCUS, &tesk_input_window::focusEvent, this);
  Bind(wxEVT_KILL_FOCUS, &tesk_input_window::focusEvent, this);
}

void tesk_input_window::keyDownEvent(wxKeyEvent& event)
{
  if (!edit_.key_down(event.GetKeyCode(), modifiers_of(event)))
    event.Skip();
  changed();
}

void tesk_input_window::keyUpEvent(wxKeyEvent& event)
{
  edit_.key_up();
  event.Skip();
}

void tesk_input_window::charEvent(wxKeyEvent& event)
{
  int unicode = (int)event.GetUnicodeKey();
  // Ctrl or Alt alone make shortcuts, not characters; both together are AltGr.
  int control = event.ControlDown() || event.RawControlDown();
  if (unicode == WXK_NONE || control != (int)event.AltDown())
    return;
  edit_.char_typed(unicode);
  changed();
}

void tesk_input_window::mouseWheelEvent(wxMouseEvent& event)
{
  edit_.mouse_wheel(event.GetWheelRotation(), event.GetWheelDelta());
}

void tesk_input_window::mouseDownEvent(wxMouseEvent& event)
{
  SetFocus();
  drag_anchor_ = index_at(event.GetX(), event.GetY());
  edit_.set_cursor(drag_anchor_);
  if (!HasCapture())
    CaptureMouse();
  changed();
}

void tesk_input_window::mouseMoveEvent(wxMouseEvent& event)
{
  if (drag_anchor_ < 0 || !event.LeftIsDown())
    return;
  edit_.set_selection(drag_anchor_, index_at(event.GetX(), event.GetY()));
  changed();
}

void tesk_input_window::mouseUpEvent(wxMouseEvent&)
{
  drag_anchor_ = -1;
  if (HasCapture())
    ReleaseMouse();
}

void tesk_input_window::focusEvent(wxFocusEvent& event)
{
  repaint();
  event.Skip();
}

void tesk_input_window::changed()
{
  scroll_to_cursor();
  repaint();
}

void tesk_input_window::start_newbie_demo_mode_flashing()
{
  flash_count = newbie_flash_frames;
  flash_elapsed = 0;
  start_animation();
  repaint();
}

int tesk_input_window::animation_callback(int elapsed_ms)
{
  if (flash_count <= 0)
    return 0;
  flash_elapsed += elapsed_ms;
  while (flash_elapsed >= flash_interval && flash_count > 0) {
    flash_elapsed -= flash_interval;
    flash_count--;
  }
  repaint();
  return flash_count > 0;
}

void tesk_input_window::resize(int)
{
  scroll_to_cursor();
  repaint();
}

int tesk_input_window::line_height() const
{
  int width = 0;
  int height = 0;
  if (global_font)
    global_font->GetCharacterSize('M', &width, &height);
  return height > 0 ? height : 1;
}

int tesk_input_window::text_width(int line_start, int end) const
{
  const std::string& text = edit_.text();
  int width = 0;
  for (int i = line_start; i < end; i++)
    width += glyph_width((unsigned char)text[i]);
  return width;
}

void tesk_input_window::scroll_to_cursor()
{
  const std::string& text = edit_.text();
  int cursor = edit_.cursor();
  int line = (int)std::count(text.begin(), text.begin() + cursor, '\n');
  int area_width = std::max(1, bitmap->GetWidth() - 2 * text_left - 2 * text_margin);
  int area_height = std::max(1, bitmap->GetHeight() - 2 * text_top);
  int visible = std::max(1, area_height / line_height());
  if (line < first_line_)
    first_line_ = line;
  else if (line >= first_line_ + visible)
    first_line_ = line - visible + 1;
  size_t start = cursor > 0 ? text.rfind('\n', cursor - 1) : std::string::npos;
  int x = text_width(start == std::string::npos ? 0 : (int)start + 1, cursor);
  if (x < x_offset_)
    x_offset_ = std::max(0, x - area_width / 2);
  else if (x > x_offset_ + area_width - 1)
    x_offset_ = x - area_width + 1;
}

int tesk_input_window::index_at(int x, int y) const
{
  const std::string& text = edit_.text();
  int line = first_line_ + std::max(0, y - text_top - text_margin) / line_height();
  int start = 0;
  for (int i = 0; i < line; i++) {
    size_t next = text.find('\n', start);
    if (next == std::string::npos)
      break;
    start = (int)next + 1;
  }
  int target = x - text_left - text_margin + x_offset_;
  int position = 0;
  int index = start;
  while (index < (int)text.size() && text[index] != '\n') {
    int width = glyph_width((unsigned char)text[index]);
    if (position + width / 2 >= target)
      break;
    position += width;
    index++;
  }
  return index;
}

void tesk_input_window::repaint_dc(tesk_bitmap& bitmap)
{
  int width = bitmap.GetWidth();
  int height = bitmap.GetHeight();
  bitmap.Clear(frame_black);
  bitmap.DrawFilledRectangle(text_left, text_top, width - text_left - 1, height - text_top - 1, field_grey);

  const std::string& text = edit_.text();
  int lh = line_height();
  int visible = std::max(1, (height - 2 * text_top) / lh);
  int sel_start = edit_.selection_start();
  int sel_end = edit_.selection_end();
  int line = 0;
  int x = text_left + text_margin - x_offset_;
  int y = text_top + text_margin - first_line_ * lh;
  int cursor_x = -1;
  int cursor_y = 0;
  for (int i = 0; i <= (int)text.size(); i++) {
    int shown = line >= first_line_ && line < first_line_ + visible;
    if (i == edit_.cursor()) {
      cursor_x = x;
      cursor_y = y;
    }
    if (i == (int)text.size())
      break;
    unsigned char c = (unsigned char)text[i];
    if (c == '\n') {
      line++;
      x = text_left + text_margin - x_offset_;
      y += lh;
      continue;
    }
    int w = glyph_width(c);
    // Hidden input draws nothing: the field stays plain grey.
    if (shown && !edit_.text_hidden() && global_font) {
      int selected = i >= sel_start && i < sel_end;
      const tesk_color& fg = selected ? field_grey : text_white;
      const tesk_color& bg = selected ? text_white : field_grey;
      const char shown_text[2] = {(char)(c == '\t' ? ' ' : c), '\0'};
      bitmap.RenderText(global_font, shown_text, x, y, fg, bg);
    }
    x += w;
  }
  if (HasFocus() && cursor_x >= 0 && cursor_y >= text_top && cursor_y + lh <= height)
    bitmap.DrawLine(cursor_x, cursor_y, cursor_x, cursor_y + lh - 1, text_white);

  if (flash_count > 0) {
    tesk_color flash = (flash_count & 1) ? text_white : frame_black;
    draw_strong_border(bitmap, width, height, all_sides, &flash);
  } else {
    draw_strong_border(bitmap, width, height, all_sides, nullptr);
  }
}
