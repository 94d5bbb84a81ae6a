#pragma once
// The replayable record of everything written to an output pane: runs of text with the
// colour state they were written in, from which the pane is rebuilt and saved. The text
// lives in an append-only store; the text control may point into it while it is kept.

#include "client/output/text_store.h"
#include "tesk_video/color.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

// One run of text in one colour state. Its text is not pointed to: runs lie one after
// another in the store, so a walk from the start finds each run's text (see
// tesk_render_runs::for_each), and a run costs 8 bytes.
struct tesk_render_list
{
  static constexpr uint32_t max_length = 0xFFFF;   // longer text becomes several runs
  static constexpr uint8_t explicit_bit = 1;       // an attribute bit no attribute uses
  static constexpr int explicit_color = -1;        // the colour code of a run coloured by value

  uint32_t rgb;          // 0xRRGGBB
  uint16_t length;
  uint8_t state;         // attribute (2, 4, 8, 16) and explicit_bit
  uint8_t code;          // index of the colour code: 0 reset, 1..7 the characters '1'..'7'

  int attribute() const { return state & 30; }
  int color_code() const;                          // 0, the characters '1'..'7' or explicit_color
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
  // visit(const char* text, const tesk_render_list& run) for every run in order.
  template <class visitor>
  void for_each(visitor visit) const;
  long long memory_bytes() const;

  // The text of every run in order, bytes 128..255 as their ASCII stand-ins.
  int write_text(FILE* file) const;
  // A complete HTML page with one classed span per run. 1 when every write succeeded.
  int write_html(FILE* file) const;

private:
  // Where the text continues after a gap in the store (a new block): from run first on.
  struct segment
  {
    long long first;
    const char* text;
  };

  std::deque<tesk_render_list> runs_;
  std::vector<segment> segments_;
  tesk_text_store store_;
  const char* end_ = nullptr;                    // just after the last run's text
  int open_ = 0;
};

template <class visitor>
void tesk_render_runs::for_each(visitor visit) const
{
  size_t next_segment = 0;
  const char* text = nullptr;
  long long index = 0;
  for (const tesk_render_list& run : runs_) {
    if (next_segment < segments_.size() && segments_[next_segment].first == index)
      text = segments_[next_segment++].text;
    visit(text, run);
    text += run.length;
    index++;
  }
}

// The HTML class of a run's colour state ("bred", "dwhite", ...); "bogus" for an unknown code.
const char* render_get_html_color(int color_code, int attribute);
