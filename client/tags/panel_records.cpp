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
