#pragma once
// The application object: start-up in order, then the toolkit's event loop.

#include <wx/app.h>

class tesk_gui_app : public wxApp
{
public:
  bool OnInit() override;
  int OnExit() override;
  // Ignores SIGPIPE and starts TLS; 1 on success.
  int tesk_gui_app_network_startup();
};

// Usable size of the screen showing the main frame, measured once at start-up.
extern int global_display_xsize;
extern int global_display_ysize;

wxDECLARE_APP(tesk_gui_app);
