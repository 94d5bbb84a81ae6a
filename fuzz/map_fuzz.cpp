// Fuzz entry for the automap: the input is a "map" payload, parsed into the grid,
// drawn, and animated through the queue with walk-fails in between. Every code
// must stay within its field and no pixel may land outside the bitmap.
#include "client/map/map_draw.h"
#include "client/map/map_grid.h"
#include "client/map/map_model.h"
#include "client/map/map_view_draw.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_wx/bitmap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int max_ticks = 400;

void fail(const char* what)
{
  fprintf(stderr, "automap check failed: %s\n", what);
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  tesk_client_debug_log_level = 3;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const char* text = (const char*)data;
  const int length = (int)size;
  tesk_map_grid grid;
  tesk_map_payload_info info;
  tesk_map_parse(text, length, grid, info);
  for (int x = 0; x < tesk_map_side; x++)
    for (int y = 0; y < tesk_map_side; y++) {
      const tesk_map_cell& c = grid.cell[x][y];
      if (c.terrain < -192 || c.terrain > 63 || c.seed < -192 || c.seed > 63)
        fail("room value outside a byte's range");
    }

  tesk_automap_model model(5, [] { return 1; });
  model.receive(text, length);
  model.receive(text, length);
  model.walk_fail(text, length);
  tesk_bitmap view(model.view_size(), model.view_size());
  tesk_map_pointer pointer;
  pointer.inside = 1;
  int ticks = 0;
  while (model.animating() && ticks++ < max_ticks) {
    model.periodic_update();
    tesk_map_draw_view(view, model, pointer, nullptr);
  }
  if (model.animating())
    fail("the animation never ends");
  return 0;
}
