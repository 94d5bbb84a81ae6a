#pragma once
// A text button that sends a stored command when pressed: the hint and direction
// buttons. It starts disabled with an empty label and command.

#include "client/input/client_commands.h"
#include "client/panels/buttons/text_button.h"

class tesk_button_host;
class wxCommandEvent;

class tesk_command_button : public tesk_button
{
public:
  static constexpr int max_command = 400;   // characters of a command

  tesk_command_button(wxWindow* parent, tesk_button_host* host);

  // Label, command (null as empty) and enabled state. source says who wrote the
  // command: server-set commands may not run the client's file or debug commands.
  void setup(const char* label, const char* command, int enabled, int source = TESK_COMMAND_FROM_PLAYER);
  void clear();                              // empty, disabled
  const char* command() const { return command_; }
  int command_source() const { return source_; }
  void set_host(tesk_button_host* host) { host_ = host; }

  // The press: the command goes through the command path, echoed; the focus
  // returns to the command line and the main output follows again.
  void clicked_handler(wxCommandEvent& event);

private:
  tesk_button_host* host_;
  char command_[max_command + 1] = "";
  int source_ = TESK_COMMAND_FROM_PLAYER;

  wxDECLARE_EVENT_TABLE();
};

// What every button press of a bar ends with: the keyboard focus back on the command
// line, the main output following new text.
void tesk_button_press_done(wxWindow* button, tesk_button_host* host);
