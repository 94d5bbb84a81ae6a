#pragma once
// What a player sees of the others: who stands in the same room, who is in the
// grounds at all.

class practice_output;
class practice_player;
class practice_world;

// "<name> is here, practising." for every other player in viewer's room.
void practice_look_players_here(practice_output& out, const practice_world& world, const practice_player& viewer);
// Everyone logged in, and how many.
void practice_look_who(practice_output& out, const practice_world& world);
