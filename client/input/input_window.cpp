#include "client/input/input_window.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_wx/font.h"

#include <wx/event.h>
#include <wx/textctrl.h>

namespace {

constexpr tesk_color text_white(255, 255, 255);
constexpr tesk_color frame_black(0, 0, 0);
constexpr int all_sides = 15;

int modifiers_of(const wxKeyEvent& event)
{
  int modifiers = 0;
  if (event.ShiftDown())
    modifiers |= TESK_KEY_SHIFT;
  // Command on macOS is the toolkit's control; the Control key is raw control.
  if (event.ControlDown() || event.RawControlDown())
    modifiers |= TESK_KEY_CONTROL;
  if (event.AltDown())
    modifiers |= TESK_KEY_ALT;
  if (event.MetaDown())
    modifiers |= TESK_KEY_META;
  return modifiers;
}

}  // namespace

tesk_input_window::tesk_input_window(wxWindow* parent, int id, const wxString& name,
                                     tesk_line_edit_host& host)
    : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(20, 20), wxBORDER_NONE),
      control_(this, name + " input window"),
      edit_(host, control_)
{
  bind_control(control_.visible_control());
  bind_control(control_.hidden_control());
  if (global_font)
    set_initial_font(global_font);
}

void tesk_input_window::bind_control(wxWindow* control)
{
  control->Bind(wxEVT_KEY_DOWN, &tesk_input_window::keyDownEvent, this);
  control->Bind(wxEVT_KEY_UP, &tesk_input_window::keyUpEvent, this);
  control->Bind(wxEVT_MOUSEWHEEL, &tesk_input_window::mouseWheelEvent, this);
  control->Bind(wxEVT_TEXT_PASTE, &tesk_input_window::pasteEvent, this);
}

void tesk_input_window::keyDownEvent(wxKeyEvent& event)
{
  if (!edit_.key_down(event.GetKeyCode(), modifiers_of(event)))
    event.Skip();
}

void tesk_input_window::keyUpEvent(wxKeyEvent& event)
{
  edit_.key_up();
  event.Skip();
}

void tesk_input_window::mouseWheelEvent(wxMouseEvent& event)
{
  edit_.mouse_wheel(event.GetWheelRotation(), event.GetWheelDelta());
}

void tesk_input_window::pasteEvent(wxClipboardTextEvent&)
{
  tesk_log(TESK_LOG_DEBUG, "tesk_line_edit::pasteEvent()\n");
  edit_.manual_clipboard_paste();
}

void tesk_input_window::SetFocus()
{
  control_.active()->SetFocus();
}

void tesk_input_window::set_initial_font(tesk_font* font)
{
  change_font(font);
}

void tesk_input_window::change_font(tesk_font* font)
{
  if (font)
    control_.set_font(*font);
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
  int width = bitmap->GetWidth() - 2 * text_left;
  int height = bitmap->GetHeight() - 2 * text_top;
  control_.place(text_left, text_top, width < 1 ? 1 : width, height < 1 ? 1 : height);
  repaint();
}

void tesk_input_window::repaint_dc(tesk_bitmap& bitmap)
{
  bitmap.Clear(frame_black);
  if (flash_count > 0) {
    tesk_color flash = (flash_count & 1) ? text_white : frame_black;
    draw_strong_border(bitmap, bitmap.GetWidth(), bitmap.GetHeight(), all_sides, &flash);
  } else {
    draw_strong_border(bitmap, bitmap.GetWidth(), bitmap.GetHeight(), all_sides, nullptr);
  }
}
