#pragma once
// The hostile mode: for a bounded time every session gets randomised and malformed
// streams instead of the game (split escapes, huge numbers, over-long names, floods
// of every tag the client knows, invalid UTF-8, control bytes, telnet junk) and
// now and then the connection is cut in the middle of a tag. The generator is pure
// logic fed by a seed, so a stream that hurt the client can be replayed.

#include "tesk_core/random.h"

#include <cstdint>

class practice_output;

constexpr int practice_hostile_max_seconds = 86400;

// The kinds of piece a burst is made of (one bit each, for tests and the log).
enum practice_hostile_piece
{
  practice_hostile_garbage = 1 << 0,        // bytes of every value, NUL and 0xFF included
  practice_hostile_utf8 = 1 << 1,           // invalid and over-long UTF-8
  practice_hostile_controls = 1 << 2,       // BEL, CR, NUL, ESC c and other control floods
  practice_hostile_escapes = 1 << 3,        // colour sequences with huge or many parameters
  practice_hostile_known_tag = 1 << 4,      // a tag the client knows with a mangled payload
  practice_hostile_long_name = 1 << 5,      // tag names past the client's limit
  practice_hostile_broken_tag = 1 << 6,     // unended, unstarted, mismatched and nested tags
  practice_hostile_telnet = 1 << 7,         // IAC sequences, echo toggled back and forth
  practice_hostile_buttons = 1 << 8,        // "b<n>" and "bf<n>" with absurd numbers
  practice_hostile_tag_flood = 1 << 9,      // one known tag many times over
  practice_hostile_huge_data = 1 << 10,     // tag data at and past the client's limit
  practice_hostile_split = 1 << 11,         // an escape or tag cut across two bursts
};

// What the connection does after a burst.
enum practice_hostile_action
{
  practice_hostile_go_on = 1,   // send the burst and come back for more
  practice_hostile_cut = 2,     // send the burst, then reset the connection (it ends mid-tag)
};

class practice_hostile_stream
{
public:
  static constexpr int burst_target = 24 * 1024;   // bytes one burst aims at
  static constexpr int max_piece = 20 * 1024;      // the largest single piece
  static constexpr int queue_low_water = 32 * 1024;  // a new burst only below this much queued
  static constexpr int64_t burst_gap_us = 20000;     // the session asks for a burst this often
  static constexpr int64_t min_cut_gap_us = 2000000;  // cuts come 2 to 6 s apart
  static constexpr int64_t max_cut_gap_us = 6000000;

  // seed and stream_number together fix every byte (the timing of cuts aside).
  practice_hostile_stream(uint32_t seed, uint32_t stream_number);

  // Appends one burst to out when it has room (none when more than queue_low_water
  // bytes still wait). Returns practice_hostile_cut when the burst ends inside a tag
  // and the connection should now be reset, else practice_hostile_go_on.
  int burst(practice_output& out, int64_t now_us);
  // One burst of exactly the pieces a seed gives, with no cut: for tests and replays.
  int burst_without_cuts(practice_output& out);
  // Bits of practice_hostile_piece used so far.
  int pieces_used() const { return pieces_used_; }
  int bursts() const { return bursts_; }

private:
  void piece(char* out, int* length);
  void garbage(char* out, int* length);
  void bad_utf8(char* out, int* length);
  void controls(char* out, int* length);
  void escapes(char* out, int* length);
  void known_tag(char* out, int* length);
  void long_name(char* out, int* length);
  void broken_tag(char* out, int* length);
  void telnet(char* out, int* length);
  void buttons(char* out, int* length);
  void tag_flood(char* out, int* length);
  void huge_data(char* out, int* length);
  void payload(const char* name, char* out, int* length, int capacity);
  void number(char* out, int* length, int capacity);
  void word(char* out, int* length, int capacity);
  int fill(practice_output& out);

  Random random_;
  int pieces_used_ = 0;
  int bursts_ = 0;
  int64_t next_cut_us_ = 0;   // 0 until the first burst sets it
  char carry_[max_piece];     // the second half of a split piece, sent first next time
  int carry_length_ = 0;
};

// The hostile period of one server: off with 0 seconds. It starts when the first
// session asks and lasts that long; sessions that ask later get the normal game.
class practice_hostile_period
{
public:
  explicit practice_hostile_period(int seconds);

  // 1 while the period has not ended (starting it on the first call).
  int active(int64_t now_us);

private:
  int seconds_;
  int64_t ends_us_ = 0;   // 0: not started
  int over_ = 0;          // once seen over, the period stays over
};
