#pragma once
// Which confirmation a request to leave needs, by connection and log-in state,
// and what each dialog's buttons do. Plain data and functions; the toolkit
// dialogs (dialogs.h) only show the texts and pass the presses here.

enum tesk_dialog_kind
{
  TESK_DIALOG_NONE = 0,
  TESK_DIALOG_PGM_EXIT = 1,            // "Logoff Warning": close or quit while playing
  TESK_DIALOG_SAVE_QUIT = 2,           // "Save and Quit" while playing
  TESK_DIALOG_DISCONNECT = 3,          // "Disconnect" while playing
  TESK_DIALOG_NEWBIE_DISCONNECT = 4,   // "Disconnect" during character creation
  TESK_DIALOG_NEWBIE_QUIT = 5,         // close, quit or "Save and Quit" during creation
};
constexpr int tesk_dialog_count = 5;

// The toolkit's standard ids of the two acting buttons; "&Cancel" only hides.
enum tesk_dialog_button
{
  TESK_DIALOG_BUTTON_OK = 5100,
  TESK_DIALOG_BUTTON_NO = 5104,
};

// What a request to leave does first.
enum tesk_leave_step
{
  TESK_LEAVE_SHUTDOWN = 1,          // start the shutdown countdown at once
  TESK_LEAVE_ASK = 2,               // show the decision's dialog
  TESK_LEAVE_DISCONNECT = 3,        // "//disconnect" at once
  TESK_LEAVE_NOT_CONNECTED = 4,     // tell the player there is no connection
};

struct tesk_leave_decision
{
  int step;                  // a tesk_leave_step
  int dialog;                // a tesk_dialog_kind when step is TESK_LEAVE_ASK
  int send_quit_check;       // 1: send "quit -check" to the server before the dialog
};

// The window's close box or a quit request.
tesk_leave_decision tesk_decide_close(int connected, int login_state);
// The File menu's "Save and &Quit".
tesk_leave_decision tesk_decide_save_and_quit(int connected, int login_state);
// The File menu's "&Disconnect".
tesk_leave_decision tesk_decide_disconnect(int connected, int login_state);

// What the dialogs' buttons act on.
class tesk_dialog_host
{
public:
  virtual ~tesk_dialog_host() = default;
  virtual int connection_is_up() = 0;
  // The command path as the player's own line (echo 1 shows it in the output).
  virtual void handle_async_control_command(const char* line, int echo) = 0;
  virtual void system_shutdown_handler() = 0;
  virtual void display_set_default_colors() = 0;
  virtual void display_write(const char* text) = 0;
  virtual void display_refresh() = 0;
};

// The dialog's texts as shown.
struct tesk_dialog_texts
{
  const char* class_name;
  const char* title;
  const char* text;
  const char* ok_label;
  const char* ok_handler;      // the handler name the debug log shows
  const char* no_label;        // null when the dialog has no negative button
  const char* no_handler;
  int border_buttons;          // 1: the button row has a 10-pixel border
};

// The texts of a dialog, or null for an unknown kind.
const tesk_dialog_texts* tesk_dialog_texts_for(int dialog);

// Runs a button of a dialog: logs the handler and acts on the client as it is now.
// Logging off needs the connection: without it the player is told so and nothing
// is sent, since the lines would run as offline commands and quit the client.
// 1 when the button belongs to the dialog.
int tesk_dialog_press(int dialog, int button, tesk_dialog_host& host);

// Where a dialog of dw x dh goes to be centred on a frame at (fx, fy) of fw x fh.
void tesk_dialog_centre(int fx, int fy, int fw, int fh, int dw, int dh, int* x, int* y);
