#pragma once
// The one path every outgoing line takes: local echo, the client's own "//"
// commands (a table, tested in order), the few words understood while
// disconnected, and otherwise the game server. Works through tesk_command_host,
// so it runs without a window.

// Who made a line. Server-set text (button and popup commands) may not run the
// commands that change the debug level or touch files.
enum tesk_command_source
{
  TESK_COMMAND_FROM_PLAYER = 0,   // typed, clicked in the client's own controls, or made by the client
  TESK_COMMAND_FROM_SERVER = 1,   // a command text the server set
};

#include "client/widgets/view_actions.h"

// What the command path needs from the main frame.
class tesk_command_host
{
public:
  virtual ~tesk_command_host() = default;

  // Connection.
  virtual int connection_is_up() = 0;                       // the socket's connected bit
  // A connect is under way: lines typed meanwhile wait and follow the handshake.
  virtual int connection_is_connecting() { return 0; }
  virtual int login_state() = 0;                            // a tesk_login_state
  virtual void socket_send_command(const char* line) = 0;   // queues line + line feed
  virtual void socket_connect(int port) = 0;                // port <= 0: the default
  virtual void socket_disconnect(const char* message) = 0;
  virtual void send_ping() = 0;                             // "rvping" now, as the ping timer does
  virtual void system_shutdown_handler() = 0;
  // Input line.
  virtual int local_echo_enabled() = 0;                     // 0 while the server hides typing
  virtual void history_display() = 0;
  // Main output display.
  virtual void display_set_default_colors() = 0;
  virtual void display_reset_colors() = 0;
  virtual void set_color(int code1, int code2) = 0;
  virtual void display_write(const char* text) = 0;
  virtual void display_refresh() = 0;
  virtual void display_clear_scrollback() = 0;
  virtual void generate_debug_fill_data() = 0;
  virtual tesk_view_actions& view() = 0;                    // scrolling, sizes, panels
  // Other panels.
  virtual void clear_channel_windows() = 0;
  virtual void process_tagged_data(const char* name, const char* data, int length) = 0;
  // The About text's extra lines.
  virtual const char* launcher_version() = 0;               // "" without one
  virtual const char* config_directory() = 0;
  // Reading aids: the words after "//speech"; a find bar on text (channel: the channel
  // window's). Without them the player is told so.
  virtual void speech_command(const char* words) { (void)words; display_write("\nSpeech is not available here."); }
  virtual void find_command(const char* text, int channel)
  {
    (void)text;
    (void)channel;
    display_write("\nFinding text is not available here.");
  }
};

// 1 when text is a line of output that echoes one of the client's find commands
// (">//find WORD<"): a search of the output leaves those lines out, or finding a word
// would first land on the command that asked for it.
int tesk_find_command_echo(const char* text, int length);

class tesk_client_commands
{
public:
  static constexpr const char* client_version = "1.096.03-mac-rc6";

  explicit tesk_client_commands(tesk_command_host& host);

  // Echoes the line if asked, runs a client command or sends it on (see the file comment).
  void handle_async_control_command(const char* line, int echo, int source);
  void handle_async_control_break();      // the byte 0x03 to the server; the output follows again
  void handle_async_control_abort();      // the byte 0x1A to the server; the output follows again
  void handle_async_tty_stop();           // freezes the main output
  void handle_async_tty_start();          // the main output follows again

  void send_command_help();               // "//commands"
  void send_keyboard_help();              // "//help"
  void send_version();                    // "//version"
  void dump_debug_logfile_status();
  void handle_debug_level_command(const char* argument);
  void handle_debug_filename_command(const char* argument);

private:
  friend int tesk_find_command_echo(const char* text, int length);
  struct command;
  static const command commands_[];

  void echo_line(const char* line);
  int run_client_command(const char* line, int source);
  void run_offline_word(const char* line);
  void write_separator();

  void run_break(const char* rest);
  void run_history(const char* rest);
  void run_quit(const char* rest);
  void run_disconnect(const char* rest);
  void run_clear(const char* rest);
  void run_channel_clear(const char* rest);
  void run_ping(const char* rest);
  void run_echo(const char* rest);
  void run_debug_level(const char* rest);
  void run_debug_filename(const char* rest);
  void run_debug_fill(const char* rest);
  void run_icons(const char* rest);
  void run_sound_test(const char* rest);
  void run_command_help(const char* rest);
  void run_keyboard_help(const char* rest);
  void run_version(const char* rest);
  void run_speech(const char* rest);
  void run_find(const char* rest);
  void run_channel_find(const char* rest);

  tesk_command_host& host_;
};
