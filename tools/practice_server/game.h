#pragma once
// What the practice grounds say that depends on no one's state: the banner, the
// name question, the help texts, the server's version and the prompt. Each writes
// to one player's output; the session decides when.

class practice_output;

// The coloured welcome shown after a good handshake, ending in the name question.
void practice_game_banner(practice_output& out);
// The question asked again after a name that cannot be used.
void practice_game_ask_name(practice_output& out);
// The commands of the grounds ("help", the client's Help / Basic Commands).
void practice_game_help(practice_output& out);
// The rest: the ways to walk, the fights, the tour and the client's own lines
// ("help me", the client's Help / More Commands).
void practice_game_more_help(practice_output& out);
// Which server this is ("version", asked by the client's Help / About).
void practice_game_version(practice_output& out);
// The prompt sent after each reply.
void practice_game_prompt(practice_output& out);
