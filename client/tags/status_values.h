#pragma once
// The numbers the status display draws, as the tag handlers leave them: health,
// experience and the current enemy, with the three bar switches.

struct tesk_status_values
{
  static constexpr int health_count = 6;
  static constexpr int exp_count = 8;
  static constexpr int enemy_name_capacity = 6000;   // at most 5999 characters
  static constexpr int no_enemy = -1;

  // Positions in health, in the order the "hp" tag sends them.
  enum health_index
  {
    hit_points = 0,
    max_hit_points = 1,
    mana = 2,
    max_mana = 3,
    movement = 4,
    max_movement = 5,
  };

  tesk_status_values() { reset(); }

  // Back to the values before any report: -1 of 1, no enemy, no experience.
  void reset();
  // Experience values into descending order.
  void sort_exp_array();
  // Stores name, cut at enemy_name_capacity - 1 characters.
  void set_enemy_name(const char* name);

  int health[health_count];
  int exp[exp_count];              // tenths of a percent, 1000 = full
  int enemy_health;                // percent, no_enemy when there is none
  char enemy_name[enemy_name_capacity];
  int hpbar_shown;
  int exp_shown;
  int enemy_shown;
};
