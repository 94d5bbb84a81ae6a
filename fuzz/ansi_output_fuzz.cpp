// Fuzz target: arbitrary server text through the ANSI interpreter, the render list, the
// line table and wrapping, selection copies, rebuilds, exports and address detection.
#include "client/output/ansi_output.h"
#include "tesk_core/buffer.h"
#include "tesk_socket/url_extract.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 2)
    return 0;
  const int width = data[0];             // 0..255 pixels: also no wrapping and tiny panes
  const int piece = 1 + data[1] % 64;    // how the text is split between calls
  data += 2;
  size -= 2;

  tesk_text_view view;
  int widths[256];
  for (int i = 0; i < 256; i++)
    widths[i] = (i * 7) % 13;            // uneven widths, zero for some bytes
  view.set_metrics(widths, 1 + width % 9);
  view.resize(width, 40);
  tesk_ansi_output output(view);
  for (size_t done = 0; done < size; done += piece) {
    size_t n = size - done < (size_t)piece ? size - done : (size_t)piece;
    output.display_socket_data((const char*)data + done, (int)n);
  }
  output.write("local \t\xe9 text\n");

  tesk_bitmap bitmap(width + 1, 41);
  view.paint(bitmap);
  tesk_text_mouse m;
  m.left_down = m.any_down = m.left_pressed = 1;
  m.x = width / 3;
  m.y = -width;
  view.mouse_event(m);
  m.left_pressed = 0;
  m.motion = 1;
  m.x = width * 2;
  m.y = 400;
  view.mouse_event(m);
  for (int tick = 0; tick < 8; tick++)
    view.animation_callback(20);
  std::string copied = view.selection_text();

  for (int line = 0; line <= view.last_line() && line < 64; line++) {
    Buffer text;
    view.lines().for_each_piece(line, [&](const char* bytes, int count, uint32_t) { text.append(bytes, count); });
    for (int offset = 0; offset < text.length(); offset += 3) {
      Buffer url, address;
      int start = 0, end = 0;
      if (tesk_extract_url_from_string(url, text.text(), offset, &start, &end))
        tesk_url_for_browser(url.text(), address);
    }
  }
  output.rerender();
  output.set_line_wrap_enable(0);
  FILE* sink = fopen("/dev/null", "w");
  if (sink) {
    output.render_html_to_file(sink);
    output.render_text_to_file(sink);
    fclose(sink);
  }
  view.parse_colorflash((const char*)copied.c_str());
  output.clear_scrollback();
  return 0;
}
