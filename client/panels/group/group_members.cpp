#include "client/panels/group/group_members.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/words.h"
#include "tesk_wx/font.h"

#include <cstring>

namespace {

constexpr int value_count = 6;
// A line is read into a buffer this long: six numbers of up to 11 characters
// with their spaces, a marker and the longest name. Longer lines are cut.
constexpr int line_capacity = hpbar_display_data::name_capacity + 128;
constexpr int half_rows_extra = 6;      // the separator's room when half rows exist
constexpr int separator_room = 3;       // before the first "-" row

// The line starting at data, up to a line feed (a carriage return before it
// dropped), into out; returns where the next line starts, or null at the end.
const char* take_line(const char* data, char* out)
{
  int n = 0;
  const char* p = data;
  for (; *p && *p != '\n'; p++)
    if (n < line_capacity - 1)
      out[n++] = *p;
  if (n > 0 && out[n - 1] == '\r')
    n--;
  out[n] = 0;
  return *p == '\n' ? p + 1 : nullptr;
}

// The name part: control characters cannot be drawn and are left out.
void copy_name(char* name, const char* from, int length)
{
  int n = 0;
  for (int i = 0; i < length && n < hpbar_display_data::name_capacity - 1; i++)
    if ((unsigned char)from[i] >= 32 && from[i] != 127)
      name[n++] = from[i];
  name[n] = 0;
}

// Walks the rows as painted: calls visit(member, top, height) for each.
template <class Visit>
void walk_rows(const tesk_group_members& members, const tesk_group_rows& rows, Visit visit)
{
  int y = 1;
  int dash_seen = 0;
  int first = 1;
  for (const hpbar_display_data* m = members.first(); m; m = m->next) {
    int separator_y = -1;
    if (m->kind == TESK_MEMBER_DASH && !dash_seen) {
      dash_seen = 1;
      if (!first) {
        y += 1;
        separator_y = y;
      }
      y += separator_room;
    }
    const int r = m->kind == TESK_MEMBER_FULL ? rows.full : rows.half;
    if (!visit(m, y, r, separator_y))
      return;
    y += r + 1;
    first = 0;
  }
}

}  // namespace

hpbar_display_data* tesk_parse_group_line(const char* line)
{
  if (!line)
    return nullptr;
  char text[line_capacity];
  take_line(line, text);
  int values[value_count] = {};
  const char* p = text;
  while (is_word_separator(*p))
    p++;
  for (int i = 0; i < value_count; i++) {
    if (!p || !is_int(p, &values[i])) {
      tesk_log(TESK_LOG_DEBUG, "tesk_group_display::parse_update_line() - bad value at offset %d.\n", i);
      return nullptr;
    }
    p = next_arg(p);
  }
  hpbar_display_data* m = new hpbar_display_data;
  m->hp = values[0];
  m->max_hp = values[1];
  m->mana = values[2];
  m->max_mana = values[3];
  m->move = values[4];
  m->max_move = values[5];
  if (!p)
    return m;
  int length = (int)strlen(p);
  if (p[0] == '-' || p[0] == '.') {
    m->kind = p[0] == '-' ? TESK_MEMBER_DASH : TESK_MEMBER_DOT;
    p++;
    length--;
    if (length > 0 && (p[length - 1] == '-' || p[length - 1] == '.'))
      length--;
  }
  copy_name(m->name, p, length);
  return m;
}

int tesk_group_members::parse(const char* data)
{
  clear();
  if (!data)
    return 0;
  hpbar_display_data** tail = &first_;
  const char* line = data;
  while (line && *line) {
    if (count_ == max_members) {
      tesk_log(TESK_LOG_DEBUG, "tesk_group_display::update() - more than %d members, the rest ignored.\n",
               max_members);
      break;
    }
    hpbar_display_data* m = tesk_parse_group_line(line);
    if (!m)
      break;
    *tail = m;
    tail = &m->next;
    count_++;
    line = strchr(line, '\n');
    if (line)
      line++;
  }
  return count_ > 0;
}

void tesk_group_members::clear()
{
  while (first_) {
    hpbar_display_data* next = first_->next;
    delete first_;
    first_ = next;
  }
  count_ = 0;
}

tesk_group_rows tesk_measure_group_rows(tesk_font* font)
{
  tesk_group_rows rows;
  if (!font)
    return rows;
  int w = 0;
  int th = 0;
  font->GetTextSize("Abcdefg", &w, &th);
  rows.full = 2 * th - 6;
  rows.half = th - 2;
  if (rows.full < 1)
    rows.full = 1;
  if (rows.half < 1)
    rows.half = 1;
  return rows;
}

int tesk_group_height(const tesk_group_members& members, const tesk_group_rows& rows)
{
  int full = 0;
  int half = 0;
  for (const hpbar_display_data* m = members.first(); m; m = m->next)
    (m->kind == TESK_MEMBER_FULL ? full : half)++;
  return full * (rows.full + 1) + half * (rows.half + 1) + 1 + (half > 0 ? half_rows_extra : 0);
}

const hpbar_display_data* tesk_group_member_at(const tesk_group_members& members, const tesk_group_rows& rows, int y)
{
  const hpbar_display_data* found = nullptr;
  walk_rows(members, rows, [&](const hpbar_display_data* m, int top, int height, int) {
    if (y < top)
      return 0;
    if (y < top + height) {
      found = m;
      return 0;
    }
    return 1;
  });
  return found;
}

void tesk_draw_group(tesk_bitmap& bitmap, const tesk_group_members& members, const tesk_group_rows& rows, int mode,
                     int group_status, int inverted, const tesk_color& frame, tesk_font* font)
{
  const int w = bitmap.GetWidth();
  bitmap.Clear(tesk_color(0, 0, 0));
  walk_rows(members, rows, [&](const hpbar_display_data* m, int top, int height, int separator_y) {
    if (separator_y >= 0)
      bitmap.DrawLine(2, separator_y, w - 3, separator_y, frame);
    m->draw_hp_bars(bitmap, 1, top, w - 2, height, mode, group_status, inverted, font);
    return 1;
  });
  draw_thin_border(bitmap, frame, w, bitmap.GetHeight());
}
