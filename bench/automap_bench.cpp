// The automap's worst case: every room filled, with roads, trails, walls and
// doors, drawn at the largest cell size. A map is drawn once per payload, and the
// view is composed on every 20-ms tick while it slides: both must fit well inside a tick.
#include "client/layout/size_steps.h"
#include "client/map/map_draw.h"
#include "client/map/map_grid.h"
#include "client/map/map_model.h"
#include "client/map/map_view_draw.h"
#include "tests/map/map_payload.h"
#include "tesk_wx/bitmap.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void parse_full_map(benchmark::State& state)
{
  const std::string text = map_payload_full();
  tesk_map_grid grid;
  tesk_map_payload_info info;
  for (auto _ : state) {
    tesk_map_parse(text.data(), (int)text.size(), grid, info);
    benchmark::DoNotOptimize(grid.cell[11][11].seed);
  }
}
BENCHMARK(parse_full_map);

void draw_full_map(benchmark::State& state)
{
  const int cells = (int)state.range(0);
  const std::string text = map_payload_full();
  tesk_map_grid grid;
  tesk_map_payload_info info;
  tesk_map_parse(text.data(), (int)text.size(), grid, info);
  tesk_bitmap bitmap(tesk_map_bitmap_side(cells), tesk_map_bitmap_side(cells));
  for (auto _ : state) {
    tesk_map_draw(grid, cells, 1, bitmap);
    benchmark::DoNotOptimize(bitmap.GetColor(0, 0));
  }
  state.SetLabel("cell size " + std::to_string(cells));
}
BENCHMARK(draw_full_map)->Arg(5)->Arg(11)->Arg(15)->Arg(tesk_automap_cell_maximum)->Unit(benchmark::kMillisecond);

// One sliding tick of the view with the pointer over it (arrows drawn, no labels).
void compose_sliding_view(benchmark::State& state)
{
  const int cells = tesk_automap_cell_maximum;
  tesk_automap_model model(cells, [] { return 1; });
  const std::string text = map_payload_full();
  model.receive(text.data(), (int)text.size());
  tesk_bitmap view(model.view_size(), model.view_size());
  tesk_map_pointer pointer;
  pointer.inside = 1;
  pointer.sector = 9;
  for (auto _ : state) {
    tesk_map_draw_view(view, model, pointer, nullptr);
    benchmark::DoNotOptimize(view.GetColor(0, 0));
  }
}
BENCHMARK(compose_sliding_view)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
