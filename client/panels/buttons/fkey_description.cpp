#include "client/panels/buttons/fkey_description.h"

#include "tesk_core/words.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int short_line = 5;       // below this every trailing position may end line 2
constexpr int trailing_checked = 3; // positions at the end of a longer line 2 that may end it

// Appends count characters of text with tabs and line feeds as spaces.
void append_flat(Buffer& out, const char* text, int count)
{
  for (int i = 0; i < count; i++)
    out.append(is_word_separator(text[i]) ? ' ' : text[i]);
}

const char* skip_separators(const char* text)
{
  while (is_word_separator(*text))
    text++;
  return text;
}

int word_length(const char* text)
{
  int n = 0;
  while (text[n] && !is_word_separator(text[n]))
    n++;
  return n;
}

}  // namespace

void tesk_fkey_description::build(const char* text, const tesk_text_fit& fits)
{
  line1.clear();
  line2.clear();
  if (!text)
    return;
  text = skip_separators(text);
  if (!*text)
    return;
  const int length = (int)strlen(text);
  const int n = std::min(fits(text), length);
  const int first_word = word_length(text);
  const char* rest = nullptr;
  int line1_length = length;
  if (first_word > n) {
    line1_length = n;
    rest = next_arg(text);
  } else if (n < length) {
    // The first word fits, so a separator lies at or before n: walk back to it,
    // then over the gap, to the end of the last word that fits.
    int p = n;
    while (p > 0 && !is_word_separator(text[p]))
      p--;
    while (p > 0 && is_word_separator(text[p - 1]))
      p--;
    line1_length = p;
    rest = text + p;
  }
  append_flat(line1, text, line1_length);
  if (!rest)
    return;
  rest = skip_separators(rest);
  if (!*rest)
    return;
  const int m = std::min({fits(rest), (int)strlen(rest), tesk_fkey_line2_max});
  append_flat(line2, rest, m);
  const char* shown = line2.text();
  const int last = line2.length() - 1;
  const int lowest = line2.length() >= short_line ? last - trailing_checked + 1 : 1;
  int end = line2.length();
  for (int i = last; i >= lowest && i >= 0; i--)
    if (shown[i] == ' ')
      end = i;
  if (end < line2.length()) {
    Buffer cut;
    cut.append(shown, end);
    line2 = cut;
  }
}
