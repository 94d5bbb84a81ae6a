// Every primitive in its own labelled cell of one picture. Set RUVANE_SHOWCASE_PNG to a
// file name to keep the picture (docs/primitives.png was made this way).
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int cell_width = 150;
constexpr int cell_height = 110;
constexpr int columns = 4;
constexpr int label_height = 16;

struct showcase_cell
{
  const char* label;
  std::function<void(tesk_bitmap&, tesk_font*)> draw;   // in a cell-sized bitmap
};

tesk_bitmap glyph_strip()
{
  wxImage image(40, 20);
  for (int x = 0; x < 40; x++)
    for (int y = 0; y < 20; y++)
      image.SetRGB(x, y, 0, (unsigned char)(x * 255 / 39), 0);
  return tesk_bitmap(image);
}

tesk_bitmap translucent_square()
{
  wxImage image(50, 50);
  image.InitAlpha();
  for (int x = 0; x < 50; x++)
    for (int y = 0; y < 50; y++) {
      image.SetRGB(x, y, 255, 200, 0);
      image.SetAlpha(x, y, (unsigned char)(x * 5));
    }
  return tesk_bitmap(image);
}

std::vector<showcase_cell> cells()
{
  return {
      {"DrawPixel", [](tesk_bitmap& b, tesk_font*) {
         for (int i = 0; i < 40; i++)
           b.DrawPixel(20 + i * 3, 30 + (i * 7) % 60, tesk_YELLOW);
       }},
      {"DrawFilledRectangle", [](tesk_bitmap& b, tesk_font*) {
         b.DrawFilledRectangle(10, 25, 70, 80, tesk_RED);
         b.DrawFilledRectangle(140, 100, 90, 50, tesk_GREEN);
       }},
      {"DrawFilledCircle", [](tesk_bitmap& b, tesk_font*) {
         b.DrawFilledCircle(40, 60, 25, tesk_CYAN);
         b.DrawFilledCircle(105, 60, 2, tesk_WHITE);
         b.DrawFilledCircle(150, 100, 30, tesk_PURPLE);
       }},
      {"X and Y gradients", [](tesk_bitmap& b, tesk_font*) {
         b.DrawXGradientRectangle(10, 25, 70, 100, tesk_BLACK, tesk_CYAN);
         b.DrawYGradientRectangle(80, 25, 140, 100, tesk_RED, tesk_BLUE);
       }},
      {"DrawLine", [](tesk_bitmap& b, tesk_font*) {
         for (int i = 0; i < 8; i++)
           b.DrawLine(75, 62, 75 + (i - 4) * 18, i % 2 ? 25 : 105, tesk_WHITE);
         b.DrawLine(-1000, 100, 1000, 90, tesk_YELLOW);
       }},
      {"DrawGradientLine", [](tesk_bitmap& b, tesk_font*) {
         for (int i = 0; i < 6; i++)
           b.DrawGradientLine(10, 30 + i * 14, 140, 100 - i * 12, tesk_RED, tesk_CYAN);
       }},
      {"DrawPolygon", [](tesk_bitmap& b, tesk_font*) {
         wxPoint star[10];
         for (int i = 0; i < 10; i++) {
           double angle = i * 3.14159265 / 5;
           int r = i % 2 ? 18 : 40;
           star[i] = wxPoint((int)(r * sin(angle)), (int)(-r * cos(angle)));
         }
         b.DrawPolygon(10, star, 75, 65, tesk_WHITE, tesk_BLUE);
       }},
      {"RenderText", [](tesk_bitmap& b, tesk_font* font) {
         b.RenderText(font, "Opaque text", 8, 30, tesk_WHITE, tesk_BLUE);
         b.RenderText(font, "\xC8igh bytes: \xE1\xE2\xE3", 8, 50, tesk_YELLOW, tesk_BLACK);
         b.RenderText(font, "clipped at the edge", 60, 75, tesk_GREEN, tesk_DARK_GREY);
       }},
      {"RenderTextTransparent", [](tesk_bitmap& b, tesk_font* font) {
         b.DrawXGradientRectangle(0, 25, 149, 100, tesk_DARK_GREY, tesk_PURPLE);
         b.RenderTextTransparent(font, "over a gradient", 8, 40, tesk_WHITE);
         b.RenderTextTransparent(font, "0123456789", 8, 65, tesk_YELLOW);
       }},
      {"DrawTextGlyph", [](tesk_bitmap& b, tesk_font*) {
         tesk_bitmap strip = glyph_strip();
         b.DrawTextGlyph(strip, 10, 30, tesk_YELLOW, tesk_BLUE);
         b.DrawFilledRectangle(60, 30, 140, 60, tesk_RED);
         b.DrawTextGlyphTransparent(strip, 80, 35, tesk_WHITE);
       }},
      {"Blits", [](tesk_bitmap& b, tesk_font*) {
         tesk_bitmap square = translucent_square();
         b.DrawFilledRectangle(0, 25, 149, 100, tesk_GREY);
         b.DrawBitmapIgnoreAlpha(square, 15, 40);
         b.DrawBitmapUseAlpha(square, 85, 40);
       }},
      {"Borders", [](tesk_bitmap& b, tesk_font*) {
         tesk_bitmap thin(60, 50), strong(60, 50);
         thin.Clear(tesk_DARK_GREY);
         draw_thin_border(thin, tesk_LIGHT_GREY, 60, 50);
         strong.Clear(tesk_DARK_GREY);
         draw_strong_border(strong, 60, 50, 15, nullptr);
         b.DrawBitmapIgnoreAlpha(thin, 10, 40);
         b.DrawBitmapIgnoreAlpha(strong, 80, 40);
       }},
  };
}

}  // namespace

TEST(PrimitiveShowcase, EveryPrimitiveLeavesItsMark)
{
  tesk_font font(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "DejaVu Sans Mono",
                 wxFONTENCODING_DEFAULT);
  std::vector<showcase_cell> all = cells();
  int rows = ((int)all.size() + columns - 1) / columns;
  tesk_bitmap sheet(columns * cell_width, rows * cell_height);
  sheet.Clear(tesk_DARK_GREY);
  for (int i = 0; i < (int)all.size(); i++) {
    tesk_bitmap cell(cell_width - 2, cell_height - 2);
    cell.Clear(tesk_BLACK);
    tesk_bitmap blank(cell);
    all[i].draw(cell, &font);
    cell.RenderText(&font, all[i].label, 4, 3, tesk_LIGHT_GREY, tesk_BLACK);
    int changed = 0;
    for (int y = label_height; y < cell.GetHeight(); y++)
      for (int x = 0; x < cell.GetWidth(); x++)
        changed += cell.GetColor(x, y) != blank.GetColor(x, y);
    EXPECT_GT(changed, 20) << all[i].label;
    sheet.DrawBitmapIgnoreAlpha(cell, (i % columns) * cell_width + 1, (i / columns) * cell_height + 1);
  }
  const char* keep = getenv("RUVANE_SHOWCASE_PNG");
  if (keep) {
    wxImage image = sheet.ConvertToImage();
    image.ClearAlpha();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
      wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(image.SaveFile(keep, wxBITMAP_TYPE_PNG));
  }
}
