#include "client/panels/channel/channel_list.h"

#include "tesk_client_core/debug_log.h"

#include <algorithm>
#include <cstring>

namespace {

void cut_name(const char* name, char* out)
{
  size_t n = strlen(name);
  if (n > (size_t)tesk_channel_list::name_max)
    n = tesk_channel_list::name_max;
  memcpy(out, name, n);
  out[n] = 0;
}

}  // namespace

tesk_channel_entry* tesk_channel_list::find(const char* name) const
{
  if (!name)
    return nullptr;
  for (const auto& e : entries_)
    if (strcmp(e->name, name) == 0)
      return e.get();
  return nullptr;
}

tesk_channel_entry* tesk_channel_list::find_or_create(const char* name, int combined, int* created)
{
  if (created)
    *created = 0;
  if (!name)
    return nullptr;
  char cut[tesk_channel_entry::name_capacity];
  cut_name(name, cut);
  if (tesk_channel_entry* found = find(cut))
    return found;
  if ((int)entries_.size() >= max_channels) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_channel_window::find_or_create_channel(), %d channels already, "
                             "'%s' not made.\n", max_channels, tesk_escaped(cut).text());
    return nullptr;
  }
  std::unique_ptr<tesk_channel_entry> e(new tesk_channel_entry);
  memcpy(e->name, cut, sizeof cut);
  e->id = next_id_++;
  e->page = page_;
  e->combined = combined ? 1 : 0;
  tesk_channel_entry* made = e.get();
  auto at = std::find_if(entries_.begin(), entries_.end(),
                         [&](const std::unique_ptr<tesk_channel_entry>& other) { return strcmp(other->name, cut) >= 0; });
  entries_.insert(at, std::move(e));
  if (!current_)
    current_ = made;
  if (created)
    *created = 1;
  return made;
}

int tesk_channel_list::set_divert(const char* name)
{
  if (!all_)
    all_ = find_or_create(all_name, 1, nullptr);
  divert_ = find_or_create(name, 0, nullptr);
  // A channel that could not be made still counts as a diversion: its text goes to "(all)" only.
  diverting_ = 1;
  return divert_ != nullptr;
}

int tesk_channel_list::clear_divert()
{
  const int was = diverting_;
  divert_ = nullptr;
  diverting_ = 0;
  if (!was)
    tesk_log(TESK_LOG_ERROR, "Error in tesk_channel_window::clear_divert_channel(), null divert channel?\n");
  return was;
}

int tesk_channel_list::route(tesk_channel_entry** divert, tesk_channel_entry** all)
{
  *divert = nullptr;
  *all = nullptr;
  if (!diverting_ || !all_) {
    tesk_log(TESK_LOG_ERROR, "Error in tesk_channel_window::display_socket_data(), null divert channel?\n");
    return 0;
  }
  *divert = divert_;
  *all = all_;
  if (divert_ && divert_ != current_)
    divert_->notify = 1;
  if (all_ != current_)
    all_->notify = 1;
  return 1;
}

tesk_channel_entry* tesk_channel_list::first_on_page(int page) const
{
  for (const auto& e : entries_)
    if (e->page == page)
      return e.get();
  return nullptr;
}

void tesk_channel_list::settle_current()
{
  if (!current_ || current_->page != page_)
    current_ = first_on_page(page_);
}

int tesk_channel_list::switch_to(const char* name)
{
  tesk_channel_entry* e = find(name);
  if (!e)
    return 0;
  if (e->page != page_)
    return 0;
  current_ = e;
  e->notify = 0;
  return 1;
}

void tesk_channel_list::flip_page()
{
  page_ = 1 - page_;
  std::swap(current_, other_page_current_);
  settle_current();
}

void tesk_channel_list::toggle_page(tesk_channel_entry* entry)
{
  if (!entry)
    return;
  entry->page = 1 - entry->page;
  if (other_page_current_ == entry)
    other_page_current_ = nullptr;
  settle_current();
}

void tesk_channel_list::clear()
{
  entries_.clear();
  current_ = other_page_current_ = divert_ = all_ = nullptr;
  diverting_ = 0;
}

int tesk_channel_list::count_on_page(int page) const
{
  int n = 0;
  for (const auto& e : entries_)
    if (e->page == page)
      n++;
  return n;
}

int tesk_channel_list::look(const tesk_channel_entry* entry) const
{
  if (entry == current_)
    return TESK_CHANNEL_TAB_ACTIVE;
  return entry->notify ? TESK_CHANNEL_TAB_UNREAD : TESK_CHANNEL_TAB_PLAIN;
}

tesk_channel_geometry tesk_channel_layout(int x, int y, int width, int height, int measure_width,
                                          int measure_height, int tabs)
{
  tesk_channel_geometry g;
  const int th = measure_height;
  g.tab_height = std::max(th + 4, 1);
  const int available = std::max(width - th - 5, 1);
  const int widest = measure_width + th;
  g.paging_x = x + available + 2;
  g.paging_y = 2;
  g.paging_side = std::max(th, 1);
  const int n = std::max(tabs, 1);
  g.tab_width = std::max(std::min(available / n - 2, widest), 1);
  g.display_x = x;
  g.display_y = y + th + 5;
  g.display_width = std::max(width, 1);
  g.display_height = std::max(height - th - 5, 1);
  return g;
}
