#include "tools/practice_server/walking_world.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

namespace {

// Directions in the order of the client's walk-fail codes and slide letters.
enum
{
  dir_north = 0,
  dir_east = 1,
  dir_south = 2,
  dir_west = 3,
  dir_northeast = 4,
  dir_southeast = 5,
  dir_southwest = 6,
  dir_northwest = 7,
  dir_count = 8,
};

constexpr int step_x[dir_count] = {0, 1, 0, -1, 1, 1, -1, -1};
constexpr int step_y[dir_count] = {-1, 0, 1, 0, -1, 1, 1, -1};
// Bit of each direction in the "dirs" exit set (north 0, north-east 1, east 2, ... north-west 7).
constexpr int exit_bit[dir_count] = {0, 2, 4, 6, 1, 3, 5, 7};
const char* const direction_name[dir_count] = {"north", "east", "south", "west",
                                               "northeast", "southeast", "southwest", "northwest"};

struct walk_word
{
  const char* word;
  int direction;
};

// The long and short words, and the client's direction buttons' own ("nwest"...).
const walk_word walk_words[] = {
    {"n", dir_north},      {"north", dir_north},         {"e", dir_east},           {"east", dir_east},
    {"s", dir_south},      {"south", dir_south},         {"w", dir_west},           {"west", dir_west},
    {"ne", dir_northeast}, {"northeast", dir_northeast}, {"neast", dir_northeast},
    {"se", dir_southeast}, {"southeast", dir_southeast}, {"seast", dir_southeast},
    {"sw", dir_southwest}, {"southwest", dir_southwest}, {"swest", dir_southwest},
    {"nw", dir_northwest}, {"northwest", dir_northwest}, {"nwest", dir_northwest},
};

// Ways the client offers that the grounds never have: no stairs up or down, no way out.
const char* const no_way_words[] = {"u", "up", "d", "down", "out"};

// Room flag characters: '@' + bits (1 star, 2 road, 4 trail, 8 up, 16 down).
struct walk_room
{
  int x, y;            // place on the world's grid; north is y - 1
  int area;            // 0 the grounds, 1 the crypt
  char terrain;        // the client's terrain character
  char flags;
  const char* name;
  const char* description;
};

const char* const area_names[] = {"The Practice Grounds", "The Old Crypt"};

const walk_room rooms[] = {
    {0, 0, 0, 'J', 'C', "The Practice Yard",
     "  A square of packed earth ringed by a low stone wall. Straw targets\n"
     "lean against the stones, and a weathered signpost in the middle reads\n"
     "'Type help'. Beyond the wall the gloom of the reach begins."},
    {1, 0, 0, 'B', 'B', "The East Road", "A rutted road runs east towards the meadow."},
    {2, 0, 0, 'D', 'D', "The Meadow", "Tall grass sways; a trail leads south into the trees."},
    {-1, 0, 0, 'B', 'B', "The Stables", "Horses doze in their stalls."},
    {0, -1, 0, 'K', 'B', "The North Gate", "A stone gate; steps lead down to the crypt to the north."},
    {1, -1, 0, 'K', 'H', "The Watchtower", "A narrow tower; its ladder is broken."},
    {0, 1, 0, 'T', '@', "The Pond", "Cold, clear water laps at your boots."},
    {1, 1, 0, 'E', 'D', "The Orchard", "Apple trees in neat rows."},
    {2, 1, 0, 'F', 'D', "The Deep Wood", "The trees close in; the trail ends here."},
    {-1, 1, 0, 'H', '@', "The Herb Garden", "Rows of sage and thyme."},
    {0, -2, 1, 'V', '@', "The Crypt Stair", "Worn steps; the air is cold and still."},
    {0, -3, 1, 'V', '@', "The Crypt Hall", "Niches line the walls, most of them empty."},
    {1, -3, 1, '[', 'A', "The Bone Room", "Bones everywhere, and one of them moves."},
};
constexpr int room_count = sizeof rooms / sizeof rooms[0];
constexpr int start_room = 0;
constexpr int bone_room = 12;

// Link values between two neighbouring rooms: '@' open, 'B' a green door,
// 'C' a red door, 'D' a wall (no way through).
struct walk_link
{
  int from, to;
  char value;
};

const walk_link links[] = {
    {0, 6, 'D'},    // the pond's fence
    {3, 9, 'D'},    // the stable wall
    {0, 4, 'B'},    // the yard's gate
    {11, 12, 'C'},  // the bone room's door
    {4, 5, 'D'},    // the tower has no door on the gate's side
};

int room_at(int x, int y)
{
  for (int i = 0; i < room_count; i++)
    if (rooms[i].x == x && rooms[i].y == y)
      return i;
  return -1;
}

char link_between(int a, int b)
{
  for (const walk_link& l : links)
    if ((l.from == a && l.to == b) || (l.from == b && l.to == a))
      return l.value;
  return '@';
}

// The room one step away, or -1 when there is none or a wall is in the way.
// Diagonal steps are never open here: the grounds are walled at the corners.
int neighbour(int room, int direction)
{
  if (direction >= dir_northeast)
    return -1;
  const int to = room_at(rooms[room].x + step_x[direction], rooms[room].y + step_y[direction]);
  if (to < 0 || link_between(room, to) == 'D')
    return -1;
  return to;
}

int exit_bits(int room)
{
  int bits = 0;
  for (int d = 0; d < dir_count; d++)
    if (neighbour(room, d) >= 0)
      bits |= 1 << exit_bit[d];
  return bits;
}

// The direction line's first word names, or -1.
int direction_of(const char* line)
{
  for (const walk_word& w : walk_words)
    if (practice_command_rest(line, w.word))
      return w.direction;
  return -1;
}

int is_no_way(const char* line)
{
  for (const char* word : no_way_words)
    if (practice_command_rest(line, word))
      return 1;
  return 0;
}

// Directions in the order the exits are named: the compass round from north.
constexpr int named_order[dir_count] = {dir_north,     dir_northeast, dir_east,      dir_southeast,
                                        dir_south,     dir_southwest, dir_west,      dir_northwest};

// Appends to a bounded text; the map never comes near the bound.
struct bounded_text
{
  char* out;
  int capacity;
  int length = 0;
  void add(char c)
  {
    if (length + 1 < capacity)
      out[length++] = c;
  }
};

}  // namespace

