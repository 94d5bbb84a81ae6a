#pragma once
// The application object: start-up in order, then the toolkit's event loop.

#include <wx/app.h>

class tesk_gui_app : public wxApp
{
public:
  bool OnInit() override;
  int OnExit() override;
};

wxDECLARE_APP(tesk_gui_app);
