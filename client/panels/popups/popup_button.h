#pragma once
// A popup's toggle in the button bar: pressed while its window is shown. A
// stand-in drawn here until the themed image buttons exist; the drawing is one
// function so the button can become an image button without touching the manager.

#include "client/widgets/embedded_window.h"

#include <string>

class tesk_font;
class tesk_popup_button;

// The button face: plain, or highlighted with a double frame while pressed; the name cut to fit.
void tesk_popup_draw_button(tesk_bitmap& bitmap, const char* name, int pressed, tesk_font* font);

// What a press asks of the popup manager.
class tesk_popup_button_target
{
public:
  virtual ~tesk_popup_button_target() = default;
  virtual void popup_button_pressed(tesk_popup_button* button) = 0;
};

class tesk_popup_button : public tesk_embedded_window
{
public:
  tesk_popup_button(wxWindow* parent, tesk_popup_button_target& target, const char* name);

  void set_state(int pressed);             // repaints on a change
  int state() const { return state_; }
  const std::string& name() const { return name_; }
  void resize(int size_changed) override { (void)size_changed; repaint(); }
  void repaint_dc(tesk_bitmap& bitmap) override;

private:
  void mouse_event(wxMouseEvent& event);
  void focus_event(wxFocusEvent& event);

  tesk_popup_button_target& target_;
  std::string name_;
  int state_ = 0;
  wxDECLARE_EVENT_TABLE();
};
