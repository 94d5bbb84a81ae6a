#pragma once
// Finding text in an output pane's lines. A line cut by word wrap is searched as one, so a
// phrase found across the wrap is found and marked on both display lines. Matching ignores
// ASCII case unless asked; places are display lines and byte offsets within them.

#include "client/output/text_lines.h"

#include <string>
#include <vector>

// A byte of the text: its display line and its offset in that line.
struct tesk_text_place
{
  int line = 0;
  int offset = 0;
};

// One marked range of a display line: bytes [from, to).
struct tesk_text_mark
{
  int line;
  int from;
  int to;
};

class tesk_text_search
{
public:
  static constexpr int max_pattern_bytes = 200;   // a longer pattern is cut here

  // Says whether a whole line (display lines joined at wraps) is left out of the search:
  // 1 for a line whose matches are neither found nor marked.
  using line_filter = int (*)(const char* text, int length);

  // A new pattern (cut at max_pattern_bytes); an empty one switches the search off.
  void set_pattern(const char* text, int match_case);
  int active() const { return !pattern_.empty(); }
  int length() const { return (int)pattern_.size(); }
  int match_case() const { return match_case_; }
  const std::string& pattern() const { return pattern_; }
  void set_skip(line_filter skip) { skip_ = skip; }   // null: every line counts

  // The nearest match that starts after from (forward) or before it (backward), wrapping
  // round the whole text once; 1 with its start in *found, 0 when there is none.
  int find(const tesk_text_lines& lines, tesk_text_place from, int forward, tesk_text_place* found) const;
  // Appends the marks of every match that covers part of display lines first..last.
  void marks_in(const tesk_text_lines& lines, int first, int last, std::vector<tesk_text_mark>& out) const;

private:
  // A line as the text has it: display lines first..last joined, with where each starts.
  struct joined_line
  {
    int first = 0;
    int last = 0;
    std::string text;
    std::vector<int> starts;
  };
  static int first_of_joined(const tesk_text_lines& lines, int line);
  static void join(const tesk_text_lines& lines, int first, joined_line& out);
  static tesk_text_place place_of(const joined_line& joined, int position);
  static int position_of(const joined_line& joined, tesk_text_place place);
  // The first match at or after position, or -1.
  int match_from(const std::string& text, int position) const;
  // The last match that starts before limit, or -1.
  int match_before(const std::string& text, int limit) const;
  int matches_at(const std::string& text, int position) const;
  int skipped(const joined_line& joined) const;

  std::string pattern_;                 // folded to lower case unless match_case_
  int match_case_ = 0;
  line_filter skip_ = nullptr;
};
