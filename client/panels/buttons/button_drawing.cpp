#include "client/panels/buttons/button_drawing.h"

#include "tesk_wx/bitmap.h"
#include "tesk_wx/font.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int fit_margin = 2;   // pixels a label leaves free across the button

int light_component(int c)
{
  return std::min(255, (3 * c + 96) / 2);
}

}  // namespace

tesk_color tesk_button_theme_colour(int slot)
{
  if (!current_button_theme || slot < 0 || slot >= theme_slot_count)
    return tesk_color(128, 128, 128);
  return current_button_theme->color[slot];
}

tesk_color tesk_shading_dark(const tesk_color& c)
{
  return tesk_color(c.red / 2, c.green / 2, c.blue / 2);
}

tesk_color tesk_shading_light(const tesk_color& c)
{
  return tesk_color(light_component(c.red), light_component(c.green), light_component(c.blue));
}

void draw_shading(tesk_bitmap& bitmap, int w, int h, const tesk_color& colour, int shading)
{
  if (shading != TESK_SHADING_RAISED && shading != TESK_SHADING_SUNKEN)
    return;
  const tesk_color light = tesk_shading_light(colour);
  const tesk_color dark = tesk_shading_dark(colour);
  const tesk_color first = shading == TESK_SHADING_RAISED ? light : dark;
  const tesk_color second = shading == TESK_SHADING_RAISED ? dark : light;
  bitmap.DrawLine(0, 1, 0, h - 1, first);
  bitmap.DrawLine(1, 1, 1, h - 2, first);
  bitmap.DrawLine(1, 0, w - 1, 0, first);
  bitmap.DrawLine(1, 1, w - 2, 1, first);
  bitmap.DrawLine(w - 1, 1, w - 1, h - 1, second);
  bitmap.DrawLine(w - 2, 2, w - 2, h - 2, second);
  bitmap.DrawLine(1, h - 1, w - 1, h - 1, second);
  bitmap.DrawLine(2, h - 2, w - 2, h - 2, second);
}

void draw_button_background(tesk_bitmap& bitmap, const tesk_color& background, int shading)
{
  bitmap.Clear(background);
  draw_shading(bitmap, bitmap.GetWidth(), bitmap.GetHeight(), background, shading);
}

int get_max_char_count(tesk_font* font, const char* text, int width)
{
  if (!font || !text || !text[0])
    return 0;
  int total = 0;
  for (int n = 1; n <= tesk_button_max_fit; n++) {
    int w = 0;
    int h = 0;
    font->GetCharacterSize((unsigned char)text[n - 1], &w, &h);
    total += w;
    if (total > width - fit_margin)
      return std::max(1, n - 1);
    if (!text[n])
      return n;
  }
  return tesk_button_max_fit;
}

void draw_button_text(tesk_bitmap& bitmap, const char* text, const tesk_color& colour)
{
  tesk_font* font = global_button_large_font;
  const int count = get_max_char_count(font, text, bitmap.GetWidth());
  if (count <= 0)
    return;
  char shown[tesk_button_max_fit + 1];
  memcpy(shown, text, count);
  shown[count] = 0;
  int tw = 0;
  int th = 0;
  font->GetTextSize(shown, &tw, &th);
  const int x = std::max(0, bitmap.GetWidth() / 2 - tw / 2);
  const int y = std::max(0, bitmap.GetHeight() / 2 - th / 2);
  bitmap.RenderTextTransparent(font, shown, x, y, colour);
}
