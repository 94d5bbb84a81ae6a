#pragma once
// What the practice grounds say: the banner, the room, the help and who lists,
// the prompt. Each writes to one player's output; the session decides when.

class practice_output;
class practice_session;
class practice_world;

// The coloured welcome shown after a good handshake, ending in the name question.
void practice_game_banner(practice_output& out);
// The question asked again after a name that cannot be used.
void practice_game_ask_name(practice_output& out);
// The room, and the other players in it.
void practice_game_look(practice_output& out, const practice_world* world,
                        const practice_session* viewer);
// The commands this server understands.
void practice_game_help(practice_output& out);
// Everyone logged in, and how many.
void practice_game_who(practice_output& out, const practice_world* world);
// The prompt sent after each reply.
void practice_game_prompt(practice_output& out);
