#pragma once
// Every clickable button of the panels: a custom-drawn window with five pre-drawn
// state images, driven by the mouse state machine (a push fires on the press),
// with a click sound and a flashing frame. A press emits wxEVT_BUTTON from the
// button, handled synchronously by its own event table.

#include "client/panels/buttons/button_state.h"
#include "client/widgets/embedded_window.h"

class wxMouseEvent;

// Plays the short click of a pressed button; null until the audio installs it.
extern void (*tesk_button_click_sound)();

// The window events the state machine tells apart, from a toolkit mouse event.
int tesk_button_mouse_kind(const wxMouseEvent& event);

class tesk_image_button : public tesk_embedded_window
{
public:
  static constexpr int flash_steps = 16;   // frame colour changes of one flash

  tesk_image_button(wxWindow* parent, int id);

  // Each stores a copy and repaints; the hover setters mark their image as set.
  void set_image_default(const tesk_bitmap& image);
  void set_image_default_hover(const tesk_bitmap& image);
  void set_image_clicked(const tesk_bitmap& image);
  void set_image_clicked_hover(const tesk_bitmap& image);
  void set_image_disabled(const tesk_bitmap& image);

  void set_button_state(int state);        // a tesk_button_state; repaints
  void set_enabled(int enabled);           // hover off; normal or disabled; repaints
  void set_toggle_mode(int toggle) { machine_.toggle_mode = toggle ? 1 : 0; }
  int toggle_mode() const { return machine_.toggle_mode; }
  int button_state() const { return machine_.state; }
  int hover() const { return machine_.hover; }
  bool Show(bool show = true) override;    // hover off, then shown or hidden

  // The image for the current state and hover.
  const tesk_bitmap& current_image() const;
  void repaint_dc(tesk_bitmap& bitmap) override;
  void resize(int size_changed) override;
  // One mouse event through the state machine; fires and repaints as it says.
  void mouse_event(int kind);
  void mouse_event_handler(wxMouseEvent& event);

  // The frame alternates white and black for 16 steps of 200 ms.
  void start_newbie_demo_mode_flashing();
  int animation_callback(int elapsed_ms) override;
  int flashing() const { return flash_count; }

private:
  void fire();

  tesk_bitmap image_default_;
  tesk_bitmap image_default_hover_;
  tesk_bitmap image_clicked_;
  tesk_bitmap image_clicked_hover_;
  tesk_bitmap image_disabled_;
  int default_hover_set_ = 0;
  int clicked_hover_set_ = 0;
  tesk_button_state_machine machine_;

  wxDECLARE_EVENT_TABLE();
};