practice_walker::practice_walker() : room_(start_room)
{
}

int practice_walker::map_payload(char slide, char area, char* out, int capacity) const
{
  if (capacity <= 0)
    return 0;
  bounded_text t{out, capacity};
  const walk_room& here = rooms[room_];
  // The room drawn at grid cell (gx, gy), both odd, or -1.
  auto at = [&](int gx, int gy) {
    const int r = room_at(here.x + (gx - 11) / 2, here.y + (gy - 11) / 2);
    return r >= 0 && rooms[r].area == here.area ? r : -1;
  };
  t.add(slide ? slide : '@');
  for (int gy = 0; gy <= 22; gy += 2) {   // vertical links, between (gx, gy - 1) and (gx, gy + 1)
    for (int gx = 1; gx <= 21; gx += 2) {
      const int a = gy > 0 ? at(gx, gy - 1) : -1, b = gy < 22 ? at(gx, gy + 1) : -1;
      t.add(a >= 0 && b >= 0 ? link_between(a, b) : '@');
    }
    t.add('\n');
  }
  for (int gy = 1; gy <= 21; gy += 2) {   // horizontal links
    for (int gx = 0; gx <= 22; gx += 2) {
      const int a = gx > 0 ? at(gx - 1, gy) : -1, b = gx < 22 ? at(gx + 1, gy) : -1;
      t.add(a >= 0 && b >= 0 ? link_between(a, b) : '@');
    }
    t.add('\n');
  }
  for (int pass = 0; pass < 2; pass++)    // corners: every diagonal walled
    for (int gy = 0; gy <= 22; gy += 2) {
      for (int gx = 0; gx <= 22; gx += 2)
        t.add('D');
      t.add('\n');
    }
  for (int gy = 1; gy <= 21; gy += 2) {
    for (int gx = 1; gx <= 21; gx += 2) {
      const int r = at(gx, gy);
      t.add(r >= 0 ? rooms[r].terrain : '@');
      t.add(r >= 0 ? rooms[r].flags : '@');
      t.add(r >= 0 ? (char)('A' + r) : '@');
      t.add('@');
    }
    t.add('\n');
  }
  if (area)
    t.add(area);
  out[t.length] = 0;
  return t.length;
}

void practice_walker::send_room(practice_output& out, char slide, char area)
{
  const walk_room& r = rooms[room_];
  char payload[practice_walk_map_max];
  const int length = map_payload(slide, area, payload, sizeof payload);
  practice_wire_tag(out, "map", payload, length);
  practice_wire_tag(out, "areaname", area_names[r.area]);
  const int bits = exit_bits(room_);
  char dirs[8] = {'o', 'n', ' ', (char)('A' + (bits >> 5)), (char)('A' + (bits & 31)), 0};
  practice_wire_tag(out, "dirs", dirs);
}

