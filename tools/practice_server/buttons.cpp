#include "tools/practice_server/buttons.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <memory>
#include <strings.h>

namespace {

constexpr int no_room = -1;

// Exit bits as the client reads them: north 1, east 4, south 16, west 64, up 256, down 512.
constexpr int exit_north = 0x001;
constexpr int exit_east = 0x004;
constexpr int exit_south = 0x010;
constexpr int exit_west = 0x040;
constexpr int exit_up = 0x100;
constexpr int exit_down = 0x200;

struct way
{
  const char* word;        // the command, as the client's direction buttons send it
  const char* short_word;  // what a player types
  int bit;
};

const way ways[] = {
  {"north", "n", exit_north}, {"east", "e", exit_east}, {"south", "s", exit_south},
  {"west", "w", exit_west},   {"up", "u", exit_up},     {"down", "d", exit_down},
};
constexpr int way_count = sizeof ways / sizeof ways[0];

struct room
{
  const char* title;
  const char* text;
  const char* exits_text;
  int next[way_count];            // the room each way leads to, or no_room
};

// The yard's own description is the game's look; the others live here.
const room rooms[practice_room_count] = {
  {"The Practice Yard", nullptr, nullptr,
   {practice_room_butts, practice_room_well, no_room, no_room, no_room, no_room}},
  {"The Archery Butts",
   "  Three straw butts stand against an earthen bank, bristling with the\n"
   "arrows of earlier students. The yard lies back to the south.\n",
   "Obvious exits: south.\n",
   {no_room, no_room, practice_room_yard, no_room, no_room, no_room}},
  {"The Old Well",
   "  A ring of mossy stones around a dark shaft. A rope ladder is pegged to\n"
   "the rim and hangs down into the cold. The yard is to the west.\n",
   "Obvious exits: west, down.\n",
   {no_room, no_room, no_room, practice_room_yard, no_room, practice_room_well_bottom}},
  {"At the Bottom of the Well",
   "  Ankle-deep water, and far above a small circle of grey sky. The rope\n"
   "ladder leads back up.\n",
   "Obvious exits: up.\n",
   {no_room, no_room, no_room, no_room, practice_room_well, no_room}},
};

bool word_is(const char* line, const char* word)
{
  return word && strcasecmp(line, word) == 0;
}

int valid(int room)
{
  return room >= 0 && room < practice_room_count;
}

int send_dirs(practice_output& out, int room)
{
  char dirs[practice_dirs_size];
  return practice_wire_tag(out, "dirs", practice_room_dirs(room, dirs));
}

void describe(practice_output& out, int room)
{
  const struct room& r = rooms[room];
  practice_wire_color(out, 1);
  practice_wire_color(out, 36);
  practice_wire_text(out, r.title);
  practice_wire_text(out, "\n");
  practice_wire_color(out, 0);
  practice_wire_text(out, r.text);
  practice_wire_color(out, 33);
  practice_wire_text(out, r.exits_text);
  practice_wire_color(out, 0);
}

int encode(practice_output& out, int room)
{
  int ok = 1;
  char tag[8];
  for (int i = 0; i < practice_fkey_count; i++) {
    tag[0] = 'b';
    tag[1] = 'f';
    tag[2] = (char)('1' + i);
    tag[3] = 0;
    ok &= practice_wire_tag(out, tag, practice_fkey_descriptions[i]);
  }
  ok &= practice_wire_empty_tag(out, "bclear");
  for (int i = 0; i < practice_hint_count; i++) {
    int n = practice_hint_numbers[i];
    int k = 0;
    tag[k++] = 'b';
    if (n >= 10)
      tag[k++] = (char)('0' + n / 10);
    tag[k++] = (char)('0' + n % 10);
    tag[k] = 0;
    ok &= practice_wire_tag(out, tag, practice_hint_payloads[i]);
  }
  ok &= send_dirs(out, room);
  return ok;
}

}  // namespace

const char* const practice_fkey_descriptions[practice_fkey_count] = {
  "Look around", "Who is here", "Show help", "Recall home",
};
const char* const practice_fkey_commands[practice_fkey_count] = {"look", "who", "help", "recall"};
const char* const practice_hint_payloads[practice_hint_count] = {
  "Look around\nlook", "Who is here?\nwho", "Walk east\neast", "Say hello\nsay Hello, everyone!",
};
const int practice_hint_numbers[practice_hint_count] = {1, 2, 3, 5};

int practice_room_exits(int room)
{
  int exits = 0;
  for (int i = 0; valid(room) && i < way_count; i++)
    if (rooms[room].next[i] != no_room)
      exits |= ways[i].bit;
  return exits;
}

const char* practice_room_dirs(int room, char dirs[practice_dirs_size])
{
  const int exits = practice_room_exits(room);
  dirs[0] = 'o';
  dirs[1] = 'n';
  dirs[2] = ' ';
  dirs[3] = (char)('A' + (exits >> 5));
  dirs[4] = (char)('A' + (exits & 31));
  dirs[5] = 0;
  return dirs;
}

int practice_send_buttons(practice_output& out, int room)
{
  std::unique_ptr<practice_output> whole(new practice_output);
  if (!encode(*whole, room))
    return 0;
  return out.append(whole->data(), whole->length());
}

const char* practice_fkey_line(const char* line)
{
  for (int i = 0; i < practice_fkey_count; i++) {
    char word[4] = {'f', '0', (char)('1' + i), 0};
    if (word_is(line, word))
      return practice_fkey_commands[i];
  }
  return line;
}

const char* practice_walk_command(practice_output& out, const char* line, int* room)
{
  if (!valid(*room))
    *room = practice_room_yard;
  if (word_is(line, "recall") && *room != practice_room_yard) {
    *room = practice_room_yard;
    practice_wire_text(out, "You close your eyes and pray... and open them in the yard.\n");
    send_dirs(out, *room);
    return "";
  }
  if ((word_is(line, "look") || word_is(line, "l")) && *room != practice_room_yard) {
    describe(out, *room);
    return "";
  }
  for (int i = 0; i < way_count; i++) {
    if (!word_is(line, ways[i].word) && !word_is(line, ways[i].short_word))
      continue;
    const int next = rooms[*room].next[i];
    if (next == no_room) {
      practice_wire_text(out, "You cannot go that way.\n");
      return "";
    }
    *room = next;
    send_dirs(out, next);
    // The yard's look names the other players, so the session shows it.
    if (next == practice_room_yard)
      return "look";
    describe(out, next);
    return "";
  }
  return line;
}
