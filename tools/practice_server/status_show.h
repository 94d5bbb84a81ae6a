#pragma once
// The player's condition and what keeps the status panels moving: health, mana,
// movement and experience (sent as "hp" and "xpp", and read back by the score),
// a clock that runs "skystate" through a whole day in a minute, a group of four
// with every kind of member, and a fight with the training dummy ("kill dummy")
// that changes "hp", "enemyhp", the group and the spell icons each round. Driven
// by the session's periodic tick; no sockets here.

#include <cstdint>

class practice_output;

// Speed of the clock and of the fight.
constexpr int practice_day_seconds = 60;                 // one in-game day
constexpr int practice_minutes_per_day = 1440;
constexpr int practice_clock_start_minute = 720;         // noon, as the log-in status says
constexpr int64_t practice_step_us = 1000000;            // one clock step and one fight round
constexpr const char* practice_dummy_name = "the training dummy";
constexpr int practice_max_hp = 120, practice_max_mana = 60, practice_max_move = 30;
constexpr int practice_exp_full = 1000;                  // experience in tenths of a percent
constexpr int practice_training_progress = 120;          // the second experience bar, fixed

class practice_status_show
{
public:
  // Everything the panels show after log-in: health, experience, the sky, the
  // icons and the group of four (the player first); all or none, 1 when it fit.
  int start(practice_output& out, const char* player_name);
  // One step per practice_step_us since the last: the clock, a fight round or
  // healing. The first call only sets the start time.
  void tick(practice_output& out, int64_t now_us);
  // Starts a fight with the dummy; 0 (and a message) when one is under way.
  int attack(practice_output& out);

  int fighting() const { return fighting_; }
  int minute() const { return minute_; }
  int hit_points() const { return hp_; }
  int mana() const { return mana_; }
  int movement() const { return move_; }
  int experience() const { return exp_; }
  int dummy_health() const { return dummy_; }

  // "skystate" of minute: clear, cloudy in the afternoon, with the time as text.
  static void sky_state(int minute, char* out, int capacity);

private:
  void step(practice_output& out);
  void fight_round(practice_output& out);
  int send_status(practice_output& out);
  // The "xpp" payload of the experience now.
  void experience_payload(char* out, int capacity) const;

  char name_[32] = {};
  int64_t last_step_us_ = 0;
  int minute_ = practice_clock_start_minute;
  int fighting_ = 0;
  int round_ = 0;
  int dummy_ = 100;            // percent
  int hp_ = 100, mana_ = 50, move_ = 30;
  int exp_ = 350;              // tenths of a percent
  int ally_hp_[3] = {90, 40, 25};
};
