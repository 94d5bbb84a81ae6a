#include "tools/practice_server/world.h"

#include "tools/practice_server/player.h"

#include <strings.h>

practice_world::practice_world(const practice_modes& modes) : modes_(modes), hostile_(modes.hostile_seconds)
{
}

int practice_world::join(practice_player* player)
{
  if (!player || count_ >= max_players || find(player->name()))
    return 0;
  players_[count_++] = player;
  return 1;
}

void practice_world::leave(practice_player* player)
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

practice_player* practice_world::player(int index) const
{
  return index >= 0 && index < count_ ? players_[index] : nullptr;
}

practice_player* practice_world::find(const char* name) const
{
  if (!name)
    return nullptr;
  for (int i = 0; i < count_; i++)
    if (strcasecmp(players_[i]->name(), name) == 0)
      return players_[i];
  return nullptr;
}

void practice_world::broadcast(const practice_player* except, const char* channel, const char* text)
{
  for (int i = 0; i < count_; i++)
    if (players_[i] != except)
      players_[i]->hear(channel, text);
}
