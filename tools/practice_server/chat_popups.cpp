#include "tools/practice_server/chat_popups.h"

#include "tools/practice_server/game.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/sounds.h"
#include "tools/practice_server/wire.h"
#include "tools/practice_server/world.h"

#include "tesk_core/buffer.h"
#include "tesk_core/words.h"

#include <cstring>
#include <memory>

namespace {

constexpr int hear_reserve = 256;      // room beyond the text a diverted chat line needs

const char* const popup_definitions[practice_popup_count] = {
  "score\nYour score\n44 8\nscore\n\n",
  "inventory\nInventory\n36 8\ninventory\n\n",
  "who\nWho is here\n30 10\nwho\n\n",
};

// The word of line when it is the command (letter case ignored), with *rest after it.
int command_is(const char* line, const char* word, const char** rest)
{
  if (!wordcmp(line, word))
    return 0;
  const char* next = next_arg(line);
  if (rest)
    *rest = next ? next : "";
  return 1;
}

// The popup named by the first word of name (letter case ignored), or -1.
int popup_index(const char* name)
{
  for (int i = 0; i < practice_popup_count; i++)
    if (wordcmp(name, practice_popup_names[i]))
      return i;
  return -1;
}

void chat_line(practice_output& out, const char* channel, int colour, const char* text)
{
  practice_wire_tag(out, "chdiv", channel);
  practice_wire_color(out, colour);
  practice_wire_text(out, text);
  practice_wire_color(out, 0);
  practice_wire_text(out, "\n");
  practice_wire_empty_tag(out, "chudiv");
}

// Another player's chat line, on a line of its own with a new prompt; dropped
// when that player's output is too full to take it.
void hear(practice_session& listener, const char* channel, const char* text)
{
  if (listener.state() != practice_playing)
    return;
  if ((size_t)listener.output().room() < 2 * strlen(text) + hear_reserve + practice_session::response_reserve)
    return;
  practice_wire_text(listener.output(), "\n");
  chat_line(listener.output(), channel, 36, text);
  practice_game_prompt(listener.output());
}

void say(practice_session& self, practice_world* world, const char* words)
{
  practice_output& out = self.output();
  if (*words == 0) {
    practice_wire_text(out, "Say what?\n");
    return;
  }
  Buffer mine("You say '");
  mine.append(words);
  mine.append("'");
  chat_line(out, "say", 36, mine.text());
  if (!world)
    return;
  Buffer heard(self.name());
  heard.append(" says '");
  heard.append(words);
  heard.append("'");
  for (int i = 0; i < world->player_count(); i++)
    if (world->player(i) != &self)
      hear(*world->player(i), "say", heard.text());
}

void tell(practice_session& self, practice_world* world, const char* rest)
{
  practice_output& out = self.output();
  const char* words = next_arg(rest);
  char target_name[practice_session::name_max + 1] = "";
  size_t n = 0;
  while (rest[n] && !is_word_separator(rest[n]) && n < (size_t)practice_session::name_max)
    n++;
  memcpy(target_name, rest, n);
  target_name[n] = 0;
  if (!words || n == 0) {
    practice_wire_text(out, "Tell whom what?\n");
    return;
  }
  practice_session* target = world ? world->find(target_name) : nullptr;
  if (!target || target->state() != practice_playing) {
    practice_wire_text(out, "No one by that name is here.\n");
    return;
  }
  Buffer mine("You tell ");
  mine.append(target->name());
  mine.append(" '");
  mine.append(words);
  mine.append("'");
  chat_line(out, "tell", 35, mine.text());
  if (target == &self)
    return;
  Buffer heard(self.name());
  heard.append(" tells you '");
  heard.append(words);
  heard.append("'");
  hear(*target, "tell", heard.text());
}

void group_tell(practice_session& self, practice_world* world, const char* words)
{
  if (*words == 0) {
    practice_wire_text(self.output(), "Tell the group what?\n");
    return;
  }
  Buffer line("[group] ");
  line.append(self.name());
  line.append(": ");
  line.append(words);
  chat_line(self.output(), "group", 32, line.text());
  if (!world)
    return;
  for (int i = 0; i < world->player_count(); i++)
    if (world->player(i) != &self)
      hear(*world->player(i), "group", line.text());
}

void write_score(practice_output& out, const practice_session& self)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "Score for ");
  practice_wire_text(out, self.name());
  practice_wire_text(out, "\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "  Level 1 practiser of the yard\n"
                     "  Hit points 100/120  Mana 50/60\n"
                     "  Movement 30/30      Gold 12\n"
                     "  Experience 350, 120 to the next level\n");
}

void write_inventory(practice_output& out)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "You are carrying:\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "  a blunted practice sword\n"
                     "  a padded jerkin\n"
                     "  three bread rolls\n"
                     "  a map of the yard\n");
}

// The popup's text, diverted into it while the client has it open, else in the main output.
void show_popup(practice_session& self, practice_world* world, int index)
{
  practice_output& out = self.output();
  const int open = (self.chat().open >> index) & 1;
  if (open)
    practice_wire_tag(out, "divert", practice_popup_names[index]);
  switch (index) {
    case 0: write_score(out, self); break;
    case 1: write_inventory(out); break;
    default: practice_game_who(out, world); break;
  }
  if (open) {
    practice_wire_empty_tag(out, "undivert");
    Buffer note("(The ");
    note.append(practice_popup_names[index]);
    note.append(" window is up to date.)\n");
    practice_wire_text(out, note.text());
  }
}

// "rvlwindow open|close <name>": the client opened or closed a popup. No reply.
void window_report(practice_session& self, const char* rest)
{
  const char* name = next_arg(rest);
  const int index = name ? popup_index(name) : -1;
  if (index < 0)
    return;
  if (wordcmp(rest, "open"))
    self.chat().open |= 1 << index;
  else if (wordcmp(rest, "close"))
    self.chat().open &= ~(1 << index);
}

}  // namespace

int practice_chat_define_popups(practice_output& out)
{
  std::unique_ptr<practice_output> whole(new practice_output);
  for (const char* definition : popup_definitions)
    if (!practice_wire_tag(*whole, "window_create", definition))
      return 0;
  return out.append(whole->data(), whole->length());
}

int practice_chat_command(practice_session& self, practice_world* world, const char* line)
{
  const char* rest = nullptr;
  if (command_is(line, "rvlwindow", &rest)) {
    window_report(self, rest);
    return 1;
  }
  practice_output& out = self.output();
  if (line[0] == '\'') {
    practice_wire_text(out, "\n");
    const char* words = line + 1;
    while (*words == ' ')
      words++;
    say(self, world, words);
  } else if (command_is(line, "say", &rest)) {
    practice_wire_text(out, "\n");
    say(self, world, rest);
  } else if (command_is(line, "tell", &rest)) {
    practice_wire_text(out, "\n");
    tell(self, world, rest);
  } else if (command_is(line, "gtell", &rest)) {
    practice_wire_text(out, "\n");
    group_tell(self, world, rest);
  } else {
    const int index = popup_index(line);
    if (index < 0)
      return 0;
    practice_wire_text(out, "\n");
    show_popup(self, world, index);
  }
  practice_sound_after_command(out, line);
  practice_game_prompt(out);
  return 1;
}
