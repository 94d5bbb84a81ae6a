#include "client/gui_app.h"

#include <wx/frame.h>

bool tesk_gui_app::OnInit()
{
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show(true);
  SetTopWindow(frame);
  return true;
}

int tesk_gui_app::OnExit()
{
  return 0;
}
