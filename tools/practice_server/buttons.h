#pragma once
// The client's button panels on the practice server: the function keys and hint
// buttons set after log-in and what the keys' command words do. The exits for the
// direction buttons come with the walk through the practice world (walking_world.h).

class practice_output;

// Descriptions of F1..F4 and the hint buttons' labels and commands, fixed so a
// test can check what the client shows and sends.
constexpr int practice_fkey_count = 4;
extern const char* const practice_fkey_descriptions[practice_fkey_count];
extern const char* const practice_fkey_commands[practice_fkey_count];
constexpr int practice_hint_count = 4;
extern const char* const practice_hint_payloads[practice_hint_count];   // "label\ncommand"
extern const int practice_hint_numbers[practice_hint_count];

// Appends the function-key and hint tags, all or none; 1 when they fit.
int practice_send_buttons(practice_output& out);

// The client sends "f01".."f12" for the function keys.
constexpr int practice_fkey_words = 12;

// The line a set function key's word ("f01".."f04") stands for; other lines as given.
const char* practice_fkey_line(const char* line);
// A key word with nothing set here ("f05".."f12"): 1 and a line saying so; 0 for other lines.
int practice_fkey_unset(const char* line, practice_output& out);
