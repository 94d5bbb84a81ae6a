#include "tools/practice_server/command.h"

#include "tesk_core/words.h"

const char* practice_command_rest(const char* line, const char* word)
{
  if (!wordcmp(line, word))
    return nullptr;
  const char* rest = next_arg(line);
  return rest ? rest : "";
}
