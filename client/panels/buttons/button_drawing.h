#pragma once
// Drawing shared by every text button: the bevelled background, the label cut to
// the button's width and centred, and the theme colours with a fallback.

#include "client/widgets/themes.h"
#include "tesk_video/color.h"

class tesk_bitmap;
class tesk_font;

// Bevel styles of draw_shading.
enum tesk_button_shading
{
  TESK_SHADING_NONE = 0,
  TESK_SHADING_RAISED = 1,
  TESK_SHADING_SUNKEN = 2,
};

// The most characters ever tried when fitting a label.
constexpr int tesk_button_max_fit = 254;

// A slot of the current button theme; mid grey before any theme is chosen.
tesk_color tesk_button_theme_colour(int slot);

// The bevel's two colours: half the colour, and (3c + 96) / 2 capped at 255.
tesk_color tesk_shading_dark(const tesk_color& c);
tesk_color tesk_shading_light(const tesk_color& c);

// A two-pixel bevel on the edges of a width x height area; nothing for TESK_SHADING_NONE.
void draw_shading(tesk_bitmap& bitmap, int width, int height, const tesk_color& colour, int shading);

// The whole bitmap cleared to background, then shaded in the same colour.
void draw_button_background(tesk_bitmap& bitmap, const tesk_color& background, int shading);

// How many leading characters of text fit within width - 2 pixels in font: at
// least 1, at most tesk_button_max_fit, never more than the text has; 0 for an
// empty text or no font.
int get_max_char_count(tesk_font* font, const char* text, int width);

// The label's fitting prefix in the large button font, centred and drawn over the bitmap.
void draw_button_text(tesk_bitmap& bitmap, const char* text, const tesk_color& colour);
