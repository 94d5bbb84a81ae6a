#pragma once
// One logged-in player as the world and the other players see them: a name, where
// they stand, and the output their words are heard in. The session owns it.

class practice_output;
class practice_walker;

class practice_player
{
public:
  static constexpr int name_max = 20;

  practice_player(practice_output& out, const practice_walker& place);
  practice_player(const practice_player&) = delete;
  practice_player& operator=(const practice_player&) = delete;

  const char* name() const { return name_; }
  // Takes name (at most name_max characters; longer ones are cut).
  void set_name(const char* name);
  practice_output& output() { return out_; }
  // The room the player stands in (walking_world.h).
  int room() const;

  // Another player's words or an arrival, on a line of its own and in channel when
  // one is given, then the prompt again; dropped (0) when this player's output could
  // not take it and still keep room for the player's own next reply.
  int hear(const char* channel, const char* text);

private:
  practice_output& out_;
  const practice_walker& place_;
  char name_[name_max + 1] = {};
};
