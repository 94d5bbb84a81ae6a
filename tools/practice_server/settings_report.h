#pragma once
// The client's settings lines while playing: the "rvlstatus" report (checked
// and logged) and the practice command "config <target> <action>", which sends
// the "config" tag back so a player can watch the server switch a panel.

class practice_output;

// 1 when report (the text after "rvlstatus ") is twenty digits and then three
// numbers each printed as " %2d".
int practice_settings_report_valid(const char* report);

// "rvlstatus <report>": logged as taken or malformed, never answered. 1 when line was one.
int practice_settings_report(int session_id, const char* name, const char* line);
// "config <target> <action>": the "config" tag with a line saying so, or the usage.
// 1 when line was that command (its reply written, without the prompt).
int practice_settings_config(practice_output& out, const char* line);
