#include "client/input/client_commands.h"

#include "client/config/rconfig.h"
#include "client/protocol/login_state.h"
#include "client/protocol/sgr_codes.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/words.h"

#include <cstdio>

namespace {

constexpr int exact = -1;             // a minimum that asks for the whole word (wordcmp)
constexpr char break_byte[] = "\x03";
constexpr char abort_byte[] = "\x1a";
constexpr char echo_open[] = ">";     // around a command echoed in the output
constexpr char echo_close[] = "<";
constexpr const char* echo_rule =
  "\n-------------------------------------------------------------------------";
constexpr const char* menu_separator = "\n=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";

int matches(const char* line, const char* word, int minimum)
{
  if (minimum == exact)
    return wordcmp(line, word);
  return is_abbrev(line, word, minimum) > 0;
}

// A word understood while disconnected.
struct offline_word
{
  const char* word;
  int minimum;
  int quits;          // 1: leave the program; 0: connect
};

const offline_word offline_words[] = {
  {"connect", 1, 0}, {"restart", 2, 0}, {"start", 2, 0}, {"login", 4, 0},
  {"quit", 3, 1},    {"exit", 2, 1},
};

const char* const command_help_lines[] = {
  "\n",
  "\nRuvane Control Commands -------------------------------",
  "\n//commands               - this help screen",
  "\n//help                   - show keyboard shortcuts",
  "\n//version                - show client/server versions",
  "\n//break                  - send TTY *break*",
  "\n//history                - show recent client history",
  "\n//ping                   - check/update ping time",
  "\n//debug                  - display/change debug level",
  "\n//debugfile              - change name of debug file",
  "\n//cclear                 - quick clear of channel windows",
  "\n//clear                  - quick clear of all backscroll",
  "\n//quit                   - quick program exit",
  "\n//disconnect             - quick disconnect",
  "\n//speech                 - speech: on, off, stop, rate, voice, channel",
  "\n//find <text>            - find text in the output (Control F)",
  "\n//cfind <text>           - find text in the channel window",
  "\n",
  "\nCommands Used While Disconnected -----------------------",
  "\nconnect <port>           - connect on a specified port",
  "\nquit                     - quick program exit",
  "\n",
};

const char* const keyboard_help_lines[] = {
  "\nKeyboard controls you can use with this client:",
  "\n",
  "\nPgUp/PgDn         - lock and scroll the screen (any other key to unlock)",
  "\nEscape            - erase current line",
  "\nControl C         - (break) erase current line and stop all aliases",
  "\nControl \\         - (abort) erase current line and stop all aliases",
  "\nControl K         - erase/kill current line",
  "\nControl M         - toggle automap window",
  "\nControl P         - toggle hitpoint display bar",
  "\nControl S         - freeze screen scrolling",
  "\nControl Z         - freeze screen scrolling",
  "\nControl Q         - unfreeze screen scrolling",
  "\nControl -         - decrease font size",
  "\nControl +         - increase font size",
  "\nControl [         - decrease automap size",
  "\nControl ]         - increase automap size",
  "\nControl {         - decrease input window size",
  "\nControl }         - increase input window size",
  "\nControl 1-9       - quick open/close of popup windows",
  "\nControl-Shift 1-9 - quick enable/disable of various features",
  "\nControl F         - find text in the output (Control-Shift F: channels)",
  "\nControl           - (alone) stop speaking",
};

}  // namespace

// One client command: how its word is matched and what it does.
struct tesk_client_commands::command
{
  const char* word;
  int minimum;                    // characters that must be typed, or exact
  int only_while_playing;         // otherwise the line goes on down the table
  int player_only;                // refused when the server set the line
  int refresh;                    // refresh the main output afterwards
  void (tesk_client_commands::*run)(const char* rest);
};

