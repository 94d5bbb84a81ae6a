#include "tools/practice_server/game.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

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
                     "  help          this list; help me for more\n"
                     "  quit          leave the practice grounds\n");
}

void practice_game_more_help(practice_output& out)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "More commands of the practice grounds:\n");
  practice_wire_color(out, 0);
  practice_wire_text(out,
                     "  n, e, s, w, ne, se, sw, nw   walk (also the long words); the compass,\n"
                     "                the keypad and a click on the automap do the same\n"
                     "  scan          what lies around you, walls included\n"
                     "  kill          fight back when something attacks you\n"
                     "  tour N        jump to stop N of the tour; tour end stops it\n"
                     "  config <panel> <enable|disable|flash>\n"
                     "                have the server switch one of your client's panels\n"
                     "  f01 .. f04    what the function keys F1 to F4 do here\n"
                     "  version       which server this is\n"
                     "  quit -check   whether you can leave safely now\n");
}

void practice_game_version(practice_output& out)
{
  practice_wire_text(out, "Gloamreach practice server, version " RUVANE_VERSION
                          ", from the Ruvane package.\n"
                          "It plays a small world on this computer for trying the client; nothing is kept.\n");
}

void practice_game_prompt(practice_output& out)
{
  practice_wire_color(out, 32);
  practice_wire_text(out, "> ");
  practice_wire_color(out, 0);
}
