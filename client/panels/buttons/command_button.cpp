#include "client/panels/buttons/command_button.h"

#include "client/panels/buttons/button_host.h"
#include "client/widgets/frame_hooks.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/log_escape.h"

#include <wx/event.h>

#include <cstring>

wxBEGIN_EVENT_TABLE(tesk_command_button, tesk_button)
  EVT_BUTTON(wxID_ANY, tesk_command_button::clicked_handler)
wxEND_EVENT_TABLE()

void tesk_button_press_done(wxWindow* button, tesk_button_host* host)
{
  if (tesk_focus_handoff)
    tesk_focus_handoff(button);
  if (host)
    host->button_host_follow_output();
}

tesk_command_button::tesk_command_button(wxWindow* parent, tesk_button_host* host)
  : tesk_button(parent, wxID_ANY), host_(host)
{
  set_enabled(0);
}

void tesk_command_button::setup(const char* label, const char* command, int enabled, int source)
{
  set_name(label);
  command_[0] = 0;
  if (command) {
    strncpy(command_, command, max_command);
    command_[max_command] = 0;
  }
  source_ = source;
  set_enabled(enabled);
}

void tesk_command_button::clear()
{
  setup("", "", 0);
}

void tesk_command_button::clicked_handler(wxCommandEvent&)
{
  if (button_state() == TESK_BUTTON_DISABLED)
    return;
  if (host_)
    host_->button_host_command(command_, 1, source_);
  else
    tesk_log(TESK_LOG_ERROR, "Error in tesk_command_button::clicked_handler(), no command path for '%s'.\n",
             tesk_escaped(command_).text());
  tesk_button_press_done(this, host_);
}
