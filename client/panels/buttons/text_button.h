#pragma once
// An image button with a text label whose five images are drawn from the current
// button theme; a highlighted button uses the highlighted colours when normal.

#include "client/panels/buttons/image_button.h"

// Copies text into label (size bytes with its NUL): at most size - 1 bytes, every
// control character turned into a space; null text gives an empty label.
void tesk_button_copy_label(char* label, int size, const char* text);

class tesk_button : public tesk_image_button
{
public:
  static constexpr int max_name = 400;   // characters of a label

  tesk_button(wxWindow* parent, int id);

  void set_name(const char* text);       // copied (see tesk_button_copy_label); redraws
  const char* name() const { return name_; }
  void highlight(int on);                // chooses the normal colours; redraws
  int highlighted() const { return highlight_; }
  // Redraws the images when the size changed, and repaints.
  void resize(int size_changed) override;
  // Draws text in colour over the bitmap, cut to the button and centred.
  void draw_button_text(tesk_bitmap& bitmap, const char* text, const tesk_color& colour);
  // Rebuilds the five images at the button's size in the current theme.
  virtual void redraw_bitmaps();

private:
  char name_[max_name + 1] = "";
  int highlight_ = 1;
};
