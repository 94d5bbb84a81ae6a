#pragma once
// The server's log on standard error: a time stamp and one line per event,
// written with one system call so lines from different causes never interleave.

// printf-style; a newline is added. Text that came from the network must be
// passed through tesk_log_escape first.
void practice_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