// Tested in this order; the first match wins.
const tesk_client_commands::command tesk_client_commands::commands_[] = {
  {"//commands", 3, 0, 0, 0, &tesk_client_commands::run_command_help},
  {"//help", 3, 0, 0, 0, &tesk_client_commands::run_keyboard_help},
  {"//version", 3, 0, 0, 0, &tesk_client_commands::run_version},
  {"//break", 3, 0, 0, 0, &tesk_client_commands::run_break},
  {"//history", 3, 0, 0, 0, &tesk_client_commands::run_history},
  {"//quit", 6, 0, 0, 0, &tesk_client_commands::run_quit},
  {"//exit", 6, 0, 0, 0, &tesk_client_commands::run_quit},
  {"//disconnect", 6, 0, 0, 0, &tesk_client_commands::run_disconnect},
  {"//clear", 4, 0, 0, 1, &tesk_client_commands::run_clear},
  {"//chanclear", 4, 0, 0, 1, &tesk_client_commands::run_channel_clear},
  {"//cclear", 4, 0, 0, 1, &tesk_client_commands::run_channel_clear},
  {"rvping", exact, 1, 0, 0, &tesk_client_commands::run_ping},
  {"//ping", 3, 1, 0, 0, &tesk_client_commands::run_ping},
  {"//echo", 3, 0, 0, 1, &tesk_client_commands::run_echo},
  {"//debuglevel", 5, 0, 1, 0, &tesk_client_commands::run_debug_level},
  {"//debugfilename", 8, 0, 1, 0, &tesk_client_commands::run_debug_filename},
  {"//debugfill", exact, 0, 0, 1, &tesk_client_commands::run_debug_fill},
  {"//icons", exact, 0, 0, 1, &tesk_client_commands::run_icons},
  {"//soundtest", exact, 0, 0, 1, &tesk_client_commands::run_sound_test},
  {"//speech", 4, 0, 1, 1, &tesk_client_commands::run_speech},
  {"//find", 4, 0, 1, 1, &tesk_client_commands::run_find},
  {"//cfind", 4, 0, 1, 1, &tesk_client_commands::run_channel_find},
};

int tesk_find_command_echo(const char* text, int length)
{
  constexpr int longest_word = 16;      // more than the longest abbreviation of a find command
  if (!text || length < 2 || text[0] != echo_open[0])
    return 0;
  char word[longest_word + 1];
  int n = 0;
  for (int i = 1; i < length && n < longest_word && text[i] != echo_close[0]; i++)
    word[n++] = text[i];
  word[n] = 0;
  for (const tesk_client_commands::command& c : tesk_client_commands::commands_)
    if (c.run == &tesk_client_commands::run_find || c.run == &tesk_client_commands::run_channel_find)
      if (matches(word, c.word, c.minimum))
        return 1;
  return 0;
}

tesk_client_commands::tesk_client_commands(tesk_command_host& host) : host_(host)
{
}

void tesk_client_commands::handle_async_control_command(const char* line, int echo, int source)
{
  if (!line)
    return;
  // A line typed while the server hides input is a password: it is neither shown
  // nor examined for client commands (which could write it to the output).
  int hidden = echo && source == TESK_COMMAND_FROM_PLAYER && !host_.local_echo_enabled();
  if (echo && host_.local_echo_enabled() && RConfig::GetLocalEcho())
    echo_line(line);
  if (!hidden && run_client_command(line, source))
    return;
  if (host_.connection_is_up() || host_.connection_is_connecting()) {
    host_.socket_send_command(line);
    return;
  }
  if (!hidden)
    run_offline_word(line);
}

void tesk_client_commands::echo_line(const char* line)
{
  int separator = RConfig::GetCommandSeparator() && line[0];
  host_.display_reset_colors();
  host_.display_write("\n");
  if (separator)
    host_.display_write("\n");
  host_.set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  host_.display_write(echo_open);
  host_.display_reset_colors();
  host_.display_write(line);
  host_.set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  host_.display_write(echo_close);
  if (separator) {
    host_.set_color(TESK_SGR_BRIGHT, TESK_SGR_WHITE);
    host_.display_write(echo_rule);
  }
  host_.display_reset_colors();
  host_.display_refresh();
}

