#pragma once
// Drawing of the status display's contents from its values and layout, apart from
// the window, so that every picture can be checked from fixed input.

#include "client/panels/status/status_display_layout.h"
#include "client/tags/status_values.h"
#include "tesk_wx/bitmap.h"

class tesk_font;

// Colours of the large bars (fill, edge).
constexpr tesk_color tesk_hp_fill(128, 0, 0), tesk_hp_edge(255, 32, 32);
constexpr tesk_color tesk_mana_fill(0, 64, 160), tesk_mana_edge(64, 96, 255);
constexpr tesk_color tesk_move_fill(160, 160, 0), tesk_move_edge(255, 255, 64);
constexpr tesk_color tesk_enemy_fill(128, 64, 32), tesk_enemy_edge(255, 128, 64);

// Labels, enemy name, the bars with their hundred marks, the enemy bar and the
// stacked experience bars, over what the bitmap holds (clear it first).
void tesk_draw_status_values(tesk_bitmap& bitmap, const tesk_status_values& values,
                             const tesk_status_layout& layout, tesk_font* font);

// Shade of the k-th experience bar (k from 0) and of its top and bottom rows.
tesk_color tesk_exp_bar_shade(int k);
tesk_color tesk_exp_bar_edge(int k);

// The tooltip for the pointer at (x, y), edges included, or null for none.
const char* tesk_status_display_tooltip(const tesk_status_values& values,
                                        const tesk_status_layout& layout, int x, int y);
