#pragma once
// The two lines a function-key button shows under its key name: the description
// broken at a word boundary to the button's width, the rest on a second line.

#include "tesk_core/buffer.h"

#include <functional>

// How many leading characters of a text fit the button (get_max_char_count).
using tesk_text_fit = std::function<int(const char* text)>;

constexpr int tesk_fkey_line2_max = 98;   // characters of the second line

struct tesk_fkey_description
{
  // Both lines from text (leading blanks skipped); empty for an empty or null text.
  void build(const char* text, const tesk_text_fit& fits);

  Buffer line1;
  Buffer line2;
};
