#pragma once
// The menu and key steps that grow and shrink the input line, the channel
// window and the main font; each returns the new value to store.

constexpr int tesk_input_height_step = 12;      // pixels
constexpr int tesk_input_height_minimum = 24;
constexpr int tesk_channel_height_step = 5;     // percent
constexpr int tesk_channel_height_minimum = 10;
constexpr int tesk_channel_height_maximum = 80;
constexpr int tesk_font_size_minimum = 3;       // points

// One step taller; no upper limit (the main output keeps at least one pixel).
int tesk_input_height_increased(int height);
// One step shorter, never below the minimum.
int tesk_input_height_decreased(int height);
// One step more of the central column, at most the maximum.
int tesk_channel_height_increased(int percent);
// One step less, at least the minimum.
int tesk_channel_height_decreased(int percent);
// One point larger.
int tesk_font_size_zoomed_in(int size);
// One point smaller while above the minimum; at or below it, the minimum.
int tesk_font_size_zoomed_out(int size);

constexpr int tesk_automap_cell_step = 2;       // pixels per map cell
constexpr int tesk_automap_cell_minimum = 5;
constexpr int tesk_automap_cell_maximum = 41;   // odd; the map bitmap stays under 1000 pixels a side

// A chosen cell size made odd (its lowest bit set), within minimum..maximum.
int tesk_automap_cell_size_set(int cells);
// One step larger, within minimum..maximum (an even size stays even).
int tesk_automap_cell_size_increased(int cells);
// One step smaller when at least minimum + step, otherwise the minimum; at most the maximum.
int tesk_automap_cell_size_decreased(int cells);
