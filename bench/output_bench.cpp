// Output pane speed and memory: ingest of a coloured stream, bytes kept per line,
// re-wrapping the whole history, and painting a full window.
#include "client/output/ansi_output.h"
#include "tesk_wx/font.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/init.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int line_chars = 80;
constexpr int colour_changes = 6;

// Lines of 80 printable characters (words and spaces) with six colour changes each,
// the way a game server colours names, numbers and prompts.
std::string coloured_stream(int lines, unsigned seed)
{
  std::minstd_rand random(seed);
  std::string out;
  out.reserve((size_t)lines * (line_chars + 6 * colour_changes + 1));
  for (int line = 0; line < lines; line++) {
    int next_change = 0;
    for (int c = 0; c < line_chars; c++) {
      if (c == next_change && c < line_chars - 4) {
        int code = 1 + (int)(random() % 7);
        out += (random() % 3 == 0) ? "\x1b[1m" : "";
        out += "\x1b[3";
        out += (char)('0' + code);
        out += 'm';
        next_change += line_chars / colour_changes;
      }
      out += (random() % 6 == 0) ? ' ' : (char)('a' + random() % 26);
    }
    out += "\x1b[0m\n";
  }
  return out;
}

void fixed_metrics(tesk_text_view& view, int width, int height)
{
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i < 127 ? 8 : 0;
  view.set_metrics(widths, 14);
  view.resize(width, height);
}

// Feeds text as the stream decoder does: runs of at most 2560 bytes.
void feed(tesk_ansi_output& output, const std::string& text)
{
  for (size_t done = 0; done < text.size(); done += 2560) {
    size_t n = std::min<size_t>(2560, text.size() - done);
    output.display_socket_data(text.data() + done, (int)n);
  }
}

long long heap_in_use()
{
  struct mallinfo2 info = mallinfo2();
  return (long long)(info.uordblks + info.hblkhd);
}

void BM_ingest(benchmark::State& state)
{
  const int lines = (int)state.range(0);
  const std::string text = coloured_stream(lines, 1);
  for (auto _ : state) {
    state.PauseTiming();
    auto view = std::make_unique<tesk_text_view>();
    fixed_metrics(*view, 1000, 700);
    auto output = std::make_unique<tesk_ansi_output>(*view);
    state.ResumeTiming();
    feed(*output, text);
    benchmark::DoNotOptimize(view->last_line());
    state.PauseTiming();
    output.reset();
    view.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed((long long)state.iterations() * (long long)text.size());
  state.counters["lines/s"] = benchmark::Counter((double)lines * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ingest)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_memory_per_line(benchmark::State& state)
{
  const int lines = 100000;
  const std::string text = coloured_stream(lines, 2);
  for (auto _ : state) {
    long long before = heap_in_use();
    auto view = std::make_unique<tesk_text_view>();
    fixed_metrics(*view, 1000, 700);
    auto output = std::make_unique<tesk_ansi_output>(*view);
    feed(*output, text);
    long long after = heap_in_use();
    state.counters["bytes/line"] = (double)(after - before) / lines;
    state.counters["held/line"] = (double)output->memory_bytes() / lines;
    state.counters["view/line"] = (double)view->memory_bytes() / lines;
    state.counters["runs/line"] = (double)output->render_runs().count() / lines;
    state.counters["view_runs/line"] = (double)view->lines().run_count() / lines;
  }
}
BENCHMARK(BM_memory_per_line)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_debugfill_memory(benchmark::State& state)
{
  for (auto _ : state) {
    long long before = heap_in_use();
    auto view = std::make_unique<tesk_text_view>();
    fixed_metrics(*view, 1000, 700);
    auto output = std::make_unique<tesk_ansi_output>(*view);
    long long characters = output->generate_debug_fill_data(tesk_ansi_output::debug_fill_lines, 3);
    long long after = heap_in_use();
    state.counters["bytes/line"] = (double)(after - before) / view->last_line();
    state.counters["chars/line"] = (double)characters / tesk_ansi_output::debug_fill_lines;
    state.counters["lines"] = view->last_line();
  }
}
BENCHMARK(BM_debugfill_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_rewrap(benchmark::State& state)
{
  tesk_text_view view;
  fixed_metrics(view, 1000, 700);
  tesk_ansi_output output(view);
  feed(output, coloured_stream(100000, 4));
  int width = 600;
  for (auto _ : state) {
    view.resize(width, 700);
    width = width == 600 ? 900 : 600;
    benchmark::DoNotOptimize(view.last_line());
  }
  state.counters["lines"] = view.last_line();
}
BENCHMARK(BM_rewrap)->Unit(benchmark::kMillisecond);

void BM_paint_full_window(benchmark::State& state)
{
  tesk_font font(12, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "DejaVu Sans Mono",
                 wxFONTENCODING_DEFAULT);
  tesk_text_view view;
  view.set_display_font(&font);
  view.resize(1000, 700);
  tesk_ansi_output output(view);
  feed(output, coloured_stream(5000, 5));
  tesk_bitmap bitmap(1000, 700);
  for (auto _ : state) {
    view.paint(bitmap);
    benchmark::ClobberMemory();
  }
  state.counters["lines_shown"] = view.get_visible_line_count();
}
BENCHMARK(BM_paint_full_window)->Unit(benchmark::kMicrosecond);

}  // namespace

// Painting needs fonts, so the toolkit starts as a GUI application first.
int main(int argc, char** argv)
{
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk())
    return 2;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
