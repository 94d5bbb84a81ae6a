// Painting a full-HD backdrop in each style: the frame does this at every resize that
// outgrows its bitmap and at every background change.
#include "client/widgets/backgrounds.h"
#include "client/widgets/themes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int bench_width = 1920;
constexpr int bench_height = 1080;

void paint_style(benchmark::State& state)
{
  initialize_themes();
  int style = (int)state.range(0);
  tesk_bitmap bitmap(bench_width, bench_height);
  for (auto _ : state) {
    paint_background_style(style, &bitmap, bench_width, bench_height, *background_theme_red);
    benchmark::ClobberMemory();
  }
  state.SetLabel(style == background_style_none      ? "none"
                 : style == background_style_solid   ? "solid"
                 : style == background_style_maze1   ? "maze 1"
                 : style == background_style_maze2   ? "maze 2"
                 : style == background_style_circles ? "circles"
                                                     : "maze 3");
}

}  // namespace

BENCHMARK(paint_style)->DenseRange(background_style_none, background_style_maze3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
