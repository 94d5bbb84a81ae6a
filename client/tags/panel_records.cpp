#include "client/tags/panel_records.h"

#include <cstring>

namespace {

// Appends, dropping the oldest bytes once limit is passed.
void append_bounded(std::string& kept, const char* text, int length, size_t limit)
{
  if (!text || length <= 0)
    return;
  kept.append(text, (size_t)length);
  if (kept.size() > limit)
    kept.erase(0, kept.size() - limit);
}

}  // namespace

void tesk_kept_text::write_text(const char* t, int length)
{
  append_bounded(text, t, length, max_kept_bytes);
}

void tesk_status_bar_record::record_ping_time(int milliseconds)
{
  pings[next_ping] = milliseconds;
  next_ping = (next_ping + 1) % ping_slots;
  if (ping_count < ping_slots)
    ping_count++;
}

int tesk_status_bar_record::ping_average() const
{
  if (ping_count == 0)
    return 0;
  long long sum = 0;
  for (int i = 0; i < ping_count; i++)
    sum += pings[i];
  return (int)(sum / ping_count);
}

void tesk_status_bar_record::reset()
{
  next_ping = 0;
  ping_count = 0;
  sky_state.clear();
  icons.clear();
  shown = 0;
}

void tesk_popup_records::create_window(const char* data)
{
  if (!data)
    return;
  const char* end = strchr(data, '\n');
  if (!end || end == data)
    return;
  std::string name(data, (size_t)(end - data));
  if (find(name.c_str()))
    return;
  std::unique_ptr<popup> p(new popup);
  p->name = name;
  p->definition = data;
  popups.push_back(std::move(p));
}

tesk_popup_records::popup* tesk_popup_records::find(const char* name)
{
  if (!name)
    return nullptr;
  for (auto& p : popups)
    if (p->name == name)
      return p.get();
  return nullptr;
}

tesk_output_sink* tesk_popup_records::find_display(const char* name)
{
  popup* p = find(name);
  return p ? &p->display : nullptr;
}

void tesk_popup_records::clear()
{
  for (auto& p : popups)
    if (closing_)
      closing_(&p->display);
  popups.clear();
}

void tesk_popup_records::toggle_window(int k)
{
  if (k <= 0 || k > (int)popups.size())
    return;
  popup& p = *popups[popups.size() - (size_t)k];
  p.shown = !p.shown;
}

void tesk_popup_records::change_font_size(int points)
{
  if (points > 0)
    font_size = points;
}

void tesk_channel_record::display_socket_data(const char* text, int length)
{
  if (!diverting) {
    if (length > 0)
      dropped_bytes += length;
    return;
  }
  append_bounded(channels[divert_channel], text, length, max_kept_bytes);
}
