#pragma once
// The client's debug log: every Part writes its diagnostics here.
// Level > 0: errors; > 1: debug traces; > 2: verbose traces.

extern int tesk_client_debug_log_level;

// printf-style; formatted into a bounded buffer and written exactly as formatted.
void tesk_client_debug_log_function(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sets the log file's name (null: standard output); refused while the log is open.
void tesk_client_set_debug_logfile_name(const char* name);
const char* tesk_client_get_debug_logfile_name();
int tesk_client_is_debug_logfile_open();
int tesk_client_get_debug_logfile_open_failed();
void tesk_client_debug_logfile_close();
// Opens the log unless it is open or opening already failed.
void tesk_client_check_debug_logfile_open();
void tesk_client_try_open_debug_logfile();

// Copies text into out (capacity bytes) with control bytes and backslashes
// escaped, so network text cannot forge log lines. Returns out.
const char* tesk_log_escape(const char* text, char* out, int capacity);
