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
  // A movement word ("n", "north", "ne", "nwest", "up", ...), "scan" or "kill"; 1 when
  // the line was one of them and has been answered, 0 when it is for someone else.
  int handle_command(const char* line, practice_output& out);

  // The room's tags again (no slide), then its description.
  void look(practice_output& out);
  // The room's name, description and "Obvious exits: ..." line: the exits are the
  // ones the "dirs" tag lights, taken from the same map.
  void describe(practice_output& out) const;
  // The exits' names, compass order from north, ", " between them ("none" for none).
  void exits_text(char* out, int capacity) const;
  // What lies one step away in each direction, walls included.
  void scan(practice_output& out) const;
  // Prayer takes the player back to the yard, out of any fight.
  void recall(practice_output& out);

  // Where the player stands (a room number).
  int room() const { return room_; }
  int in_combat() const { return combat_; }
  // The map payload of the current room with the given slide and area letters
  // (0 for none); returns its length.
  int map_payload(char slide, char area, char* out, int capacity) const;

private:
  void move(int direction, practice_output& out);
  // The room's tags: the map (with a slide or area change), the area name, the exits.
  void send_room(practice_output& out, char slide, char area);

  int room_;
  int combat_ = 0;
  int skeleton_alive_ = 1;
};
