#include "tools/practice_server/sounds.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/wire.h"

const char* const practice_sound_names[] = {practice_sound_arrival, practice_sound_say, practice_sound_recall,
                                            practice_sound_look};
const int practice_sound_count = sizeof practice_sound_names / sizeof practice_sound_names[0];

namespace {

struct command_sound
{
  const char* word;   // the command's first word
  int needs_words;    // only when something follows the word
  const char* sound;
};

const command_sound command_sounds[] = {
  {"say", 1, practice_sound_say},
  {"recall", 0, practice_sound_recall},
  {"look", 0, practice_sound_look},
  {"l", 0, practice_sound_look},
};

}  // namespace

void practice_sound_on_arrival(practice_output& out)
{
  practice_wire_tag(out, "sound", practice_sound_arrival);
}

void practice_sound_after_command(practice_output& out, const char* line)
{
  for (const command_sound& c : command_sounds) {
    const char* rest = practice_command_rest(line, c.word);
    if (rest && (!c.needs_words || *rest)) {
      practice_wire_tag(out, "sound", c.sound);
      return;
    }
  }
}
