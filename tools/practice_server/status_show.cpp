#include "tools/practice_server/status_show.h"

#include "tools/practice_server/game.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int minutes_per_step = practice_minutes_per_day / practice_day_seconds;
constexpr int max_hp = practice_max_hp, max_mana = practice_max_mana, max_move = practice_max_move;
constexpr int ally_max_hp[3] = {110, 50, 30};
constexpr int cloudy_from = 960, cloudy_until = 1080;    // afternoon clouds
constexpr int regeneration = 6;                          // hit points a step out of a fight
constexpr int exp_per_kill = 150;
// What the player and the dummy deal, round by round (cycled).
constexpr int player_blows[] = {12, 9, 15, 7, 11, 14};
constexpr int dummy_blows[] = {6, 3, 8, 4, 5, 7};
constexpr int blow_count = sizeof player_blows / sizeof player_blows[0];
// Icons while fighting: not wielding, then one spell per round in turn.
const char* const fight_icons[3] = {"10100", "10010", "10001"};
constexpr const char* calm_icons = "10000";
// Room one step may need, kept apart from the player's own replies.
constexpr int step_room = 4000;

int clamp(int v, int low, int high)
{
  return v < low ? low : v > high ? high : v;
}

}  // namespace

void practice_status_show::sky_state(int minute, char* out, int capacity)
{
  const int m = ((minute % practice_minutes_per_day) + practice_minutes_per_day) % practice_minutes_per_day;
  const int hour = m / 60;
  const int shown_hour = hour % 12 == 0 ? 12 : hour % 12;
  const int cloudy = m >= cloudy_from && m < cloudy_until;
  snprintf(out, (size_t)capacity, "11%d 3 %d %d:%02d %s", cloudy, m, shown_hour, m % 60, hour < 12 ? "am" : "pm");
}

void practice_status_show::experience_payload(char* out, int capacity) const
{
  snprintf(out, (size_t)capacity, "%d %d", exp_, practice_training_progress);
}

int practice_status_show::start(practice_output& out, const char* player_name)
{
  snprintf(name_, sizeof name_, "%s", player_name ? player_name : "");
  char xpp[32], sky[64];
  experience_payload(xpp, sizeof xpp);
  sky_state(minute_, sky, sizeof sky);
  // Built apart first, so a full queue gets all of it or none.
  std::unique_ptr<practice_output> whole(new practice_output);
  int ok = send_status(*whole) && practice_wire_tag(*whole, "xpp", xpp) &&
           practice_wire_tag(*whole, "skystate", sky) &&
           practice_wire_tag(*whole, "icons", fighting_ ? fight_icons[round_ % 3] : calm_icons);
  return ok && out.append(whole->data(), whole->length());
}

int practice_status_show::send_status(practice_output& out)
{
  char group[512];
  snprintf(group, sizeof group,
           "%d %d %d %d %d %d %s\n"
           "%d %d 80 100 40 60 Warden\n"
           "%d %d 0 0 35 40 .Squire\n"
           "%d %d 0 0 50 50 -Hound-\n",
           hp_, max_hp, mana_, max_mana, move_, max_move, name_, ally_hp_[0], ally_max_hp[0], ally_hp_[1],
           ally_max_hp[1], ally_hp_[2], ally_max_hp[2]);
  char hp[128];
  snprintf(hp, sizeof hp, "%d %d %d %d %d %d", hp_, max_hp, mana_, max_mana, move_, max_move);
  // Built apart first, so a full queue gets all of it or none.
  std::unique_ptr<practice_output> whole(new practice_output);
  int ok = practice_wire_tag(*whole, "hp", hp) && practice_wire_tag(*whole, "group", group);
  return ok && out.append(whole->data(), whole->length());
}

int practice_status_show::attack(practice_output& out)
{
  if (fighting_) {
    practice_wire_text(out, "You are doing your best already!\n");
    return 0;
  }
  fighting_ = 1;
  round_ = 0;
  dummy_ = 100;
  char enemy[64];
  snprintf(enemy, sizeof enemy, "%d %s", dummy_, practice_dummy_name);
  practice_wire_tag(out, "enemyhp", enemy);
  practice_wire_tag(out, "icons", fight_icons[0]);
  practice_wire_text(out, "You attack the training dummy. It creaks menacingly.\n");
  return 1;
}

void practice_status_show::tick(practice_output& out, int64_t now_us)
{
  if (last_step_us_ == 0) {
    last_step_us_ = now_us;
    return;
  }
  if (now_us - last_step_us_ < practice_step_us || out.room() < step_room)
    return;
  last_step_us_ += practice_step_us;
  if (now_us - last_step_us_ >= practice_step_us)
    last_step_us_ = now_us;   // after a stall, go on from now instead of catching up
  step(out);
}

void practice_status_show::step(practice_output& out)
{
  minute_ = (minute_ + minutes_per_step) % practice_minutes_per_day;
  char sky[64];
  sky_state(minute_, sky, sizeof sky);
  practice_wire_tag(out, "skystate", sky);
  if (fighting_) {
    fight_round(out);
    return;
  }
  if (hp_ < max_hp || mana_ < max_mana || move_ < max_move || ally_hp_[0] < ally_max_hp[0] || ally_hp_[1] < ally_max_hp[1] || ally_hp_[2] < ally_max_hp[2]) {
    hp_ = clamp(hp_ + regeneration, 0, max_hp);
    mana_ = clamp(mana_ + regeneration, 0, max_mana);
    move_ = clamp(move_ + regeneration, 0, max_move);
    for (int i = 0; i < 3; i++)
      ally_hp_[i] = clamp(ally_hp_[i] + regeneration, 0, ally_max_hp[i]);
    send_status(out);
  }
}

void practice_status_show::fight_round(practice_output& out)
{
  const int blow = round_ % blow_count;
  dummy_ = clamp(dummy_ - player_blows[blow], 0, 100);
  hp_ = clamp(hp_ - dummy_blows[blow], 1, max_hp);
  mana_ = clamp(mana_ - 4, 0, max_mana);
  move_ = clamp(move_ - 1, 0, max_move);
  ally_hp_[round_ % 3] = clamp(ally_hp_[round_ % 3] - dummy_blows[blow], 1, ally_max_hp[round_ % 3]);
  round_++;
  send_status(out);
  practice_wire_text(out, "\nYou strike the training dummy. The dummy swings back at you.\n");
  if (dummy_ > 0) {
    char enemy[64];
    snprintf(enemy, sizeof enemy, "%d %s", dummy_, practice_dummy_name);
    practice_wire_tag(out, "enemyhp", enemy);
    practice_wire_tag(out, "icons", fight_icons[round_ % 3]);
    practice_game_prompt(out);
    return;
  }
  fighting_ = 0;
  exp_ = (exp_ + exp_per_kill) % practice_exp_full;
  char xpp[32];
  experience_payload(xpp, sizeof xpp);
  practice_wire_empty_tag(out, "ncombat");
  practice_wire_tag(out, "icons", calm_icons);
  practice_wire_tag(out, "xpp", xpp);
  practice_wire_text(out, "The training dummy falls apart in a shower of straw. Well fought!\n");
  practice_game_prompt(out);
}
