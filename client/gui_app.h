#pragma once
// The application object: start-up in order, then the toolkit's event loop.

#include "client/config_save_timer.h"

#include <wx/app.h>

class tesk_gui_app : public wxApp
{
public:
  bool OnInit() override;
  int OnExit() override;

private:
  tesk_config_save_timer save_timer_;
};

wxDECLARE_APP(tesk_gui_app);