int tesk_client_commands::run_client_command(const char* line, int source)
{
  for (const command& c : commands_) {
    if (c.only_while_playing && host_.login_state() != TESK_LOGIN_PLAYING)
      continue;
    if (!matches(line, c.word, c.minimum))
      continue;
    if (c.player_only && source != TESK_COMMAND_FROM_PLAYER) {
      tesk_log(TESK_LOG_ERROR, "Warning in tesk_mw::handle_async_control_command(), "
                               "refused server-set command '%s'.\n", c.word);
      return 1;
    }
    (this->*c.run)(next_arg(line));
    if (c.refresh)
      host_.display_refresh();
    return 1;
  }
  return 0;
}

void tesk_client_commands::run_offline_word(const char* line)
{
  for (const offline_word& w : offline_words) {
    if (is_abbrev(line, w.word, w.minimum) <= 0)
      continue;
    if (w.quits) {
      host_.system_shutdown_handler();
    } else {
      const char* port = next_arg(line);
      host_.socket_connect(port ? tesk_atoi(port) : 0);
    }
    return;
  }
}

void tesk_client_commands::handle_async_control_break()
{
  host_.socket_send_command(break_byte);
  host_.view().enable_scrolling();
}

void tesk_client_commands::handle_async_control_abort()
{
  host_.socket_send_command(abort_byte);
  host_.view().enable_scrolling();
}

void tesk_client_commands::handle_async_tty_stop()
{
  host_.view().disable_scrolling();
}

void tesk_client_commands::handle_async_tty_start()
{
  host_.view().enable_scrolling();
}

// The commands ---------------------------------------------------------------------

void tesk_client_commands::run_command_help(const char*) { send_command_help(); }
void tesk_client_commands::run_keyboard_help(const char*) { send_keyboard_help(); }
void tesk_client_commands::run_version(const char*) { send_version(); }
void tesk_client_commands::run_break(const char*) { handle_async_control_break(); }
void tesk_client_commands::run_history(const char*) { host_.history_display(); }
void tesk_client_commands::run_quit(const char*) { host_.system_shutdown_handler(); }
void tesk_client_commands::run_disconnect(const char*) { host_.socket_disconnect("Disconnecting."); }
void tesk_client_commands::run_clear(const char*) { host_.display_clear_scrollback(); }
void tesk_client_commands::run_channel_clear(const char*) { host_.clear_channel_windows(); }
void tesk_client_commands::run_ping(const char*) { host_.send_ping(); }
void tesk_client_commands::run_debug_level(const char* rest) { handle_debug_level_command(rest); }
void tesk_client_commands::run_debug_filename(const char* rest) { handle_debug_filename_command(rest); }
void tesk_client_commands::run_debug_fill(const char*) { host_.generate_debug_fill_data(); }

void tesk_client_commands::run_echo(const char* rest)
{
  host_.display_write("\n");
  if (rest)
    host_.display_write(rest);
}

void tesk_client_commands::run_icons(const char* rest)
{
  host_.process_tagged_data("icons", rest ? rest : "", 1);
}

void tesk_client_commands::run_sound_test(const char* rest)
{
  host_.process_tagged_data("sound", rest ? rest : "", 1);
}

void tesk_client_commands::send_command_help()
{
  host_.display_reset_colors();
  for (const char* text : command_help_lines)
    host_.display_write(text);
  host_.display_refresh();
}

void tesk_client_commands::write_separator()
{
  host_.set_color(TESK_SGR_BRIGHT, TESK_SGR_YELLOW);
  host_.display_write(menu_separator);
  host_.set_color(TESK_SGR_NORMAL, TESK_SGR_WHITE);
}

void tesk_client_commands::send_keyboard_help()
{
  host_.display_set_default_colors();
  host_.display_write("\n");
  write_separator();
  for (const char* text : keyboard_help_lines)
    host_.display_write(text);
  if (host_.login_state() == TESK_LOGIN_PLAYING)
    host_.display_write("\nF1-F12            - trigger aliases 'f01' through 'f12'");
  host_.display_write("\nUp/Down           - look through previous commands");
  write_separator();
  host_.display_write("\n");
  host_.display_refresh();
}

