#include "client/output/text_search.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

unsigned char fold(unsigned char c)
{
  return c >= 'A' && c <= 'Z' ? (unsigned char)(c + 32) : c;
}

}  // namespace

void tesk_text_search::set_pattern(const char* text, int match_case)
{
  match_case_ = match_case ? 1 : 0;
  pattern_.clear();
  if (!text)
    return;
  size_t length = strnlen(text, max_pattern_bytes);
  pattern_.assign(text, length);
  if (!match_case_)
    for (char& c : pattern_)
      c = (char)fold((unsigned char)c);
}

int tesk_text_search::matches_at(const std::string& text, int position) const
{
  const size_t n = pattern_.size();
  const char* at = text.data() + position;
  if (match_case_)
    return memcmp(at, pattern_.data(), n) == 0;
  for (size_t i = 0; i < n; i++)
    if (fold((unsigned char)at[i]) != (unsigned char)pattern_[i])
      return 0;
  return 1;
}

int tesk_text_search::match_from(const std::string& text, int position) const
{
  const int n = (int)pattern_.size();
  const int end = (int)text.size() - n;
  if (n == 0)
    return -1;
  const unsigned char first = (unsigned char)pattern_[0];
  const unsigned char other = !match_case_ && first >= 'a' && first <= 'z' ? (unsigned char)(first - 32) : first;
  for (int p = std::max(position, 0); p <= end; p++) {
    unsigned char c = (unsigned char)text[p];
    if ((c == first || c == other) && matches_at(text, p))
      return p;
  }
  return -1;
}

int tesk_text_search::match_before(const std::string& text, int limit) const
{
  const int n = (int)pattern_.size();
  if (n == 0)
    return -1;
  int p = std::min(limit - 1, (int)text.size() - n);
  for (; p >= 0; p--)
    if (matches_at(text, p))
      return p;
  return -1;
}

int tesk_text_search::skipped(const joined_line& joined) const
{
  return skip_ && skip_(joined.text.data(), (int)joined.text.size());
}

int tesk_text_search::first_of_joined(const tesk_text_lines& lines, int line)
{
  while (line > 0 && !lines.hard_newline(line - 1))
    line--;
  return line;
}

void tesk_text_search::join(const tesk_text_lines& lines, int first, joined_line& out)
{
  out.text.clear();
  out.starts.clear();
  out.first = first;
  const int last = lines.last_line();
  int line = first;
  for (;;) {
    out.starts.push_back((int)out.text.size());
    lines.for_each_piece(line, [&](const char* bytes, int count, uint32_t) { out.text.append(bytes, (size_t)count); });
    if (line >= last || lines.hard_newline(line))
      break;
    line++;
  }
  out.last = line;
}

tesk_text_place tesk_text_search::place_of(const joined_line& joined, int position)
{
  auto after = std::upper_bound(joined.starts.begin(), joined.starts.end(), position);
  int index = (int)(after - joined.starts.begin()) - 1;
  tesk_text_place place;
  place.line = joined.first + index;
  place.offset = position - joined.starts[index];
  return place;
}

int tesk_text_search::position_of(const joined_line& joined, tesk_text_place place)
{
  int index = place.line - joined.first;
  int start = joined.starts[index];
  int end = index + 1 < (int)joined.starts.size() ? joined.starts[index + 1] : (int)joined.text.size();
  return start + std::clamp(place.offset, -1, end - start);
}

int tesk_text_search::find(const tesk_text_lines& lines, tesk_text_place from, int forward,
                           tesk_text_place* found) const
{
  const int last = lines.last_line();
  if (!active() || last < 0)
    return 0;
  from.line = std::clamp(from.line, 0, last);
  joined_line joined;
  const int origin = first_of_joined(lines, from.line);
  join(lines, origin, joined);
  const int position = position_of(joined, from);
  const int origin_skipped = skipped(joined);
  int match = origin_skipped ? -1
              : forward      ? match_from(joined.text, position + 1)
                             : match_before(joined.text, position);
  if (match >= 0) {
    *found = place_of(joined, match);
    return 1;
  }
  int first = origin;
  for (;;) {
    if (forward)
      first = joined.last >= last ? 0 : joined.last + 1;
    else
      first = first_of_joined(lines, first == 0 ? last : first - 1);
    join(lines, first, joined);
    if (first == origin) {
      // Round the whole text: the rest of the line the search began on.
      if (origin_skipped)
        return 0;
      match = forward ? match_from(joined.text, 0) : match_before(joined.text, INT_MAX);
      if (match >= 0 && (forward ? match <= position : match >= position)) {
        *found = place_of(joined, match);
        return 1;
      }
      return 0;
    }
    if (skipped(joined))
      continue;
    match = forward ? match_from(joined.text, 0) : match_before(joined.text, INT_MAX);
    if (match >= 0) {
      *found = place_of(joined, match);
      return 1;
    }
  }
}

void tesk_text_search::marks_in(const tesk_text_lines& lines, int first, int last,
                                std::vector<tesk_text_mark>& out) const
{
  last = std::min(last, lines.last_line());
  if (!active() || first > last)
    return;
  first = std::max(first, 0);
  joined_line joined;
  const int n = (int)pattern_.size();
  for (int line = first_of_joined(lines, first); line <= last; line = joined.last + 1) {
    join(lines, line, joined);
    if (skipped(joined))
      continue;
    for (int match = match_from(joined.text, 0); match >= 0; match = match_from(joined.text, match + 1)) {
      const int end = match + n;
      for (int i = 0; i < (int)joined.starts.size(); i++) {
        const int display = joined.first + i;
        const int start = joined.starts[i];
        const int stop = i + 1 < (int)joined.starts.size() ? joined.starts[i + 1] : (int)joined.text.size();
        if (display < first || display > last || end <= start || match >= stop)
          continue;
        out.push_back({display, std::max(match, start) - start, std::min(end, stop) - start});
      }
    }
  }
}
