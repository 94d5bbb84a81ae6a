#pragma once
// Traces key presses and the paints of one window into the timing trace
// (tesk_client_core/timing_trace.h), by watching every event the application handles.

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

class tesk_trace_events : public wxEventFilter
{
public:
  // Watches paints of painted (which must outlive the filter) and every key press.
  explicit tesk_trace_events(wxWindow* painted);
  ~tesk_trace_events() override;
  tesk_trace_events(const tesk_trace_events&) = delete;
  tesk_trace_events& operator=(const tesk_trace_events&) = delete;
  int FilterEvent(wxEvent& event) override;

private:
  wxWindow* painted_;
};
