#pragma once
// The practice grounds a player can walk: a dozen rooms of several terrains with
// roads, walls, doors and a second area (the crypt). Each step sends the map
// around the player ("map"), the area name, the exits ("dirs"), a "walkfail"
// when a wall or nothing is in the way, and "combat"/"ncombat" around the fight
// in the crypt. One walker per session; no sockets here.

class practice_output;

constexpr int practice_walk_map_max = 2000;   // bytes of one map payload

class practice_walker
{
public:
  practice_walker();

  // The map, area name and exits of the room, as after arriving (log-in): the map grows in.
  void send_arrival(practice_output& out);
  // A movement word ("n", "north", "ne", ...) or "kill"; 1 when the line was one
  // of them and has been answered, 0 when it is for someone else.
  int handle_command(const char* line, practice_output& out);

  // Describes the room the player walked to and returns 1; 0 in the starting yard,
  // which the grounds' own look describes with the players in it.
  int look(practice_output& out);

  // Where the player stands, for tests.
  int room() const { return room_; }
  int in_combat() const { return combat_; }
  // The map payload of the current room with the given slide and area letters
  // (0 for none); returns its length.
  int map_payload(char slide, char area, char* out, int capacity) const;

private:
  void move(int direction, practice_output& out);
  // The room's tags, then its name, description and exits when describe is 1.
  void send_room(practice_output& out, char slide, char area, int describe);

  int room_;
  int combat_ = 0;
  int skeleton_alive_ = 1;
};
