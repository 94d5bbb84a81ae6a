#include "tools/practice_server/game.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/wire.h"
#include "tools/practice_server/world.h"

#include "tesk_core/buffer.h"

void practice_game_banner(practice_output& out)
{
  practice_wire_text(out, "\n");
  practice_wire_color(out, 1);
  practice_wire_color(out, 33);
  practice_wire_text(out, "            G L O A M R E A C H\n");
  practice_wire_color(out, 0);
  practice_wire_color(out, 36);
  practice_wire_text(out, "         ~ the practice grounds ~\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "\n"
                     "Welcome, traveller. This is a practice server: try the client, look\n"
                     "around, talk to whoever else is here. Nothing you do here is kept.\n"
                     "\n");
  practice_game_ask_name(out);
}

void practice_game_ask_name(practice_output& out)
{
  practice_wire_color(out, 1);
  practice_wire_color(out, 37);
  practice_wire_text(out, "By what name are you known? ");
  practice_wire_color(out, 0);
}

void practice_game_look(practice_output& out, const practice_world* world,
                        const practice_session* viewer)
{
  practice_wire_color(out, 1);
  practice_wire_color(out, 36);
  practice_wire_text(out, "The Practice Yard\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "  A square of packed earth ringed by a low stone wall. Straw targets\n"
                     "lean against the stones, and a weathered signpost in the middle reads\n"
                     "'Type help'. Beyond the wall the gloom of the reach begins.\n");
  practice_wire_color(out, 33);
  practice_wire_text(out, "Obvious exits: north, east.\n");
  practice_wire_color(out, 0);
  if (!world)
    return;
  for (int i = 0; i < world->player_count(); i++) {
    const practice_session* other = world->player(i);
    if (other == viewer)
      continue;
    practice_wire_color(out, 35);
    practice_wire_text(out, other->name());
    practice_wire_text(out, " is here, practising.\n");
    practice_wire_color(out, 0);
  }
}

void practice_game_help(practice_output& out)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "Commands of the practice grounds:\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "  look          look around (also: l)\n"
                     "  say <words>   speak to everyone here (also: '<words>)\n"
                     "  tell <name> <words>  speak to one player\n"
                     "  gtell <words> speak to your group\n"
                     "  who           who is here\n"
                     "  score         your score\n"
                     "  inventory     what you carry\n"
                     "  kill dummy    fight the training dummy\n"
                     "  recall        pray to be taken back to the yard\n"
                     "  tour          a guided tour of the client's panels\n"
                     "  help          this list\n"
                     "  quit          leave the practice grounds\n");
}

void practice_game_who(practice_output& out, const practice_world* world)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "Players in the practice grounds:\n");
  practice_wire_color(out, 0);
  int count = world ? world->player_count() : 0;
  for (int i = 0; i < count; i++) {
    practice_wire_text(out, "  ");
    practice_wire_text(out, world->player(i)->name());
    practice_wire_text(out, "\n");
  }
  Buffer total;
  total.append_int(count);
  total.append(count == 1 ? " player.\n" : " players.\n");
  practice_wire_text(out, total.text());
}

void practice_game_prompt(practice_output& out)
{
  practice_wire_color(out, 32);
  practice_wire_text(out, "> ");
  practice_wire_color(out, 0);
}
