#pragma once
// Chat channels and popup windows of the practice grounds: "say", "tell" and
// "gtell" are diverted to the client's channels (say, tell, group); the score,
// inventory and who popups are defined at log-in and filled by diversion while
// the client has them open, and their commands refresh them.

class practice_output;
class practice_session;
class practice_world;

// The popups a player can open, one bit each in practice_chat_state::open.
constexpr const char* practice_popup_names[] = {"score", "inventory", "who"};
constexpr int practice_popup_count = 3;

// What one session remembers of its chat and popups.
struct practice_chat_state
{
  int open = 0;     // bit i: the client has practice_popup_names[i] open
};

// The "window_create" tags for every popup, all or none; 1 when they fit.
int practice_chat_define_popups(practice_output& out);

// A chat or popup command of a playing session: 1 when line was one (its reply,
// if any, written with its prompt), 0 when the session should handle it.
int practice_chat_command(practice_session& self, practice_world* world, const char* line);
