#pragma once
// The client's button panels on the practice server: the function keys and hint
// buttons set after log-in, what the keys' command words do, and a walk through a
// few rooms that reports each room's exits for the direction buttons.

class practice_output;

// Rooms of the walk; the yard is where every player starts.
enum practice_room
{
  practice_room_yard = 0,
  practice_room_butts = 1,
  practice_room_well = 2,
  practice_room_well_bottom = 3,
  practice_room_count = 4,
};

// Descriptions of F1..F4 and the hint buttons' labels and commands, fixed so a
// test can check what the client shows and sends.
constexpr int practice_fkey_count = 4;
extern const char* const practice_fkey_descriptions[practice_fkey_count];
extern const char* const practice_fkey_commands[practice_fkey_count];
constexpr int practice_hint_count = 4;
extern const char* const practice_hint_payloads[practice_hint_count];   // "label\ncommand"
extern const int practice_hint_numbers[practice_hint_count];

// A room's exit bits as the client reads them: north 1, east 4, south 16, west 64,
// up 256, down 512.
int practice_room_exits(int room);
// The "dirs" payload for a room's exits ("on" and the two-letter exit code), in dirs.
constexpr int practice_dirs_size = 6;
const char* practice_room_dirs(int room, char dirs[practice_dirs_size]);

// Appends the function-key and hint tags and the room's exits, all or none; 1 when they fit.
int practice_send_buttons(practice_output& out, int room);

// The line a function key's command word ("f01".."f04") stands for; other lines as given.
const char* practice_fkey_line(const char* line);

// A direction word, "recall", or "look" outside the yard: answers it (walking
// moves *room and sends its exits) and returns "", or "look" on arriving in the
// yard, whose look the session shows. Any other line is returned as given.
const char* practice_walk_command(practice_output& out, const char* line, int* room);
