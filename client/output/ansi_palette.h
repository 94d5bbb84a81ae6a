#pragma once
// The four ANSI colour palettes: eight groups of (dim, normal, bright) 0xRRGGBB values,
// in the order white, red, yellow, green, cyan, blue, purple, reset.

constexpr int ansi_palette_size = 24;

extern const int ansi_color_default[ansi_palette_size];
extern const int ansi_color_bright[ansi_palette_size];
extern const int ansi_color_zmud[ansi_palette_size];
extern const int ansi_color_gmud[ansi_palette_size];

// The palette in use; the font-colours setting chooses it.
extern const int* ansi_palette;

// The palette for a font-colours setting: 1 bright, 2 zmud, 3 gmud, anything else default.
const int* ansi_palette_for_setting(int setting);

// The group (0..7) of a colour code: 0 reset, or the characters '1'..'7'; -1 for others.
int ansi_color_group(int color_code);

// 0xRRGGBB of a 256-colour index (0..255; others give -1): 1..7 and 9..15 are the normal
// and bright shades of the palette in use, 0 black, 8 the dim white, 16..231 the
// 6 x 6 x 6 colour cube and 232..255 the grey ramp.
int ansi_256_color(int index);
