#pragma once
// The members of the player's group as the "group" tag lists them, one line each:
// six numbers (hit points, mana and movement with their maxima) and the name,
// marked "." or "-" for the half-height kinds. No window here.

#include "tesk_wx/bitmap.h"

class tesk_font;

// A member's row: a full row with three bars, or a half row with two.
enum tesk_member_kind
{
  TESK_MEMBER_FULL = 0,
  TESK_MEMBER_DOT = 1,      // marked "."
  TESK_MEMBER_DASH = 2,     // marked "-"
};

class hpbar_display_data
{
public:
  static constexpr int name_capacity = 6000;   // at most 5999 characters

  // Draws the member's name and bars into the row at (x, y) of width x height;
  // mode 1 grows the bars from the left (beside the output), else from the right.
  // group_status and inverted are the settings of the moment; font draws the name.
  void draw_hp_bars(tesk_bitmap& bitmap, int x, int y, int width, int height, int mode, int group_status,
                    int inverted, tesk_font* font) const;
  // One bar of value out of maximum at (x, y), width x height.
  static void draw_bar(tesk_bitmap& bitmap, tesk_color fill, tesk_color edge, int value, int maximum, int x, int y,
                       int width, int height, int mode, int inverted, int horizontal);

  int hp = 0, max_hp = 0, mana = 0, max_mana = 0, move = 0, max_move = 0;
  int kind = TESK_MEMBER_FULL;
  char name[name_capacity] = {};
  hpbar_display_data* next = nullptr;
};

// One member from one line (up to a line feed or the end), or null when a number
// is missing or not an integer (logged with its position 0..5).
hpbar_display_data* tesk_parse_group_line(const char* line);

// The members in the order received.
class tesk_group_members
{
public:
  static constexpr int max_members = 64;       // lines beyond are ignored

  tesk_group_members() = default;
  ~tesk_group_members() { clear(); }
  tesk_group_members(const tesk_group_members&) = delete;
  tesk_group_members& operator=(const tesk_group_members&) = delete;

  // Replaces the list with the members of data, stopping at the first rejected
  // line (the members before it stay). 1 when the first line was accepted.
  int parse(const char* data);
  void clear();
  int count() const { return count_; }
  const hpbar_display_data* first() const { return first_; }

private:
  hpbar_display_data* first_ = nullptr;
  int count_ = 0;
};

// Row heights measured from the font; 24 and 13 before any font.
struct tesk_group_rows
{
  int full = 24;
  int half = 13;
};
tesk_group_rows tesk_measure_group_rows(tesk_font* font);

// Height the rows need: one pixel between rows and at the end, six more with half rows.
int tesk_group_height(const tesk_group_members& members, const tesk_group_rows& rows);

// The member whose row holds y, or null (above the first row, below the last).
const hpbar_display_data* tesk_group_member_at(const tesk_group_members& members, const tesk_group_rows& rows,
                                               int y);

// Draws the whole panel of width x height.
void tesk_draw_group(tesk_bitmap& bitmap, const tesk_group_members& members, const tesk_group_rows& rows,
                     int mode, int group_status, int inverted, const tesk_color& frame, tesk_font* font);
