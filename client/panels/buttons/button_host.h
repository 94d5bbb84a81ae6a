#pragma once
// What a clicked button asks of the main frame without knowing it. The frame's
// command path implements it; commands whose text the server set carry
// TESK_COMMAND_FROM_SERVER (client/input/client_commands.h).

class tesk_button_host
{
public:
  virtual ~tesk_button_host() = default;
  virtual int button_host_logged_in() = 0;     // 1 while the player is in the game
  // One line through the command path: echoed if echo, run or sent as the source allows.
  virtual void button_host_command(const char* line, int echo, int source) = 0;
  virtual void button_host_follow_output() = 0; // the main output follows new text again
};
