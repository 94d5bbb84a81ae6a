#pragma once
// The sound effects of the practice grounds: "sound" tags naming files of the
// practice sound pack (scripts/make_soundpack synthesises them), sent when a
// player arrives and after the commands that make a noise.

class practice_output;

constexpr const char* practice_sound_arrival = "practice/bell";
constexpr const char* practice_sound_say = "practice/chime";
constexpr const char* practice_sound_recall = "practice/whoosh";
constexpr const char* practice_sound_look = "practice/step";

// Every name above, for checks that the pack holds them all.
extern const char* const practice_sound_names[];
extern const int practice_sound_count;

// The sound of arriving in the practice grounds.
void practice_sound_on_arrival(practice_output& out);
// The sound that goes with a player's (cleaned) command line, if any ("'words"
// reaches here as "say words").
void practice_sound_after_command(practice_output& out, const char* line);