void tesk_client_commands::send_version()
{
  host_.display_set_default_colors();
  host_.display_write("\n");
  write_separator();
  host_.display_write("\nGloamreach Client Version: ");
  host_.display_write(client_version);
  const char* launcher = host_.launcher_version();
  if (launcher && launcher[0]) {
    host_.display_write("\nLauncher Version:          ");
    host_.display_write(launcher);
  }
  host_.display_write("\nClient config directory:   ");
  const char* directory = host_.config_directory();
  host_.display_write(directory ? directory : "");
  host_.display_write("\n");
  write_separator();
  host_.display_write("\n");
  if (host_.connection_is_up() && host_.login_state() == TESK_LOGIN_PLAYING)
    host_.socket_send_command("version");
  else
    host_.display_write("\nUnable to retrieve server version.");
  host_.display_refresh();
}

// The debug log -----------------------------------------------------------------------

void tesk_client_commands::dump_debug_logfile_status()
{
  host_.display_write("\n");
  if (tesk_client_get_debug_logfile_open_failed()) {
    const char* name = tesk_client_get_debug_logfile_name();
    host_.display_write("\n");
    host_.display_write("Debug logging is currently DISABLED - unable to open debug file.\n");
    host_.display_write("The failed filename is:  ");
    host_.display_write(name ? name : "");
    host_.display_write("\n");
  } else {
    const char* name = tesk_client_get_debug_logfile_name();
    char level[64];
    snprintf(level, sizeof level, "The current debug level is:     %d\n", tesk_client_debug_log_level);
    host_.display_write(level);
    host_.display_write("The current debug filename is:  ");
    host_.display_write(name ? name : "");
  }
  host_.display_write("\n");
}

void tesk_client_commands::handle_debug_level_command(const char* argument)
{
  if (argument && argument[0]) {
    int old_level = tesk_client_debug_log_level;
    tesk_client_debug_log_level = tesk_atoi(argument);
    char text[96];
    snprintf(text, sizeof text, "Debug level changed from %d to %d.\n", old_level, tesk_client_debug_log_level);
    host_.display_write("\n");
    host_.display_write(text);
  } else {
    dump_debug_logfile_status();
    host_.display_write("\n");
    host_.display_write("To change the debug level, you must give a number between 0 and 3.\n");
  }
  host_.display_write("\n");
}

void tesk_client_commands::handle_debug_filename_command(const char* argument)
{
  if (!argument || !argument[0]) {
    dump_debug_logfile_status();
    host_.display_write("\n");
    host_.display_write("You must give a filename to change the debug file.\n");
    host_.display_write("\n");
    return;
  }
  const char* current = tesk_client_get_debug_logfile_name();
  int had_old_name = current != nullptr;
  Buffer old_name(current);
  if (tesk_client_is_debug_logfile_open())
    tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name(argument);
  tesk_client_check_debug_logfile_open();
  if (tesk_client_is_debug_logfile_open()) {
    host_.display_write("\n");
    host_.display_write("Debug logfile changed.\n");
  } else if (had_old_name) {
    tesk_client_set_debug_logfile_name(old_name.text());
    tesk_client_check_debug_logfile_open();
    host_.display_write("\n");
    if (!tesk_client_is_debug_logfile_open())
      host_.display_write("Unable to open new logfile, and could not re-open old logfile.  No logfile currently set.\n");
    else
      host_.display_write("Unable to open new logfile, old logfile not changed.\n");
  } else {
    host_.display_write("\n");
    host_.display_write("Unable to open logfile.  Please try again with a different name/path.\n");
  }
  host_.display_write("\n");
}

void tesk_client_commands::run_speech(const char* rest) { host_.speech_command(rest ? rest : ""); }
void tesk_client_commands::run_find(const char* rest) { host_.find_command(rest ? rest : "", 0); }
void tesk_client_commands::run_channel_find(const char* rest) { host_.find_command(rest ? rest : "", 1); }
