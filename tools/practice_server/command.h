#pragma once
// How the practice grounds read a player's line: its first word names the command,
// letter case ignored, and the rest are its words.

// The text after line's first word when that word is word, its leading blanks
// skipped ("" when nothing follows); null when the first word is another.
const char* practice_command_rest(const char* line, const char* word);
