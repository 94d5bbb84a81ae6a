#pragma once
// Integer arithmetic of the status bars, safe for any value the server sends:
// products in 64 bits and every length clamped to its bar.

// Pixels of a bar of width filled by value out of maximum: value x width / maximum
// (a maximum of 0 or less counts as 1), clamped to 0..width.
int tesk_bar_length(int value, int maximum, int width);

// Closest spacing, in pixels, at which hundred marks are still drawn; closer marks
// would merge into a solid band and cost a step per hundred of the maximum.
constexpr int tesk_min_mark_spacing = 4;

// 1 when the hundred marks of a bar of width against maximum are drawn: the maximum
// is above 100 and neighbouring marks lie at least tesk_min_mark_spacing apart.
int tesk_hundred_marks_shown(int maximum, int width);

// Column of the mark for mark_value (100, 200, ...) on a bar starting at x.
int tesk_hundred_mark_column(int x, int mark_value, int maximum, int width);
