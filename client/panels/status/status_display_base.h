#pragma once
// Base of the status display and the status bar: the bevelled border and the short
// flashing of the border that points a new player at a panel (the large bars are
// drawn by large_bar.h).

#include "client/widgets/embedded_window.h"

class wxFocusEvent;

// Sides of draw_strong_border.
enum tesk_border_side
{
  TESK_BORDER_TOP = 1,
  TESK_BORDER_RIGHT = 2,
  TESK_BORDER_BOTTOM = 4,
  TESK_BORDER_LEFT = 8,
  TESK_BORDER_ALL = 15,
};

class tesk_status_display_base : public tesk_embedded_window
{
public:
  static constexpr int flash_steps = 16;

  tesk_status_display_base(wxWindow* parent, int id, const wxString& name);

  // The border over width x height: white and grey, or while flashing all four sides
  // in white (odd steps) or black (even steps).
  void draw_bottom_mode_border(tesk_bitmap& bitmap, int width, int height);
  // Sixteen steps of 200 ms of a flashing border.
  void start_newbie_demo_mode_flashing();
  // Advances the flashing; 1 while steps remain.
  int animation_callback(int milliseconds) override;
  void change_theme();                   // repaints
  void change_button_font();             // lays out anew and repaints

  int border_sides = 0;                  // tesk_border_side bits
  int flash_steps_left() const { return flash_count; }

private:
  void OnFocusGot(wxFocusEvent& event);

  wxDECLARE_EVENT_TABLE();
};