void practice_walker::exits_text(char* out, int capacity) const
{
  if (capacity <= 0)
    return;
  bounded_text t{out, capacity};
  const int bits = exit_bits(room_);
  for (int d : named_order) {
    if (!(bits & (1 << exit_bit[d])))
      continue;
    if (t.length > 0) {
      t.add(',');
      t.add(' ');
    }
    for (const char* p = direction_name[d]; *p; p++)
      t.add(*p);
  }
  if (t.length == 0)
    for (const char* p = "none"; *p; p++)
      t.add(*p);
  out[t.length] = 0;
}

void practice_walker::describe(practice_output& out) const
{
  const walk_room& r = rooms[room_];
  char exits[96];
  exits_text(exits, sizeof exits);
  practice_wire_color(out, 1);
  practice_wire_color(out, 36);
  practice_wire_text(out, r.name);
  practice_wire_color(out, 0);
  practice_wire_text(out, "\n");
  practice_wire_text(out, r.description);
  practice_wire_text(out, "\n");
  practice_wire_color(out, 33);
  practice_wire_text(out, "Obvious exits: ");
  practice_wire_text(out, exits);
  practice_wire_text(out, ".\n");
  practice_wire_color(out, 0);
}

void practice_walker::send_arrival(practice_output& out)
{
  send_room(out, 0, 'A');
}

void practice_walker::look(practice_output& out)
{
  send_room(out, 0, 0);
  describe(out);
}

void practice_walker::scan(practice_output& out) const
{
  practice_wire_text(out, "You look around you:\n");
  int seen = 0;
  for (int d : named_order) {
    if (d >= dir_northeast)
      continue;   // the corners are walled everywhere
    const int beyond = room_at(rooms[room_].x + step_x[d], rooms[room_].y + step_y[d]);
    if (beyond < 0)
      continue;
    practice_wire_text(out, "  ");
    practice_wire_text(out, direction_name[d]);
    practice_wire_text(out, neighbour(room_, d) >= 0 ? ": " : ": a wall, and beyond it ");
    practice_wire_text(out, rooms[beyond].name);
    practice_wire_text(out, "\n");
    seen++;
  }
  if (!seen)
    practice_wire_text(out, "  nothing but the dark.\n");
}

void practice_walker::move(int direction, practice_output& out)
{
  const int to = neighbour(room_, direction);
  if (to < 0) {
    char code[4] = {(char)('0' + direction), 0};
    practice_wire_tag(out, "walkfail", code);
    practice_wire_text(out, room_at(rooms[room_].x + step_x[direction], rooms[room_].y + step_y[direction]) >= 0 &&
                                direction < dir_northeast
                              ? "A wall blocks your way.\n"
                              : "Alas, you cannot go that way.\n");
    return;
  }
  if (combat_) {
    combat_ = 0;
    practice_wire_text(out, "You flee from the skeleton!\n");
    practice_wire_empty_tag(out, "ncombat");
  }
  const int old_area = rooms[room_].area;
  room_ = to;
  const int new_area = rooms[room_].area;
  // Entering the crypt grows the new map in; leaving it shrinks the old one away.
  const char area = new_area == old_area ? 0 : (new_area > old_area ? 'A' : 'B');
  send_room(out, area ? 0 : (char)('A' + direction), area);
  describe(out);
  if (room_ == bone_room && skeleton_alive_) {
    combat_ = 1;
    practice_wire_empty_tag(out, "combat");
    practice_wire_color(out, 31);
    practice_wire_text(out, "A skeleton rises and attacks you! (type 'kill' to fight back)\n");
    practice_wire_color(out, 0);
  }
}

void practice_walker::recall(practice_output& out)
{
  if (room_ == start_room) {
    practice_wire_text(out, "You close your eyes and pray... and find you never left the yard.\n");
    return;
  }
  if (combat_) {
    combat_ = 0;
    practice_wire_empty_tag(out, "ncombat");
  }
  const int left_area = rooms[room_].area != rooms[start_room].area;
  room_ = start_room;
  practice_wire_text(out, "You close your eyes and pray... and open them in the yard.\n");
  send_room(out, 0, left_area ? 'B' : 0);
  describe(out);
}

int practice_walker::handle_command(const char* line, practice_output& out)
{
  const int direction = direction_of(line);
  if (direction >= 0) {
    move(direction, out);
    return 1;
  }
  if (is_no_way(line)) {
    practice_wire_text(out, "Alas, you cannot go that way.\n");
    return 1;
  }
  if (practice_command_rest(line, "scan")) {
    scan(out);
    return 1;
  }
  if (practice_command_rest(line, "kill")) {
    if (!combat_) {
      practice_wire_text(out, "There is nothing here to fight.\n");
      return 1;
    }
    combat_ = 0;
    skeleton_alive_ = 0;
    practice_wire_text(out, "You smash the skeleton to pieces.\n");
    practice_wire_empty_tag(out, "ncombat");
    return 1;
  }
  return 0;
}
