#pragma once
// The replayable record of everything written to an output pane: runs of text with the
// colour state they were written in, from which the pane is rebuilt and saved. The text
// lives in an append-only store; the text control may point into it while it is kept.

#include "client/output/text_store.h"
#include "tesk_video/color.h"

#include <cstdint>
#include <cstdio>
#include <deque>

// One run of text in one colour state.
struct tesk_render_list
{
  const char* text;
  uint32_t rgb;          // 0xRRGGBB
  // Length (low 24 bits), attribute (next 5; its lowest bit, which no attribute uses,
  // marks a colour given as a value), colour group code (top 3).
  uint32_t packed;

  static constexpr uint32_t max_length = (1u << 24) - 1;
  static constexpr uint32_t explicit_bit = 1u << 24;
  static constexpr int explicit_color = -1;      // the colour code of a run coloured by value
  uint32_t length() const { return packed & max_length; }
  int attribute() const { return (int)((packed >> 24) & 30); }
  int color_code() const;                        // 0, the characters '1'..'7' or explicit_color
  tesk_color color() const;
};

class tesk_render_runs
{
public:
  tesk_render_runs() = default;
  tesk_render_runs(const tesk_render_runs&) = delete;
  tesk_render_runs& operator=(const tesk_render_runs&) = delete;

  // Stores a copy of text in the given state and returns where it went, so the text
  // control can point at it. A run continues the last one when the state is the same.
  // color_code explicit_color: rgb came from a 256-colour or 24-bit sequence.
  const char* append(const char* text, int length, uint32_t rgb, int attribute, int color_code);
  // Ends the last run: the next text starts a new one even in the same state.
  void close_run() { open_ = 0; }
  void clear();                                  // frees every run and all their text
  // Moves all text and runs into other (emptied first); this list becomes empty.
  void move_to(tesk_render_runs& other);

  long long count() const { return (long long)runs_.size(); }
  const tesk_render_list& operator[](long long i) const { return runs_[(size_t)i]; }
  long long memory_bytes() const;

  // The text of every run in order, bytes 128..255 as their ASCII stand-ins.
  int write_text(FILE* file) const;
  // A complete HTML page with one classed span per run. 1 when every write succeeded.
  int write_html(FILE* file) const;

private:
  std::deque<tesk_render_list> runs_;
  tesk_text_store store_;
  int open_ = 0;
};

// The HTML class of a run's colour state ("bred", "dwhite", ...); "bogus" for an unknown code.
const char* render_get_html_color(int color_code, int attribute);
