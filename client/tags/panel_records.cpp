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

void tesk_automap_record::map_data(const char* data, int length)
{
  append_bounded(map_stream, data, length, max_kept_bytes);
}

void tesk_automap_record::walk_fail(const char* data, int length)
{
  last_walk_fail.assign(data ? data : "", data && length > 0 ? (size_t)length : 0);
  walk_fails++;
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
