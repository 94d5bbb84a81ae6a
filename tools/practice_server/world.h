#pragma once
// The players logged in to this server, for "who", "say" and arrivals. Used from
// the server's one thread only.

class practice_session;

class practice_world
{
public:
  static constexpr int max_players = 64;

  practice_world() = default;
  practice_world(const practice_world&) = delete;
  practice_world& operator=(const practice_world&) = delete;

  // Adds a logged-in player; 0 when the name is taken (any letter case) or the world is full.
  int join(practice_session* player);
  // Removes the player if present.
  void leave(practice_session* player);
  int player_count() const { return count_; }
  // The player at 0..player_count()-1, in order of arrival; null outside.
  practice_session* player(int index) const;
  // The player with that name, letter case ignored; null when none.
  practice_session* find(const char* name) const;
  // Gives text to every player except the one passed (which may be null).
  void tell_others(const practice_session* except, const char* text);

private:
  practice_session* players_[max_players] = {};
  int count_ = 0;
};
