#include "tools/practice_server/player.h"

#include "tools/practice_server/game.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/walking_world.h"
#include "tools/practice_server/wire.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int heard_colour = 36;
constexpr int heard_overhead = 256;   // room beyond the text: line feeds, colours, tags, the prompt

}  // namespace

practice_player::practice_player(practice_output& out, const practice_walker& place) : out_(out), place_(place)
{
}

void practice_player::set_name(const char* name)
{
  snprintf(name_, sizeof name_, "%s", name ? name : "");
}

int practice_player::room() const
{
  return place_.room();
}

int practice_player::hear(const char* channel, const char* text)
{
  if (!text)
    return 0;
  // Every ";" of the text may be doubled on the wire.
  if ((size_t)out_.room() < 2 * strlen(text) + heard_overhead + practice_reply_reserve)
    return 0;
  practice_wire_text(out_, "\n");
  if (channel) {
    practice_wire_channel_line(out_, channel, heard_colour, text);
  } else {
    practice_wire_color(out_, heard_colour);
    practice_wire_text(out_, text);
    practice_wire_color(out_, 0);
    practice_wire_text(out_, "\n");
  }
  practice_game_prompt(out_);
  return 1;
}
