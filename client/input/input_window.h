#pragma once
// The command line's window: a framed, custom-drawn pane under the output that
// feeds key, character, wheel and mouse events to its tesk_line_edit and draws
// the line from it. Hidden input is drawn grey on grey and never exported to
// the system's selection.

#include "client/input/line_edit.h"
#include "client/widgets/embedded_window.h"

class wxKeyEvent;
class wxMouseEvent;
class wxFocusEvent;

class tesk_input_window : public tesk_embedded_window
{
public:
  static constexpr int newbie_flash_frames = 16;     // 200-ms frames of the border flash
  static constexpr int text_left = 2;                // the text area inside the frame
  static constexpr int text_top = 1;
  static constexpr int text_margin = 2;              // pixels between the area's edge and the text

  tesk_input_window(wxWindow* parent, int id, const wxString& name, tesk_line_edit_host& host);

  tesk_line_edit& line_edit() { return edit_; }

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;
  int animation_callback(int elapsed_ms) override;
  // Flashes the frame white and black for newbie_flash_frames steps.
  void start_newbie_demo_mode_flashing();

  // Text index under a point of the window (clicks and drags).
  int index_at(int x, int y) const;

private:
  void keyDownEvent(wxKeyEvent& event);
  void keyUpEvent(wxKeyEvent& event);
  void charEvent(wxKeyEvent& event);
  void mouseWheelEvent(wxMouseEvent& event);
  void mouseDownEvent(wxMouseEvent& event);
  void mouseMoveEvent(wxMouseEvent& event);
  void mouseUpEvent(wxMouseEvent& event);
  void focusEvent(wxFocusEvent& event);
  void changed();
  int line_height() const;
  int text_width(int line_start, int end) const;
  void scroll_to_cursor();

  tesk_line_edit edit_;
  int first_line_ = 0;        // first line of the text shown (pasted text may hold several)
  int x_offset_ = 0;          // pixels of a long line scrolled off to the left
  int drag_anchor_ = -1;      // text index where a mouse drag began, -1 when none
};
