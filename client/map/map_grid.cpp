#include "client/map/map_grid.h"

#include "tesk_client_core/debug_log.h"

#include <cstring>

void tesk_map_grid::clear()
{
  memset(cell, 0, sizeof cell);
}

const tesk_map_cell* tesk_map_grid::room(int x, int y) const
{
  if (x < 0 || y < 0 || x >= tesk_map_side || y >= tesk_map_side || !(x & 1) || !(y & 1))
    return nullptr;
  const tesk_map_cell& c = cell[x][y];
  return c.seed ? &c : nullptr;
}

namespace {

// Reads a payload one byte at a time, bounded by its length and its first zero byte.
class map_reader
{
public:
  map_reader(const char* data, int length) : data_(data), length_(data ? length : 0)
  {
    if (length_ < 0)
      length_ = 0;
    const void* zero = length_ ? memchr(data_, 0, length_) : nullptr;
    if (zero)
      length_ = (int)((const char*)zero - data_);
  }

  int at_end() const { return pos_ >= length_; }
  // The next byte, or 0 at the end.
  int peek() const { return at_end() ? 0 : data_[pos_]; }
  // The next byte as a signed code; 0 at the end.
  int take() { return at_end() ? 0 : (signed char)data_[pos_++]; }
  void skip_line() { while (!at_end() && data_[pos_] != '\n') pos_++; }
  void skip_newlines() { while (!at_end() && data_[pos_] == '\n') pos_++; }

private:
  const char* data_;
  int length_;
  int pos_ = 0;
};

// Ends a row: anything but a line feed where the row stopped is logged and skipped.
// Returns 0 when the payload has ended.
int finish_row(map_reader& in, const char* section, tesk_map_payload_info& info)
{
  if (in.peek() != '\n') {
    tesk_log(TESK_LOG_DEBUG,
             "Error in tesk_automap_renderer::display_socket_data() - bogus char '%d' found in section %s.\n",
             in.peek(), section);
    info.bogus_rows++;
    in.skip_line();
  }
  in.skip_newlines();
  return !in.at_end();
}

// Rows of single-character values: rows at first_y, first_y + 2, ...; values at
// first_x, first_x + 2, ...; store(cell, code) keeps each. 0 when the payload ended.
template <class Store>
int read_single_rows(map_reader& in, int rows, int first_y, int first_x, int per_row, const char* section,
                     tesk_map_grid& grid, tesk_map_payload_info& info, Store store)
{
  for (int r = 0; r < rows; r++) {
    int y = first_y + 2 * r;
    for (int n = 0; n < per_row && !in.at_end() && in.peek() != '\n'; n++)
      store(grid.cell[first_x + 2 * n][y], in.take());
    if (!finish_row(in, section, info))
      return 0;
  }
  return 1;
}

int read_room_rows(map_reader& in, tesk_map_grid& grid, tesk_map_payload_info& info)
{
  for (int r = 0; r < 11; r++) {
    int y = 1 + 2 * r;
    for (int n = 0; n < 11 && !in.at_end() && in.peek() != '\n'; n++) {
      // A group's four bytes are taken as they come; one cut short by the end is dropped.
      int code[4];
      int got = 0;
      while (got < 4 && !in.at_end())
        code[got++] = in.take();
      if (got < 4)
        break;
      tesk_map_cell& c = grid.cell[1 + 2 * n][y];
      c.terrain = code[0] - 64;
      c.room_flags = code[1] - 64;
      c.seed = code[2] - 64;
      c.spare = code[3] - 64;
    }
    if (!finish_row(in, "3", info))
      return 0;
  }
  return 1;
}

}  // namespace

void tesk_map_parse(const char* data, int length, tesk_map_grid& grid, tesk_map_payload_info& info)
{
  grid.clear();
  info = tesk_map_payload_info();
  map_reader in(data, length);
  if (in.at_end())
    return;
  info.slide_letter = in.take();
  auto link = [](tesk_map_cell& c, int code) { c.link = code - 64; };
  auto corner_a = [](tesk_map_cell& c, int code) { c.link = (c.link & ~63) | (code & 63); };
  auto corner_b = [](tesk_map_cell& c, int code) { c.link |= (code & 63) << 16; };
  if (!read_single_rows(in, 12, 0, 1, 11, "1", grid, info, link))
    return;
  if (!read_single_rows(in, 11, 1, 0, 12, "2", grid, info, link))
    return;
  if (!read_single_rows(in, 12, 0, 0, 12, "2a", grid, info, corner_a))
    return;
  if (!read_single_rows(in, 12, 0, 0, 12, "2b", grid, info, corner_b))
    return;
  if (!read_room_rows(in, grid, info))
    return;
  info.area_letter = in.peek();
}
