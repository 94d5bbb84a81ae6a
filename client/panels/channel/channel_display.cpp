#include "client/panels/channel/channel_display.h"

#include "client/panels/channel/channel_tabs.h"
#include "tesk_client_core/debug_log.h"

#include <cstring>

namespace {

constexpr char escape_byte = 27;   // starts every sequence

}  // namespace

tesk_channel_display::tesk_channel_display(wxWindow* parent, const wxString& name, tesk_channel_button* t)
  : tesk_ansi_display(parent, wxID_ANY, name), tab(t)
{
}

void tesk_channel_display::add_text(const char* text, int length)
{
  if (budget.add(text, length)) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_channel_display::add_text(), over %d bytes kept, older text dropped.\n",
             (int)tesk_text_budget::default_limit);
    const std::string& kept = budget.kept();
    output->rebuild_without_oldest(kept.data(), (int)kept.size(), length);
    return;
  }
  display_socket_data(text, length);
}

void tesk_channel_display::clear_text()
{
  budget.clear();
  clear_scrollback();
}

void tesk_channel_display::end_session()
{
  if (end_server_stream())
    budget.drop_from_last(escape_byte);
  // Written as server text, so that a rebuild from the kept text shows the same.
  const char* end = trigger_pending() ? "\x1b[0m\n" : "\x1b[0m";
  add_text(end, (int)strlen(end));
}

void tesk_channel_display::repaint_dc(tesk_bitmap& target)
{
  const int w = target.GetWidth() - get_scrollbar_width();
  const int h = target.GetHeight();
  int d = -4, c = -4;
  if (tab) {
    d = tab->GetPosition().x - GetPosition().x;
    c = d + tab->GetSize().GetWidth();
  }
  tesk_color inner(128, 128, 128), outer(255, 255, 255);
  if (flash_count > 0) {
    inner = outer = (flash_count & 1) ? tesk_color(255, 255, 255) : tesk_color(0, 0, 0);
  } else if (!scrolling_enabled()) {
    inner = tesk_color(192, 0, 0);
    outer = tesk_color(255, 0, 0);
  }
  target.Clear(tesk_color(0, 0, 0));
  target.DrawLine(1, 1, d + 1, 1, inner);
  target.DrawLine(c - 1, 1, w - 1, 1, inner);
  target.DrawLine(1, 1, 1, h - 1, inner);
  target.DrawLine(1, h - 2, w - 1, h - 2, inner);
  target.DrawLine(w - 2, 1, w - 2, h - 1, inner);
  target.DrawLine(0, 0, d + 2, 0, outer);
  target.DrawLine(c - 2, 0, w, 0, outer);
  target.DrawLine(0, 0, 0, h, outer);
  target.DrawLine(0, h - 1, w, h - 1, outer);
  target.DrawLine(w - 1, 0, w - 1, h, outer);
}

void tesk_channel_display::single_line_trigger(Buffer& line)
{
  if (on_line)
    on_line(line.text());
}
