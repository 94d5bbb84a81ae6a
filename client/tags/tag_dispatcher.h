#pragma once
// Routes each tag the stream decoder finds to its handler: the panel that owns
// the payload, or the handlers kept here for log-in, health, experience, exits,
// events, the ping reply and the output diversions. Payloads are hostile input:
// every number is range-checked and no value reaches a panel unchecked.

#include "client/tags/output_routing.h"
#include "client/tags/tag_target.h"

#include <cstdint>

class tesk_tag_dispatcher
{
public:
  // Health, experience and enemy values outside +-this are refused.
  static constexpr int max_status_value = 1000000;
  static constexpr int player_name_capacity = 6000;   // at most 5999 characters
  static constexpr int exit_letters = 32;             // 'A' .. 'A' + 31 in an exit code
  static constexpr const char* title_prefix = "Gloamreach - Player ";
  // A log-in as another character restyles every panel, font and the layout; a
  // server switching characters faster than this gets the last one a little later.
  static constexpr int64_t min_character_switch_us = 1000000;

  typedef int64_t (*clock_function)();                 // monotonic microseconds

  tesk_tag_dispatcher(tesk_tag_target& target, tesk_output_routing& routing);
  tesk_tag_dispatcher(tesk_tag_target& target, tesk_output_routing& routing, clock_function clock);
  tesk_tag_dispatcher(const tesk_tag_dispatcher&) = delete;
  tesk_tag_dispatcher& operator=(const tesk_tag_dispatcher&) = delete;

  // One complete tag: name, NUL-terminated data and its length (0 for data-less
  // tags). 1 when a handler took it, 0 for a name without a handler (logged).
  int process_tagged_data(const char* name, const char* data, int length);

  // The handlers kept here, also used directly ("ncombat" clears the enemy).
  void login(const char* data);
  // Runs a log-in that had to wait for min_character_switch_us; called every tick.
  void tick();
  // 1 while a log-in waits for its turn.
  int login_waiting() const { return login_waiting_; }
  // The connection ended: a waiting log-in belongs to it and is dropped.
  void drop_waiting_login() { login_waiting_ = 0; }
  void display_hp(const char* data);
  void display_enemy_hp(const char* data);
  void display_xp_percentages(const char* data);
  void directions(const char* data);
  void event(const char* data);

  // The exit bits of a two-letter exit code, or 0 when a letter is missing or out of range.
  static int exit_code_bits(const char* code);

private:
  // One named tag and its handler (the table in the source file).
  struct tag_handler
  {
    const char* name;
    void (*handle)(tesk_tag_dispatcher& dispatcher, const char* data, int length);
  };
  static const tag_handler handlers_[];

  void ping_reply();
  void run_login(const char* name);

  tesk_tag_target& target_;
  tesk_output_routing& routing_;
  clock_function clock_;
  char applied_name_[player_name_capacity] = {};   // whose settings the last log-in applied
  int64_t applied_at_us_ = 0;                        // when
  int applied_once_ = 0;
  char waiting_name_[player_name_capacity] = {};
  int login_waiting_ = 0;
};
