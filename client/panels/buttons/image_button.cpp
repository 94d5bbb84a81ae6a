#include "client/panels/buttons/image_button.h"

#include "tesk_video/colors.h"

#include <wx/event.h>

void (*tesk_button_click_sound)() = nullptr;

namespace {

constexpr int initial_side = 20;

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_image_button, tesk_embedded_window)
  EVT_MOUSE_EVENTS(tesk_image_button::mouse_event_handler)
wxEND_EVENT_TABLE()

int tesk_button_mouse_kind(const wxMouseEvent& event)
{
  if (event.Entering())
    return TESK_MOUSE_ENTER;
  if (event.Leaving())
    return TESK_MOUSE_LEAVE;
  if (event.LeftDown())
    return TESK_MOUSE_LEFT_DOWN;
  if (event.LeftUp())
    return TESK_MOUSE_LEFT_UP;
  if (event.ButtonDown())
    return TESK_MOUSE_OTHER_DOWN;
  return TESK_MOUSE_OTHER;
}

tesk_image_button::tesk_image_button(wxWindow* parent, int id)
  : tesk_embedded_window(parent, id, "image button", wxDefaultPosition, wxSize(initial_side, initial_side), 0),
    image_default_(initial_side, initial_side),
    image_default_hover_(initial_side, initial_side),
    image_clicked_(initial_side, initial_side),
    image_clicked_hover_(initial_side, initial_side),
    image_disabled_(initial_side, initial_side)
{
}

void tesk_image_button::set_image_default(const tesk_bitmap& image)
{
  image_default_ = image;
  repaint();
}

void tesk_image_button::set_image_default_hover(const tesk_bitmap& image)
{
  image_default_hover_ = image;
  default_hover_set_ = 1;
  repaint();
}

void tesk_image_button::set_image_clicked(const tesk_bitmap& image)
{
  image_clicked_ = image;
  repaint();
}

void tesk_image_button::set_image_clicked_hover(const tesk_bitmap& image)
{
  image_clicked_hover_ = image;
  clicked_hover_set_ = 1;
  repaint();
}

void tesk_image_button::set_image_disabled(const tesk_bitmap& image)
{
  image_disabled_ = image;
  repaint();
}

void tesk_image_button::set_button_state(int state)
{
  machine_.state = state;
  repaint();
}

void tesk_image_button::set_enabled(int enabled)
{
  machine_.hover = 0;
  machine_.state = enabled ? TESK_BUTTON_NORMAL : TESK_BUTTON_DISABLED;
  repaint();
}

bool tesk_image_button::Show(bool show)
{
  machine_.hover = 0;
  return tesk_embedded_window::Show(show);
}

const tesk_bitmap& tesk_image_button::current_image() const
{
  if (machine_.state == TESK_BUTTON_CLICKED)
    return machine_.hover && clicked_hover_set_ ? image_clicked_hover_ : image_clicked_;
  if (machine_.state == TESK_BUTTON_NORMAL)
    return machine_.hover && default_hover_set_ ? image_default_hover_ : image_default_;
  return image_disabled_;
}

void tesk_image_button::repaint_dc(tesk_bitmap& bitmap)
{
  bitmap.DrawBitmapIgnoreAlpha(current_image(), 0, 0);
  if (flash_count > 0)
    draw_thin_border(bitmap, flash_count % 2 ? tesk_WHITE : tesk_BLACK, bitmap.GetWidth(), bitmap.GetHeight());
}

void tesk_image_button::resize(int)
{
  repaint();
}

void tesk_image_button::mouse_event(int kind)
{
  tesk_button_step step = machine_.mouse(kind);
  if (step.repaint)
    repaint();
  if (step.fired)
    fire();
}

void tesk_image_button::mouse_event_handler(wxMouseEvent& event)
{
  mouse_event(tesk_button_mouse_kind(event));
}

void tesk_image_button::fire()
{
  wxCommandEvent pressed(wxEVT_BUTTON, GetId());
  pressed.SetEventObject(this);
  GetEventHandler()->ProcessEvent(pressed);
  if (tesk_button_click_sound)
    tesk_button_click_sound();
}

void tesk_image_button::start_newbie_demo_mode_flashing()
{
  start_flash(flash_steps, default_flash_interval);
}

int tesk_image_button::animation_callback(int elapsed_ms)
{
  return advance_flash(elapsed_ms);
}
