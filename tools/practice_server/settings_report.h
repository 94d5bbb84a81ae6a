#pragma once
// The client's settings lines while playing: the "rvlstatus" report (checked
// and logged) and the practice command "config <target> <action>", which sends
// the "config" tag back so a player can watch the server switch a panel.

class practice_output;

// 1 when report (the text after "rvlstatus ") is twenty digits and then three
// numbers each printed as " %2d".
int practice_settings_report_valid(const char* report);

// Answers line when it is one of the lines above; 1 when it was.
int practice_settings_line(practice_output& out, int session_id, const char* name, const char* line);
