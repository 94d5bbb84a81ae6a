#pragma once
// Where the status display puts its bars and labels: the labels shrink in up to
// three steps (the compact level) before the bars would get too narrow, and the
// enemy row, when shown with the health bars, takes the upper half.

class tesk_font;

struct tesk_status_layout
{
  static constexpr int labels_none = 3;   // compact level without any label

  int compact = 0;           // 0..3
  int text_y = 0;            // labels of the health bars
  int hp_x = 0;
  int mana_x = 0;
  int move_x = 0;
  int exp_x = 0;
  int bar_height = 1;
  int bar_width = 15;
  int first_row_y = 0;       // health bars
  int second_row_y = 0;      // enemy and experience bars
  int second_text_y = 0;
};

// The layout for a drawing area of width x height (the window less its border),
// labels measured with font (null: every label 0 wide and 0 high).
tesk_status_layout tesk_status_display_layout(int width, int height, int hpbar_shown, int exp_shown,
                                              int enemy_shown, tesk_font* font);
