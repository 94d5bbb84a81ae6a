#include "client/panels/status/status_display_layout.h"

#include "tesk_wx/font.h"

#include <algorithm>

namespace {

constexpr int edge_room = 20;        // 10 pixels before the first bar and after the last
constexpr int smallest_bar = 15;
constexpr int unlabelled_room = 50;  // width kept free of bars when no label is drawn
constexpr int column_gap = 10;       // before the first bar and between bars without labels

// The widest labels each compact level draws: hp, mana, movement, experience.
const char* const level_labels[3][4] = {
  {" hp:0000/0000   ", " mana:0000/0000   ", " move:0000/0000   ", " exp: FULL "},
  {" hp:0000/0000 ", " mn:0000/0000 ", " mv:0000/0000 ", " xp: FULL"},
  {" hp:0000  ", " mn:0000  ", " mv:0000  ", " xp: FULL"},
};

int text_width(tesk_font* font, const char* text)
{
  int w = 0;
  int h = 0;
  if (font)
    font->GetTextSize(text, &w, &h);
  return w;
}

int text_height(tesk_font* font)
{
  int w = 0;
  int h = 0;
  if (font)
    font->GetTextSize("0", &w, &h);
  return h;
}

// Columns of bars with labels, shrinking the labels while the bars stay narrower
// than width / divisor; columns is 4 with the experience bar, else 3.
void place_columns(tesk_status_layout& l, int width, int columns, tesk_font* font)
{
  const int divisor = columns == 4 ? 10 : 7;
  int label[4] = {};
  for (int level = 0; level < 3; level++) {
    for (int i = 0; i < columns; i++)
      label[i] = text_width(font, level_labels[level][i]);
    int sum = 0;
    for (int i = 0; i < columns; i++)
      sum += label[i];
    l.compact = level;
    l.bar_width = (width - edge_room - sum) / columns;
    if (width / divisor < l.bar_width)
      break;
  }
  if (width / divisor < l.bar_width) {
    l.hp_x = column_gap;
    l.mana_x = label[0] + l.bar_width + column_gap;
    l.move_x = label[0] + 2 * l.bar_width + label[1] + column_gap;
    l.exp_x = columns == 4 ? l.move_x + l.bar_width + label[2] : l.move_x;
    return;
  }
  l.compact = tesk_status_layout::labels_none;
  l.bar_width = std::max((width - unlabelled_room) / columns, smallest_bar);
  l.hp_x = column_gap;
  l.mana_x = column_gap + (l.bar_width + column_gap);
  l.move_x = column_gap + 2 * (l.bar_width + column_gap);
  l.exp_x = columns == 4 ? column_gap + 3 * (l.bar_width + column_gap) : l.move_x;
}

}  // namespace

tesk_status_layout tesk_status_display_layout(int width, int height, int hpbar_shown, int exp_shown,
                                              int enemy_shown, tesk_font* font)
{
  tesk_status_layout l;
  if (exp_shown && !hpbar_shown && !enemy_shown) {
    l.exp_x = column_gap;
    l.bar_width = width * 2 / 3;
    l.compact = 0;
  } else if (hpbar_shown && exp_shown && !enemy_shown) {
    place_columns(l, width, 4, font);
  } else {
    place_columns(l, width, 3, font);
  }
  const int th = text_height(font);
  if (enemy_shown && hpbar_shown) {
    l.bar_height = height / 4;
    l.first_row_y = height / 2 + height / 8;
    l.second_row_y = height / 8;
    l.second_text_y = (height / 2 - th) / 2;
    l.text_y = height / 2 + l.second_text_y;
  } else {
    l.bar_height = height / 2;
    l.first_row_y = height / 4;
    l.second_row_y = height / 4;
    l.text_y = (height - th) / 2;
    l.second_text_y = l.text_y;
  }
  return l;
}
