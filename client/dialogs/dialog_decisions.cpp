#include "client/dialogs/dialog_decisions.h"

#include "client/protocol/login_state.h"
#include "tesk_client_core/debug_log.h"

#include <initializer_list>

namespace {

const tesk_dialog_texts texts[tesk_dialog_count] = {
  {"tesk_pgm_exit_dialog", "Logoff Warning",
   "You are currently connected to the game.\n\nLog off and save your character?", "&Logoff",
   "logoff_handler", "&Exit Program", "quit_handler", 1},
  {"tesk_save_quit_dialog", "Save and Leave Gloamreach?", "Log off and save your character?",
   "&Save and Quit", "logoff_handler", nullptr, nullptr, 1},
  {"tesk_disconnect_dialog", "Disconnect Warning",
   "You are currently connected to the game.\n\n"
   "If possible, you should 'recall' and 'quit'\n"
   "to log off your character instead of disconnecting.\n"
   "Otherwise, your character may be stranded in\n"
   "the game world without you controlling it.\n\n"
   "To try to log off the game, click the 'Logoff' button.\n"
   "If you really just want to disconnect, click 'Disconnect'.",
   "&Logoff", "logoff_handler", "&Disconnect", "disconnect_handler", 0},
  {"tesk_newbie_disconnect_dialog", "Disconnect Warning",
   "If you disconnect now, your new character may be lost!\n\nAre you sure?", "&Disconnect",
   "disconnect_handler", nullptr, nullptr, 0},
  {"tesk_newbie_quit_dialog", "Quit Gloamreach?",
   "Your new character is not yet fully created.\nIf you quit now, your work may be lost.\n\nAre you sure?",
   "&Quit", "quit_handler", nullptr, nullptr, 0},
};

enum button_action
{
  action_log_off = 1,              // recall and quit -f twice; the client stays
  action_log_off_by_quitting = 2,  // recall and quit, the last one echoed
  action_disconnect = 3,
  action_quit = 4,
};

// The action of each dialog's OK and NO buttons (0: no such button).
const int actions[tesk_dialog_count][2] = {
  {action_log_off, action_quit},
  {action_log_off, 0},
  {action_log_off_by_quitting, action_disconnect},
  {action_disconnect, 0},
  {action_quit, 0},
};

tesk_leave_decision decide(int step, int dialog = TESK_DIALOG_NONE, int quit_check = 0)
{
  return tesk_leave_decision{step, dialog, quit_check};
}

void tell_not_connected(tesk_dialog_host& host)
{
  host.display_set_default_colors();
  host.display_write("\nYou are no longer connected to the server, so there is nothing to log off.\n");
  host.display_refresh();
}

void run(int action, tesk_dialog_host& host)
{
  switch (action) {
    case action_log_off:
      if (!host.connection_is_up()) {
        tell_not_connected(host);
        return;
      }
      // The empty line first reaches the server as a lone line feed.
      for (const char* line : {"", "recall", "quit -f", "recall", "quit -f"})
        host.handle_async_control_command(line, 0);
      return;
    case action_log_off_by_quitting:
      if (!host.connection_is_up()) {
        tell_not_connected(host);
        return;
      }
      for (const char* line : {"", "recall", "quit", "recall"})
        host.handle_async_control_command(line, 0);
      host.handle_async_control_command("quit", 1);
      return;
    case action_disconnect:
      host.handle_async_control_command("//disconnect", 0);
      return;
    case action_quit:
      host.system_shutdown_handler();
      return;
    default:
      return;
  }
}

}  // namespace

tesk_leave_decision tesk_decide_close(int connected, int login_state)
{
  if (connected && login_state == TESK_LOGIN_PLAYING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_PGM_EXIT, 1);
  if (connected && login_state == TESK_LOGIN_CREATING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_QUIT);
  return decide(TESK_LEAVE_SHUTDOWN);
}

tesk_leave_decision tesk_decide_save_and_quit(int connected, int login_state)
{
  if (connected && login_state == TESK_LOGIN_PLAYING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_SAVE_QUIT);
  if (connected && login_state == TESK_LOGIN_CREATING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_QUIT);
  return decide(TESK_LEAVE_SHUTDOWN);
}

tesk_leave_decision tesk_decide_disconnect(int connected, int login_state)
{
  if (!connected)
    return decide(TESK_LEAVE_NOT_CONNECTED);
  if (login_state == TESK_LOGIN_PLAYING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_DISCONNECT);
  if (login_state == TESK_LOGIN_CREATING)
    return decide(TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_DISCONNECT);
  return decide(TESK_LEAVE_DISCONNECT);
}

const tesk_dialog_texts* tesk_dialog_texts_for(int dialog)
{
  if (dialog < 1 || dialog > tesk_dialog_count)
    return nullptr;
  return &texts[dialog - 1];
}

int tesk_dialog_press(int dialog, int button, tesk_dialog_host& host)
{
  const tesk_dialog_texts* t = tesk_dialog_texts_for(dialog);
  if (!t)
    return 0;
  int column = button == TESK_DIALOG_BUTTON_OK ? 0 : button == TESK_DIALOG_BUTTON_NO ? 1 : -1;
  if (column < 0 || !actions[dialog - 1][column])
    return 0;
  tesk_log(TESK_LOG_DEBUG, "%s::%s()\n", t->class_name, column == 0 ? t->ok_handler : t->no_handler);
  run(actions[dialog - 1][column], host);
  return 1;
}

void tesk_dialog_centre(int fx, int fy, int fw, int fh, int dw, int dh, int* x, int* y)
{
  *x = fx + (fw - dw) / 2;
  *y = fy + (fh - dh) / 2;
}
