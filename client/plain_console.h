#pragma once
// A plain text console for the main frame until the coloured output display and
// the line editor take over: an output pane that drops colour codes and a
// command field that hides what is typed while the server has echo off.

#include <wx/panel.h>

#include <functional>

class wxTextCtrl;
class wxCommandEvent;

class tesk_plain_console : public wxPanel
{
public:
  // on_line receives every line the player enters, without the line feed.
  tesk_plain_console(wxWindow* parent, std::function<void(const char*, int hidden)> on_line);

  // Appends server or client text; ANSI colour sequences are dropped.
  void write(const char* text, int length);
  void write(const char* text);
  // Hides typed text (password entry) while on is set.
  void set_hidden_input(int on);
  int hidden_input() const { return hidden_; }
  // Gives the keyboard focus to whichever command field is showing.
  void focus_input();
  // Everything shown so far, for tests.
  wxString output_text() const;

private:
  void enter_pressed(wxCommandEvent& event);

  wxTextCtrl* output_;
  wxTextCtrl* input_;
  wxTextCtrl* hidden_input_;
  int hidden_ = 0;
  int in_escape_ = 0;      // inside an ESC [ ... sequence that may span writes
  std::function<void(const char*, int)> on_line_;
};
