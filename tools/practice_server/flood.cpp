#include "tools/practice_server/flood.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <cstdio>

namespace {

// Words of a game's text, so lines break and wrap as real ones do.
const char* const words[] = {
    "the",    "a",      "you",   "orc",     "sword",  "hits",   "misses", "north",  "gold",
    "coins",  "guard",  "says",  "tavern",  "dark",   "forest", "river",  "shield", "scratches",
    "mauls",  "ranger", "spell", "torch",   "bread",  "wolf",   "howls",  "in",     "of",
    "and",    "to",     "your",  "corpse",  "exits:", "east",   "west",   "south",  "up",
};
constexpr int word_count = (int)(sizeof words / sizeof words[0]);
const int colours[] = {31, 32, 33, 34, 35, 36, 37};

}  // namespace

void practice_flood::start(int64_t bytes, uint32_t seed)
{
  state_ = seed ? seed : 1;
  remaining_ = bytes < 0 ? 0 : bytes > practice_flood_max_bytes ? practice_flood_max_bytes : bytes;
  sent_ = 0;
  lines_ = 0;
  until_tag_ = tag_every_lines;
  ended_ = remaining_ == 0;
}

uint32_t practice_flood::next()
{
  // xorshift32: the same seed gives the same stream on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int practice_flood::append_line(practice_output& out)
{
  char text[line_chars + 1];
  int ok = 1;
  if (--until_tag_ <= 0) {
    char hp[64];
    snprintf(hp, sizeof hp, "%d 500 %d 300 %d 200", 1 + below(500), below(301), below(201));
    ok &= practice_wire_tag(out, "hp", hp);
    until_tag_ = tag_every_lines / 2 + below(tag_every_lines + 1);
  }
  int column = 0;
  for (int part = 0; part < colours_per_line; part++) {
    const int end = part == colours_per_line - 1 ? line_chars : (part + 1) * line_chars / colours_per_line;
    if (below(8) == 0)
      ok &= practice_wire_color(out, 1);
    ok &= practice_wire_color(out, colours[below(7)]);
    int n = 0;
    while (column + n < end) {
      const char* word = words[below(word_count)];
      if (below(40) == 0)
        word = ";";
      while (*word && column + n < end)
        text[n++] = *word++;
      if (column + n < end)
        text[n++] = ' ';
    }
    ok &= practice_wire_text(out, text, n);
    column += n;
  }
  ok &= practice_wire_color(out, 0);
  ok &= practice_wire_text(out, "\n");
  return ok;
}

int practice_flood::fill(practice_output& out, int reserve)
{
  int added = 0;
  while (remaining_ > 0 && out.room() >= reserve + max_piece_bytes) {
    const int before = out.length();
    append_line(out);
    const int wrote = out.length() - before;
    sent_ += wrote;
    remaining_ -= wrote;
    lines_++;
    added = 1;
  }
  if (remaining_ <= 0 && !ended_ && out.room() >= reserve + max_piece_bytes) {
    const int before = out.length();
    practice_wire_text(out, practice_flood_end_line);
    practice_wire_text(out, "\n");
    sent_ += out.length() - before;
    lines_++;
    ended_ = 1;
    added = 1;
  }
  return added;
}
