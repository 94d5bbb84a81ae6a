#include "client/widgets/trace_events.h"

#include "tesk_client_core/timing_trace.h"

tesk_trace_events::tesk_trace_events(wxWindow* painted) : painted_(painted)
{
  wxEvtHandler::AddFilter(this);
}

tesk_trace_events::~tesk_trace_events()
{
  wxEvtHandler::RemoveFilter(this);
}

int tesk_trace_events::FilterEvent(wxEvent& event)
{
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN)
    tesk_trace("key", ((wxKeyEvent&)event).GetKeyCode());
  else if (type == wxEVT_PAINT && event.GetEventObject() == painted_)
    tesk_trace("paint", 0);
  return Event_Skip;
}
