#include "tools/practice_server/chat.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/player.h"
#include "tools/practice_server/wire.h"
#include "tools/practice_server/world.h"

#include "tesk_core/buffer.h"
#include "tesk_core/words.h"

#include <cstring>
#include <memory>

namespace {

constexpr int say_colour = 36, tell_colour = 35, group_colour = 32, gossip_colour = 33;

const char* const welcome_lines[] = {
  "[gossip] Warden: Welcome to the practice grounds.",
  "[gossip] Warden: Nothing here can hurt you.",
};

void say(practice_player& self, practice_world& world, const char* words)
{
  if (*words == 0) {
    practice_wire_text(self.output(), "Say what?\n");
    return;
  }
  Buffer mine("You say '");
  mine.append(words);
  mine.append("'");
  practice_wire_channel_line(self.output(), "say", say_colour, mine.text());
  Buffer heard(self.name());
  heard.append(" says '");
  heard.append(words);
  heard.append("'");
  world.broadcast(&self, "say", heard.text());
}

void tell(practice_player& self, practice_world& world, const char* rest)
{
  practice_output& out = self.output();
  const char* words = next_arg(rest);
  char target_name[practice_player::name_max + 1] = "";
  size_t n = 0;
  while (rest[n] && !is_word_separator(rest[n]) && n < (size_t)practice_player::name_max)
    n++;
  memcpy(target_name, rest, n);
  target_name[n] = 0;
  if (!words || n == 0) {
    practice_wire_text(out, "Tell whom what?\n");
    return;
  }
  practice_player* target = world.find(target_name);
  if (!target) {
    practice_wire_text(out, "No one by that name is here.\n");
    return;
  }
  Buffer mine("You tell ");
  mine.append(target->name());
  mine.append(" '");
  mine.append(words);
  mine.append("'");
  practice_wire_channel_line(out, "tell", tell_colour, mine.text());
  if (target == &self)
    return;
  Buffer heard(self.name());
  heard.append(" tells you '");
  heard.append(words);
  heard.append("'");
  target->hear("tell", heard.text());
}

void group_tell(practice_player& self, practice_world& world, const char* words)
{
  if (*words == 0) {
    practice_wire_text(self.output(), "Tell the group what?\n");
    return;
  }
  Buffer line("[group] ");
  line.append(self.name());
  line.append(": ");
  line.append(words);
  practice_wire_channel_line(self.output(), "group", group_colour, line.text());
  world.broadcast(&self, "group", line.text());
}

}  // namespace

int practice_chat_command(const char* line, practice_player& self, practice_world& world)
{
  const char* rest = nullptr;
  if ((rest = practice_command_rest(line, "say")))
    say(self, world, rest);
  else if ((rest = practice_command_rest(line, "tell")))
    tell(self, world, rest);
  else if ((rest = practice_command_rest(line, "gtell")))
    group_tell(self, world, rest);
  else
    return 0;
  return 1;
}

int practice_chat_welcome(practice_output& out)
{
  // Built apart first, so a full queue gets all of it or none.
  std::unique_ptr<practice_output> whole(new practice_output);
  for (const char* line : welcome_lines)
    if (!practice_wire_channel_line(*whole, practice_gossip_channel, gossip_colour, line))
      return 0;
  return out.append(whole->data(), whole->length());
}
