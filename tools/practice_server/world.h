#pragma once
// The practice grounds every session shares: the players logged in, what the server
// plays besides the game (its modes) and the hostile period those start. The world
// carries words to the players; it knows them only as practice_player. Used from the
// server's one thread only.

#include "tools/practice_server/hostile.h"
#include "tools/practice_server/modes.h"

#include <cstdint>

class practice_player;

class practice_world
{
public:
  static constexpr int max_players = 64;

  explicit practice_world(const practice_modes& modes = practice_modes());
  practice_world(const practice_world&) = delete;
  practice_world& operator=(const practice_world&) = delete;

  // Adds a logged-in player; 0 when the name is taken (any letter case) or the world is full.
  int join(practice_player* player);
  // Removes the player if present.
  void leave(practice_player* player);
  int player_count() const { return count_; }
  // The player at 0..player_count()-1, in order of arrival; null outside.
  practice_player* player(int index) const;
  // The player with that name, letter case ignored; null when none.
  practice_player* find(const char* name) const;
  // Every player but except (null: everyone) hears text, in channel when one is given.
  void broadcast(const practice_player* except, const char* channel, const char* text);

  const practice_modes& modes() const { return modes_; }
  // 1 while the hostile period runs; the first call starts it.
  int hostile_active(int64_t now_us) { return hostile_.active(now_us); }

private:
  practice_modes modes_;
  practice_hostile_period hostile_;
  practice_player* players_[max_players] = {};
  int count_ = 0;
};
