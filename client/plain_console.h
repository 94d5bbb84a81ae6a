#pragma once
// A plain text output pane for the main frame until the coloured output display
// takes over: shows server and client text with colour codes dropped.

#include <wx/panel.h>

class wxTextCtrl;

class tesk_plain_console : public wxPanel
{
public:
  explicit tesk_plain_console(wxWindow* parent);

  // Appends server or client text; ANSI colour sequences are dropped.
  void write(const char* text, int length);
  void write(const char* text);
  // Forgets everything shown.
  void clear();
  // Everything shown so far, for tests.
  wxString output_text() const;

private:
  wxTextCtrl* output_;
  int in_escape_ = 0;      // inside an ESC [ ... sequence that may span writes
};
