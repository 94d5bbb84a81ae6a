#pragma once
// The find bar along the bottom of an output pane: a field for the text to find, buttons
// for the previous (older) and next (newer) match, a case switch, a line saying how the
// search went, and a close button. Typing searches at once, upwards from what is on
// screen; Return finds the previous match, Shift+Return the next, Escape closes the bar.

#include <wx/panel.h>

#include <functional>

class tesk_ansi_output;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class tesk_find_bar : public wxPanel
{
public:
  tesk_find_bar(wxWindow* parent, tesk_ansi_output& output);

  std::function<void()> on_close;               // set by the pane: lays out without the bar

  // Shows the text to find (selected, so typing replaces it) and takes the keyboard.
  void start(const char* text);
  // Searches again for the text in the field: 1 when it was found.
  int find(int forward);
  void close();                                 // clears the marks, then on_close
  const char* status() const;                   // "" / "Not found" / "Found", as shown
  wxTextCtrl* field() const { return field_; }
  wxCheckBox* case_box() const { return case_; }

private:
  void text_changed(wxCommandEvent& event);
  void key_down(wxKeyEvent& event);
  void show_status(const char* text);
  void apply_pattern();

  tesk_ansi_output& output_;
  wxTextCtrl* field_;
  wxCheckBox* case_;
  wxStaticText* status_;
  const char* status_text_ = "";
};
