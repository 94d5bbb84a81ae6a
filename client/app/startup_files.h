#pragma once
// Where the client keeps its files, decided first thing at start-up.

class tesk_mw;

// Chooses the configuration folder and points the debug log at a file in it. Without
// a usable folder the client runs but saves nothing: no log file either (the log goes
// to standard output, where set-up has said why). 1 when the folder is usable.
int tesk_startup_files(const char* base_name);
// Tells the player in the main output, once, when nothing is saved this session.
void tesk_startup_tell_player_about_files(tesk_mw& frame);
