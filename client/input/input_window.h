#pragma once
// The command line's window: a framed pane under the output holding the toolkit
// text control (tesk_line_control) that the tesk_line_edit logic drives. The pane
// feeds the control's key, wheel and paste events to the logic and draws only its
// frame; the control draws the text.

#include "client/input/line_control.h"
#include "client/input/line_edit.h"
#include "client/widgets/embedded_window.h"

class tesk_font;
class wxClipboardTextEvent;
class wxKeyEvent;
class wxMouseEvent;

class tesk_input_window : public tesk_embedded_window
{
public:
  static constexpr int newbie_flash_frames = 16;     // 200-ms frames of the border flash
  static constexpr int text_left = 2;                // the control's place inside the frame
  static constexpr int text_top = 1;

  // The control is named name + " input window".
  tesk_input_window(wxWindow* parent, int id, const wxString& name, tesk_line_edit_host& host);

  tesk_line_edit& line_edit() { return edit_; }
  tesk_line_control& control() { return control_; }

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;
  int animation_callback(int elapsed_ms) override;
  void SetFocus() override;                          // passes the focus on to the control
  // Flashes the frame white and black for newbie_flash_frames steps.
  void start_newbie_demo_mode_flashing();
  // The control's font (the callers pass global_font), colours kept.
  void set_initial_font(tesk_font* font);
  void change_font(tesk_font* font);

private:
  void bind_control(wxWindow* control);
  void keyDownEvent(wxKeyEvent& event);
  void keyUpEvent(wxKeyEvent& event);
  void mouseWheelEvent(wxMouseEvent& event);
  void pasteEvent(wxClipboardTextEvent& event);

  tesk_line_control control_;
  tesk_line_edit edit_;
};
