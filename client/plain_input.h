#pragma once
// A plain command field for the main frame until the line editor takes over: it
// sends each entered line and hides what is typed while the server has echo off.

#include <wx/panel.h>

#include <functional>

class wxTextCtrl;
class wxCommandEvent;

class tesk_plain_input : public wxPanel
{
public:
  // on_line receives every line the player enters, without the line feed.
  tesk_plain_input(wxWindow* parent, std::function<void(const char*, int hidden)> on_line);

  // Hides typed text (password entry) while on is set.
  void set_hidden_input(int on);
  int hidden_input() const { return hidden_; }
  // Gives the keyboard focus to whichever field is showing.
  void focus_input();

private:
  void enter_pressed(wxCommandEvent& event);

  wxTextCtrl* input_;
  wxTextCtrl* hidden_input_;
  int hidden_ = 0;
  std::function<void(const char*, int)> on_line_;
};
