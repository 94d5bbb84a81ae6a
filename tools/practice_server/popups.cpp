#include "tools/practice_server/popups.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/look.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/player.h"
#include "tools/practice_server/status_show.h"
#include "tools/practice_server/wire.h"

#include "tesk_core/buffer.h"

#include <cstdio>
#include <memory>

namespace {

enum popup_index
{
  popup_score = 0,
  popup_inventory = 1,
  popup_who = 2,
};

const char* const popup_definitions[practice_popup_count] = {
  "score\nYour score\n44 8\nscore\n\n",
  "inventory\nInventory\n36 8\ninventory\n\n",
  "who\nWho is here\n30 10\nwho\n\n",
};

// The popup named by line's first word, or -1.
int popup_of(const char* line)
{
  for (int i = 0; i < practice_popup_count; i++)
    if (practice_command_rest(line, practice_popup_names[i]))
      return i;
  return -1;
}

void write_score(practice_output& out, const char* name, const practice_status_show& condition)
{
  practice_wire_color(out, 1);
  practice_wire_text(out, "Score for ");
  practice_wire_text(out, name);
  practice_wire_text(out, "\n");
  practice_wire_color(out, 0);
  char lines[256];
  snprintf(lines, sizeof lines,
           "  Level 1 practiser of the yard\n"
           "  Hit points %d/%d  Mana %d/%d\n"
           "  Movement %d/%d      Gold 12\n"
           "  Experience %d%% of the way to level 2, training %d%%\n",
           condition.hit_points(), practice_max_hp, condition.mana(), practice_max_mana, condition.movement(),
           practice_max_move, condition.experience() * 100 / practice_exp_full,
           practice_training_progress * 100 / practice_exp_full);
  practice_wire_text(out, lines);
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

}  // namespace

int practice_popups::define(practice_output& out)
{
  // Built apart first, so a full queue gets all of it or none.
  std::unique_ptr<practice_output> whole(new practice_output);
  for (const char* definition : popup_definitions)
    if (!practice_wire_tag(*whole, "window_create", definition))
      return 0;
  return out.append(whole->data(), whole->length());
}

int practice_popups::window_report(const char* line)
{
  const char* rest = practice_command_rest(line, "rvlwindow");
  if (!rest)
    return 0;
  const char* name = practice_command_rest(rest, "open");
  const int opening = name != nullptr;
  if (!name)
    name = practice_command_rest(rest, "close");
  const int index = name ? popup_of(name) : -1;
  if (index >= 0)
    open_ = opening ? open_ | (1 << index) : open_ & ~(1 << index);
  return 1;
}

int practice_popups::command(const char* line, practice_player& self, const practice_world& world,
                             const practice_status_show& condition)
{
  const int index = popup_of(line);
  if (index < 0)
    return 0;
  practice_output& out = self.output();
  if (is_open(index))
    practice_wire_tag(out, "divert", practice_popup_names[index]);
  switch (index) {
    case popup_score: write_score(out, self.name(), condition); break;
    case popup_inventory: write_inventory(out); break;
    default: practice_look_who(out, world); break;
  }
  if (is_open(index)) {
    practice_wire_empty_tag(out, "undivert");
    Buffer note("(The ");
    note.append(practice_popup_names[index]);
    note.append(" window is up to date.)\n");
    practice_wire_text(out, note.text());
  }
  return 1;
}
