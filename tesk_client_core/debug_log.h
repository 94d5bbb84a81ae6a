#pragma once
// The client's debug log: every module writes its diagnostics here.
// Level > 0: errors; > 1: debug traces; > 2: verbose traces.

#include "tesk_core/log_escape.h"

extern int tesk_client_debug_log_level;

// printf-style; formatted into a bounded buffer and written exactly as formatted
// (under the repeat limit of tesk_log, whatever the level).
void tesk_client_debug_log_function(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The level a message needs: it is written while tesk_client_debug_log_level is above it.
enum tesk_log_threshold
{
  TESK_LOG_ERROR = 0,     // errors: written at level 1 and above
  TESK_LOG_DEBUG = 1,     // debug traces and warnings: level 2 and above
  TESK_LOG_VERBOSE = 2,   // verbose traces: level 3
};

// The log file is rotated once (to "<name>.1") when it would grow past this size,
// so the log never takes more than twice this on disk.
constexpr long long tesk_debug_log_size_limit = 16ll * 1024 * 1024;

// Writes the message when the debug level is above `above` (a tesk_log_threshold).
// Text from the network goes in through tesk_escaped, never as the format. Every
// message is counted by its format: past a few of one format a second the rest are
// left out and summarised in one line, so a hostile stream cannot flood the log.
void tesk_log(int above, const char* format, ...) __attribute__((format(printf, 2, 3)));
// 1 when a message at that threshold would be written.
int tesk_log_enabled(int above);
// 1 when a message of this format passes the level and the repeat limit now (it is
// counted): for callers that must prepare an excerpt, then write it with tesk_log_admitted.
int tesk_log_admit(int above, const char* format);
// Writes a message tesk_log_admit let through.
void tesk_log_admitted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Changes the rotation size (tests); 0: no limit.
void tesk_client_set_debug_logfile_size_limit(long long bytes);

// Any thread may log while another changes the file (close, set the name, open): a
// message goes to the old file or the new one, or is dropped while the log is closed.

// Sets the log file's name (null: standard output); refused while the log is open.
void tesk_client_set_debug_logfile_name(const char* name);
// The name set (it stays valid; a later name overwrites it), or null.
const char* tesk_client_get_debug_logfile_name();
int tesk_client_is_debug_logfile_open();
int tesk_client_get_debug_logfile_open_failed();
// Closes the log and forgets its name; messages are dropped until a name is set.
void tesk_client_debug_logfile_close();
// Opens the log unless it is open or opening already failed.
void tesk_client_check_debug_logfile_open();
void tesk_client_try_open_debug_logfile();
