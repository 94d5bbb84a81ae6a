#pragma once
// The small floating window that holds the automap panel while it is not docked.
// Closing it hides it and switches the automap off; it lives as long as the main frame.

#include <wx/frame.h>

class tesk_automap_host;

class tesk_automap_frame : public wxFrame
{
public:
  tesk_automap_frame(wxWindow* parent, const wxString& title, tesk_automap_host& host);

private:
  void close_handler(wxCloseEvent& event);

  tesk_automap_host& host_;

  wxDECLARE_EVENT_TABLE();
};
