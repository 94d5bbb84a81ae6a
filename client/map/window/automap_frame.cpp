#include "client/map/window/automap_frame.h"

#include "client/map/window/automap_host.h"
#include "client/widgets/app_icon.h"

wxBEGIN_EVENT_TABLE(tesk_automap_frame, wxFrame)
  EVT_CLOSE(tesk_automap_frame::close_handler)
wxEND_EVENT_TABLE()

tesk_automap_frame::tesk_automap_frame(wxWindow* parent, const wxString& title, tesk_automap_host& host)
  : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxFRAME_TOOL_WINDOW |
              wxFRAME_FLOAT_ON_PARENT),
    host_(host)
{
  SetBackgroundColour(*wxBLACK);
  SetIcons(tesk_app_icon_bundle());
}

void tesk_automap_frame::close_handler(wxCloseEvent& event)
{
  // The frame is kept for the next undocking; closing means "no automap".
  if (event.CanVeto())
    event.Veto();
  host_.automap_frame_closed();
}
