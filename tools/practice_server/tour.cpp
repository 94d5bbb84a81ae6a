#include "tools/practice_server/tour.h"

#include "tools/practice_server/buttons.h"
#include "tools/practice_server/command.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/sounds.h"
#include "tools/practice_server/status_show.h"
#include "tools/practice_server/walking_world.h"
#include "tools/practice_server/wire.h"

#include <cstdio>
#include <cstdlib>

namespace {

enum tour_stop
{
  stop_log_in = 1,
  stop_fight,
  stop_group,
  stop_chat,
  stop_popups,
  stop_buttons,
  stop_automap,
  stop_sounds,
};

struct stop_text
{
  const char* title;
  const char* lines;   // what to look at and what to try
};

const stop_text stops[practice_tour_stop_count] = {
  {"Logging in",
   "  You gave a name and a password. While you typed the password the server\n"
   "told the client to hide it, and the panels appeared once you were in. The\n"
   "command line at the bottom (it flashes now) sends what you type when you\n"
   "press Return; Up and Down bring back what you typed before. Your settings\n"
   "for this character are kept in char_configs/ in ~/.config/Gloamreach.\n"},
  {"Status panels and a fight",
   "  You are fighting the training dummy. Under the output are your health,\n"
   "mana and movement bars (they flash now) with a tick every hundred points,\n"
   "the experience bar and, while you fight, the enemy's bar with its name:\n"
   "watch the dummy's fall every second. The status bar below shows your spells,\n"
   "the sky at the game's hour and your ping. Try: kill dummy\n"},
  {"Your group",
   "  The group display (beside the output, or in its top-right corner) has a\n"
   "row of bars for each member: you, the Warden, and two with half rows (the\n"
   "Squire and the Hound). The fight hurts them too, and they heal after it.\n"
   "Try: gtell Ready!\n"},
  {"Chat tabs",
   "  Switch on Tabbed Channel Window in the Preferences menu and chat gets a\n"
   "window of its own above the output: one tab per channel and \"(all)\" for\n"
   "everything. A tab with news turns red; click it to read. The Warden and the\n"
   "Squire have just spoken (tour 4 says it again). Try: say hello, gtell hello\n"},
  {"Popups",
   "  The popup buttons (they flash now) open the server's popup\n"
   "windows: score, inventory and who. Ctrl+1, Ctrl+2 and Ctrl+3 do the same, and\n"
   "so does the Popups menu. Open one, then type its name to fill it. Try: score\n"},
  {"Buttons",
   "  The hint buttons on the right (they flash now) carry labels and commands\n"
   "the server sets; the last one takes you to the next stop of this tour. The\n"
   "compass, lit for the ways out of the room, and the function keys F1 to F4\n"
   "along the bottom are switched on now (the Preferences menu switches them\n"
   "off again). A click sends what you would type.\n"},
  {"The automap",
   "  You took a step east: the automap (it flashes now) slides to the room you\n"
   "reached and shows roads, walls and doors around you. Point at it to see the\n"
   "exits, click to walk that way. Walk on with n, e, s and w; from the North\n"
   "Gate, north of the yard, steps lead down to a crypt with a skeleton to fight.\n"
   "Ctrl+M hides the map, Ctrl+[ and Ctrl+] change its size.\n"},
  {"Sounds",
   "  The bell and the chime come from the sound pack the client keeps up to\n"
   "date in ~/.config/Gloamreach/soundpack/; a file of your own in its custom/\n"
   "folder replaces the pack's. Sounds is in the Preferences menu.\n"
   "  That is the end of the tour. Type help for every command of the grounds,\n"
   "//commands and //help for the client's own commands and keys.\n"},
};

// The "config" tag that has the client do action ("flash", "enable") to a panel.
void configure(practice_output& out, const char* target, const char* action)
{
  char payload[64];
  snprintf(payload, sizeof payload, "%s %s", target, action);
  practice_wire_tag(out, "config", payload);
}

void add_tour_hint(practice_output& out)
{
  char tag[8];
  snprintf(tag, sizeof tag, "b%d", practice_tour_hint_number);
  practice_wire_tag(out, tag, practice_tour_hint_payload);
}

// The stop numbered by rest, or 0 when rest is not one.
int stop_number(const char* rest)
{
  char* end = nullptr;
  long n = strtol(rest, &end, 10);
  if (end == rest || *end != 0 || n < 1 || n > practice_tour_stop_count)
    return 0;
  return (int)n;
}

}  // namespace

int practice_tour::command(const char* line, practice_output& out, practice_status_show& show,
                           practice_walker& walker)
{
  const char* rest = practice_command_rest(line, "tour");
  if (!rest)
    return 0;
  if (*rest == 0) {
    show_stop(next_ >= 1 && next_ <= practice_tour_stop_count ? next_ : 1, out, show, walker);
    return 1;
  }
  const char* after_end = practice_command_rest(rest, "end");
  if (after_end && *after_end == 0) {
    end(out);
    practice_wire_text(out, "The tour is over. Type tour to start it again.\n");
    return 1;
  }
  const int stop = stop_number(rest);
  if (stop > 0) {
    show_stop(stop, out, show, walker);
    return 1;
  }
  char usage[160];
  snprintf(usage, sizeof usage, "Usage: tour, tour 1..%d or tour end.\n", practice_tour_stop_count);
  practice_wire_text(out, usage);
  return 1;
}

void practice_tour::show_stop(int stop, practice_output& out, practice_status_show& show, practice_walker& walker)
{
  if (next_ == 0)
    add_tour_hint(out);
  switch (stop) {
    case stop_log_in: configure(out, "input_window", "flash"); break;
    case stop_fight:
      show.attack(out);
      configure(out, "status_bar", "flash");
      break;
    case stop_group: practice_wire_channel_line(out, "group", 32, "[group] Warden: Stay close, we have your back."); break;
    case stop_chat:
      practice_wire_channel_line(out, "say", 36, "Warden says 'Welcome to the yard, friend.'");
      practice_wire_channel_line(out, "tell", 35, "Squire tells you 'Ask me if you are lost.'");
      break;
    case stop_popups: configure(out, "popup_buttons", "flash"); break;
    case stop_buttons:
      configure(out, "direction_buttons", "enable");
      configure(out, "fkey_buttons", "enable");
      configure(out, "hint_buttons", "flash");
      break;
    case stop_automap:
      walker.handle_command("east", out);
      configure(out, "automap", "flash");
      break;
    case stop_sounds:
      practice_wire_tag(out, "sound", practice_sound_arrival);
      practice_wire_tag(out, "sound", practice_sound_say);
      break;
  }
  const stop_text& text = stops[stop - 1];
  char title[128];
  snprintf(title, sizeof title, "Tour, stop %d of %d: %s\n", stop, practice_tour_stop_count, text.title);
  practice_wire_color(out, 1);
  practice_wire_color(out, 35);
  practice_wire_text(out, title);
  practice_wire_color(out, 0);
  practice_wire_text(out, text.lines);
  if (stop == practice_tour_stop_count) {
    end(out);
    return;
  }
  next_ = stop + 1;
  practice_wire_color(out, 33);
  practice_wire_text(out, "Type tour (or click Next tour stop) for the next stop, tour end to stop.\n");
  practice_wire_color(out, 0);
}

void practice_tour::end(practice_output& out)
{
  if (next_ != 0)
    practice_send_buttons(out);   // the usual hints again, without the tour's
  next_ = 0;
}
