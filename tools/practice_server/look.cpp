#include "tools/practice_server/look.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/player.h"
#include "tools/practice_server/wire.h"
#include "tools/practice_server/world.h"

#include "tesk_core/buffer.h"

void practice_look_players_here(practice_output& out, const practice_world& world, const practice_player& viewer)
{
  for (int i = 0; i < world.player_count(); i++) {
    const practice_player* other = world.player(i);
    if (other == &viewer || other->room() != viewer.room())
      continue;
    practice_wire_color(out, 35);
    practice_wire_text(out, other->name());
    practice_wire_text(out, " is here, practising.\n");
    practice_wire_color(out, 0);
  }
}

void practice_look_who(practice_output& out, const practice_world& world)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "Players in the practice grounds:\n");
  practice_wire_color(out, 0);
  const int count = world.player_count();
  for (int i = 0; i < count; i++) {
    practice_wire_text(out, "  ");
    practice_wire_text(out, world.player(i)->name());
    practice_wire_text(out, "\n");
  }
  Buffer total;
  total.append_int(count);
  total.append(count == 1 ? " player.\n" : " players.\n");
  practice_wire_text(out, total.text());
}
