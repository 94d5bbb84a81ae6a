#include "tools/practice_server/world.h"

#include "tools/practice_server/session.h"

#include <strings.h>

int practice_world::join(practice_session* player)
{
  if (!player || count_ >= max_players || find(player->name()))
    return 0;
  players_[count_++] = player;
  return 1;
}

void practice_world::leave(practice_session* player)
{
  for (int i = 0; i < count_; i++) {
    if (players_[i] != player)
      continue;
    for (int j = i + 1; j < count_; j++)
      players_[j - 1] = players_[j];
    players_[--count_] = nullptr;
    return;
  }
}

practice_session* practice_world::player(int index) const
{
  return index >= 0 && index < count_ ? players_[index] : nullptr;
}

practice_session* practice_world::find(const char* name) const
{
  if (!name)
    return nullptr;
  for (int i = 0; i < count_; i++)
    if (strcasecmp(players_[i]->name(), name) == 0)
      return players_[i];
  return nullptr;
}

void practice_world::tell_others(const practice_session* except, const char* text)
{
  for (int i = 0; i < count_; i++)
    if (players_[i] != except)
      players_[i]->hear(text);
}
