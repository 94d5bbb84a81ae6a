// Finding text in a long scrollback: a million coloured lines, searched from the newest
// line up to a word said once near the start, round the whole text for a word never
// said, and the marks of one screen of lines.
#include "client/output/text_search.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int scrollback_lines = 1000000;
constexpr int line_chars = 70;
constexpr int colour_runs = 4;
constexpr int oldest_match_line = 10;

// The shared scrollback: lines of lower-case words in a few colours, word wrap at 600
// pixels (8 per character), and one "Dragon" on line 10.
const tesk_text_lines& scrollback()
{
  static std::unique_ptr<tesk_text_lines> lines;
  if (lines)
    return *lines;
  lines = std::make_unique<tesk_text_lines>();
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i < 127 ? 8 : 0;
  lines->set_char_widths(widths);
  lines->set_wrap_width(600);
  std::minstd_rand random(7);
  std::string text;
  for (int line = 0; line < scrollback_lines; line++) {
    for (int run = 0; run < colour_runs; run++) {
      text.clear();
      for (int c = 0; c < line_chars / colour_runs; c++)
        text += (random() % 6 == 0) ? ' ' : (char)('a' + random() % 26);
      if (line == oldest_match_line && run == 1)
        text += " the Dragon ";
      if (run == colour_runs - 1)
        text += '\n';
      lines->append_text(text.data(), (int)text.size(), tesk_color(40 * run, 200, 100));
    }
  }
  return *lines;
}

void BM_find_oldest_from_the_newest(benchmark::State& state)
{
  const tesk_text_lines& lines = scrollback();
  tesk_text_search search;
  search.set_pattern("dragon", 0);
  tesk_text_place from;
  from.line = lines.last_line();
  from.offset = 0x7FFFFFFF;
  tesk_text_place found;
  for (auto _ : state) {
    if (!search.find(lines, from, 0, &found))
      state.SkipWithError("the word was not found");
    benchmark::DoNotOptimize(found.line);
  }
  state.counters["display_lines"] = lines.last_line() + 1;
  state.counters["lines/s"] =
      benchmark::Counter((double)(lines.last_line() + 1) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_find_oldest_from_the_newest)->Unit(benchmark::kMillisecond);

// Round the whole text for a word that is not there; the argument is 1 to match case.
void BM_find_absent_round_the_text(benchmark::State& state)
{
  const tesk_text_lines& lines = scrollback();
  tesk_text_search search;
  search.set_pattern("wyvern", (int)state.range(0));
  tesk_text_place from;
  from.line = lines.last_line();
  tesk_text_place found;
  for (auto _ : state)
    benchmark::DoNotOptimize(search.find(lines, from, 1, &found));
}
BENCHMARK(BM_find_absent_round_the_text)->ArgName("match_case")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_marks_of_one_screen(benchmark::State& state)
{
  const tesk_text_lines& lines = scrollback();
  tesk_text_search search;
  search.set_pattern("ab", 0);
  std::vector<tesk_text_mark> marks;
  const int first = lines.last_line() / 2;
  for (auto _ : state) {
    marks.clear();
    search.marks_in(lines, first, first + 50, marks);
    benchmark::DoNotOptimize(marks.size());
  }
}
BENCHMARK(BM_marks_of_one_screen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
