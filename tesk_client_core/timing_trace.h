#pragma once
// A timing trace for measuring the client from outside (scripts/bench). When the
// environment variable RUVANE_TRACE names a file, events are appended to it as
// "<monotonic microseconds> <event> <value>\n", one write per event; without it nothing
// is traced and a check costs one load. RUVANE_TRACE_MARK lists whole lines of server
// text, separated by "|", whose arrival is traced as "mark <index>".

// 1 while tracing; read directly so a disabled trace costs nothing.
extern int tesk_trace_on;

// Reads the environment once and opens the file; 1 when tracing is on.
int tesk_trace_start_from_environment();
// Writes one event (a short word without spaces) with a value.
void tesk_trace(const char* event, long long value);
// The index (0..) of the mark that line (length bytes, no newline) equals; -1 for none.
int tesk_trace_mark_index(const char* line, int length);
// Closes the file; tracing is off afterwards.
void tesk_trace_stop();
