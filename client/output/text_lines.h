#pragma once
// The text of an output pane and its display lines: coloured runs in the order they were
// appended, and the line table that cuts them at newlines and, when word wrap is on, at
// the window width. Runs point into a byte store instead of owning copies: runs whose
// bytes lie back to back share one chunk that holds the pointer, so a run is only its
// place in that chunk and its colour, and a line is only its starting place; a stored
// line costs a few bytes beyond its text.
// No toolkit calls: widths come from a per-byte table.

#include "client/output/text_store.h"
#include "tesk_video/color.h"

#include <cstdint>
#include <deque>
#include <string>

// The ASCII byte shown for each byte 128..255.
extern const char eascii_lookup_table[128];

// A run's bytes start at its chunk's text plus offset and end where the next run of the
// chunk starts, or at the chunk's end; every byte is one character cell.
struct tesk_text_run
{
  uint32_t offset;
  uint32_t rgb;            // 0xRRGGBB
};

class tesk_text_lines
{
public:
  static constexpr int tab_stop = 8;
  static constexpr uint32_t max_run_bytes = 1u << 30;   // longer appends become several runs
  static constexpr uint32_t max_chunk_bytes = 1u << 31; // a chunk's offsets fit 32 bits

  tesk_text_lines();
  tesk_text_lines(const tesk_text_lines&) = delete;
  tesk_text_lines& operator=(const tesk_text_lines&) = delete;

  // Widths of the 256 byte values in pixels; does not re-wrap (call relayout).
  void set_char_widths(const int* widths);
  int char_width(unsigned char c) const { return widths_[c]; }
  // Lines are broken when they reach this width; 0 or less never breaks. No re-wrap.
  void set_wrap_width(int width) { wrap_width_ = width; }
  int wrap_width() const { return wrap_width_; }
  void set_word_wrap(int on) { word_wrap_ = on ? 1 : 0; }
  int word_wrap() const { return word_wrap_; }

  // Appends text in colour, copied into the lines' own store. Tabs become spaces to the
  // next multiple of 8 columns, bytes 128..255 their ASCII stand-ins; newlines and
  // carriage returns stay. The first append after construction or clear() drops its
  // leading newlines (an append of newlines only keeps that going). Nothing is ever cut.
  void append_text(const char* text, int length, const tesk_color& color);
  // The same, but text lives in a store that the caller keeps until clear(): when it needs
  // no change it is pointed to, not copied.
  void append_lasting_text(const char* text, int length, const tesk_color& color);
  void clear();                          // no runs, one empty line, leading newlines dropped again
  void relayout();                       // lays out every run again (new width, font or wrap)

  int last_line() const { return (int)lines_.size() - 1; }
  int hard_newline(int line) const;      // 1 when the line was ended by a newline
  int line_length(int line) const;       // bytes in the line, 0 for a line that does not exist
  int line_exists(int line) const { return line >= 0 && line < (int)lines_.size(); }
  // visit(const char* bytes, int count, uint32_t rgb) for each coloured piece of a line.
  template <class visitor>
  void for_each_piece(int line, visitor visit) const;
  // Index of the first byte at which the running width reaches max(x, 0); the line's
  // length when none does.
  int offset_at_x(int line, int x) const;
  // Appends the line's bytes from..to, both inclusive, clipped to the line.
  void append_line_text(int line, int from, int to, std::string& out) const;
  // Everything appended so far, in order, with its newlines.
  std::string all_text() const;

  long long run_count() const { return (long long)runs_.size(); }
  long long memory_bytes() const;        // runs, chunks, lines and own store, as allocated

private:
  struct line_start
  {
    uint32_t run;
    uint32_t offset;                     // top bit: the line ended with a newline
  };
  static constexpr uint32_t hard_bit = 0x80000000u;

  // Runs first_run up to the next chunk's first run, their bytes back to back from text.
  struct text_chunk
  {
    const char* text;
    uint32_t first_run;
    uint32_t end;                        // bytes in the chunk
  };

  static constexpr long long max_column = 1 << 30;
  void set_column(long long column);
  void append_piece(const char* text, int length, uint32_t rgb, int lasting);
  void add_run(const char* text, uint32_t length, uint32_t rgb);
  int follows_last_chunk(const char* text) const;  // 1 when text starts where it ends
  uint32_t chunk_of(uint32_t run) const;  // the chunk holding an existing run
  uint32_t run_end(uint32_t run, uint32_t chunk) const;  // offset just past the run's bytes
  void layout(uint32_t run, const char* text, uint32_t from, uint32_t to);
  void new_line(uint32_t run, uint32_t offset);
  void line_bounds(int line, line_start* start, line_start* end) const;

  int widths_[256];
  int wrap_width_ = 0;
  int word_wrap_ = 1;
  int at_start_ = 1;
  int column_ = 0;
  std::deque<tesk_text_run> runs_;
  std::deque<text_chunk> chunks_;
  std::deque<line_start> lines_;
  tesk_text_store own_;

  // The last line as laid out so far.
  long long width_ = 0;
  long long bytes_ = 0;
  int unbreakable_ = 0;                  // its first character alone is too wide
  int has_space_ = 0;                    // a space or tab was seen on it
  line_start after_space_ = {0, 0};      // where the text after that space starts
  long long space_width_ = 0;            // width up to and including that space
  long long space_bytes_ = 0;
};

template <class visitor>
void tesk_text_lines::for_each_piece(int line, visitor visit) const
{
  if (!line_exists(line))
    return;
  line_start start, end;
  line_bounds(line, &start, &end);
  uint32_t runs = (uint32_t)runs_.size();
  if (start.run >= runs)
    return;
  uint32_t chunk = chunk_of(start.run);
  const uint32_t chunks = (uint32_t)chunks_.size();
  for (uint32_t r = start.run; r < runs && r <= end.run; r++) {
    while (chunk + 1 < chunks && chunks_[chunk + 1].first_run <= r)
      chunk++;
    const tesk_text_run& run = runs_[r];
    uint32_t length = run_end(r, chunk) - run.offset;
    uint32_t from = r == start.run ? start.offset : 0;
    uint32_t to = r == end.run ? end.offset : length;
    if (to <= from)
      continue;
    int count = (int)(to - from);
    const char* bytes = chunks_[chunk].text + run.offset + from;
    if (bytes[count - 1] == '\n')
      count--;
    if (count > 0)
      visit(bytes, count, run.rgb);
  }
}
