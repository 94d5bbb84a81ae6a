#include "client/gui_app.h"

#include "client/rconfig.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_core/random.h"

#include <cstdio>
#include <cstdlib>
#include <wx/frame.h>

bool tesk_gui_app::OnInit()
{
  if (!tesk_client_set_up_config_directory("Gloamreach")) {
    printf("Boot failed, unable to get at system config directory.\n");
    fflush(stdout);
    exit(1);
  }
  xrand_initialize();
  load_system_config();

  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show(true);
  SetTopWindow(frame);
  save_timer_.start();
  return true;
}

int tesk_gui_app::OnExit()
{
  save_timer_.Stop();
  save_system_config();
  return 0;
}
