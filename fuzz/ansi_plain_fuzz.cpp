// Fast fuzz entry for the ANSI interpreter: server text through the interpreter, the
// render list and the line table only, split as the first byte says. The deep harness
// beside it (ansi_output_fuzz) also paints, selects, rebuilds and exports each input.
#include "client/output/ansi_output.h"
#include "tesk_client_core/debug_log.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  tesk_client_debug_log_level = (data[0] & 0x80) ? 3 : 0;
  const size_t piece = (size_t)(data[0] & 0x7f) * 13 + 1;
  data++;
  size--;

  tesk_text_view view;
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = i >= 32 && i < 127 ? 7 : 0;
  view.set_metrics(widths, 12);
  view.resize(300, 120);
  tesk_ansi_output output(view);
  for (size_t done = 0; done < size; done += piece) {
    size_t n = size - done < piece ? size - done : piece;
    output.display_socket_data((const char*)data + done, (int)n);
  }
  // Every byte in makes at most two lines: its own, and one blank line a later reset
  // may add for it; the first reset may add a page. Never a page per repeated reset.
  const int page = 2 * view.get_visible_line_count() + 1;
  if (view.last_line() > 2 * (int)size + page + 1)
    abort();
  return 0;
}
