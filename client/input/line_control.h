#pragma once
// The command line's text as the toolkit's own text controls, so typing, input
// methods, dead keys, word selection, the context menu, the primary
// selection and screen readers all work as in any text field. Two controls share
// the place: a multi-line field for visible text and a password field that is
// shown instead while input is hidden, so hidden text is never drawn, read out,
// selected or copied by the toolkit.

#include "client/input/line_text.h"

#include <wx/colour.h>

class wxFont;
class wxTextCtrl;
class wxWindow;

class tesk_line_control : public tesk_line_text
{
public:
  static constexpr unsigned char field_grey = 64;       // the field's background, each channel
  static constexpr unsigned char text_white = 255;      // visible text

  // Makes both controls as children of parent; name names the visible one.
  tesk_line_control(wxWindow* parent, const wxString& name);

  wxTextCtrl* visible_control() const { return visible_; }
  wxTextCtrl* hidden_control() const { return hidden_; }
  wxTextCtrl* active() const { return hidden_shown_ ? hidden_ : visible_; }
  int is_hidden() const { return hidden_shown_; }

  void place(int x, int y, int width, int height);      // both controls, same rectangle
  void set_font(const wxFont& font);                    // keeps the colours
  void apply_colors();                                  // the look of the current mode

  // tesk_line_text
  std::wstring value() const override;
  int length() const override;
  int insertion_point() const override;
  void set_insertion_point(int position) override;
  void get_selection(int* from, int* to) const override;
  void select(int from, int to) override;
  void write(const std::wstring& text) override;
  void clear() override;
  void set_hidden(int hidden) override;

private:
  void drop_hidden_selection();

  wxTextCtrl* visible_;
  wxTextCtrl* hidden_;
  int hidden_shown_ = 0;
};
