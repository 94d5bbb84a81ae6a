// Bitmaps at device pixels for high-density screens: shapes cover exactly the blocks of
// their layout pixels, text is rendered at the device size.
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

const char* const pinned_face = "DejaVu Sans Mono";
const tesk_color bright_red(0xFF, 0x55, 0x55);

std::unique_ptr<tesk_font> pinned(int size)
{
  return std::make_unique<tesk_font>(size, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                     pinned_face, wxFONTENCODING_DEFAULT);
}

// Every device pixel of scaled is the layout pixel of plain it lies in.
bool is_blown_up(const tesk_bitmap& plain, const tesk_bitmap& scaled)
{
  int s = scaled.GetScale();
  if (plain.GetWidth() != scaled.GetWidth() || plain.GetHeight() != scaled.GetHeight())
    return false;
  for (int y = 0; y < scaled.GetDeviceHeight(); y++)
    for (int x = 0; x < scaled.GetDeviceWidth(); x++)
      if (scaled.GetDeviceColor(x, y) != plain.GetColor(x / s, y / s))
        return false;
  return true;
}

tesk_bitmap checker_image(int width, int height)
{
  wxImage image(width, height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      image.SetRGB(x, y, (unsigned char)(x * 40), (unsigned char)(y * 60), (x + y) & 1 ? 255 : 0);
  image.InitAlpha();
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++)
      image.SetAlpha(x, y, (unsigned char)(x * 50 + 5));
  return tesk_bitmap(image);
}

int exact_pixels(const tesk_bitmap& b, const tesk_color& colour)
{
  int n = 0;
  for (int y = 0; y < b.GetDeviceHeight(); y++)
    for (int x = 0; x < b.GetDeviceWidth(); x++)
      n += b.GetDeviceColor(x, y) == colour;
  return n;
}

}  // namespace

TEST(ScaledBitmap, SizesAreLayoutPixelsOfScaleSquaredDevicePixels)
{
  struct { const char* name; int width, height, scale; int ok, device_width, scale_kept; } cases[] = {
      {"scale 2", 30, 20, 2, 1, 60, 2},
      {"scale 1", 30, 20, 1, 1, 30, 1},
      {"scale 0 counts as 1", 30, 20, 0, 1, 30, 1},
      {"scale above the limit is clamped", 30, 20, 99, 1, 30 * tesk_bitmap::max_scale, tesk_bitmap::max_scale},
      {"device area over the limit", 8192, 8192, 2, 0, 0, 1},
  };
  for (const auto& c : cases) {
    tesk_bitmap b(c.width, c.height, c.scale);
    EXPECT_EQ(c.ok, b.IsOk()) << c.name;
    EXPECT_EQ(c.device_width, b.GetDeviceWidth()) << c.name;
    EXPECT_EQ(c.scale_kept, b.GetScale()) << c.name;
    if (c.ok) {
      EXPECT_EQ(c.width, b.GetWidth()) << c.name;
      EXPECT_EQ(c.height * b.GetScale(), b.GetDeviceHeight()) << c.name;
      EXPECT_EQ(255, b.GetAlpha(c.width - 1, c.height - 1)) << c.name;
    }
  }
}

TEST(ScaledBitmap, ShapesCoverTheBlocksOfTheirLayoutPixels)
{
  tesk_bitmap image = checker_image(5, 4);
  struct { const char* name; std::function<void(tesk_bitmap&)> draw; } cases[] = {
      {"pixel", [](tesk_bitmap& b) { b.DrawPixel(3, 2, tesk_RED); }},
      {"rectangle clipped", [](tesk_bitmap& b) { b.DrawFilledRectangle(-3, 4, 12, 30, tesk_GREEN); }},
      {"line", [](tesk_bitmap& b) { b.DrawLine(1, 1, 17, 9, tesk_YELLOW); }},
      {"gradient line", [](tesk_bitmap& b) { b.DrawGradientLine(2, 12, 15, 0, tesk_RED, tesk_BLUE); }},
      {"circle", [](tesk_bitmap& b) { b.DrawFilledCircle(9, 7, 5, tesk_CYAN); }},
      {"x gradient", [](tesk_bitmap& b) { b.DrawXGradientRectangle(1, 1, 16, 10, tesk_RED, tesk_WHITE); }},
      {"y gradient", [](tesk_bitmap& b) { b.DrawYGradientRectangle(1, 1, 16, 10, tesk_BLUE, tesk_GREEN); }},
      {"polygon", [](tesk_bitmap& b) {
         wxPoint points[] = {wxPoint(0, 0), wxPoint(10, 2), wxPoint(4, 11)};
         b.DrawPolygon(3, points, 3, 1, tesk_WHITE, tesk_PURPLE);
       }},
      {"borders", [](tesk_bitmap& b) {
         draw_thin_border(b, tesk_RED, 18, 13);
         draw_strong_border(b, 18, 13, 15, nullptr);
       }},
      {"image copied", [&](tesk_bitmap& b) { b.DrawBitmapIgnoreAlpha(image, 14, 10); }},
      {"image through its alpha", [&](tesk_bitmap& b) { b.DrawBitmapUseAlpha(image, -2, 3); }},
  };
  for (const auto& c : cases) {
    tesk_bitmap plain(18, 13);
    tesk_bitmap scaled(18, 13, 2);
    plain.Clear(tesk_GREY);
    scaled.Clear(tesk_GREY);
    c.draw(plain);
    c.draw(scaled);
    EXPECT_TRUE(is_blown_up(plain, scaled)) << c.name;
  }
}

TEST(ScaledBitmap, SameScaleCopyKeepsEveryDevicePixel)
{
  auto font = pinned(10);
  tesk_bitmap source(12, 13, 2);
  source.Clear(tesk_BLACK);
  source.RenderText(font.get(), "Hi", 0, 0, bright_red, tesk_BLACK);
  tesk_bitmap target(20, 20, 2);
  target.Clear(tesk_BLUE);
  target.DrawBitmapIgnoreAlpha(source, 3, 4);
  for (int y = 0; y < source.GetDeviceHeight(); y++)
    for (int x = 0; x < source.GetDeviceWidth(); x++)
      ASSERT_EQ(source.GetDeviceColor(x, y), target.GetDeviceColor(x + 6, y + 8)) << x << "," << y;
  EXPECT_EQ(tesk_BLUE, target.GetDeviceColor(5, 8));
}

TEST(ScaledText, GlyphsAreRenderedAtTheDeviceSizeNotDoubled)
{
  auto font = pinned(default_global_font_size);
  const char* text = "Hello |l| [mud]";
  int w = 0, h = 0;
  font->GetTextSize(text, &w, &h);
  tesk_bitmap plain(w, h);
  tesk_bitmap scaled(w, h, 2);
  plain.Clear(tesk_BLACK);
  scaled.Clear(tesk_BLACK);
  plain.RenderText(font.get(), text, 0, 0, bright_red, tesk_BLACK);
  scaled.RenderText(font.get(), text, 0, 0, bright_red, tesk_BLACK);
  EXPECT_EQ(2 * w, scaled.GetDeviceWidth());
  EXPECT_EQ(2 * h, scaled.GetDeviceHeight());
  EXPECT_FALSE(is_blown_up(plain, scaled));

  // Doubled pixels come in aligned 2 x 2 blocks of one colour; glyphs drawn at the device
  // size have edges inside the blocks.
  int split_blocks = 0;
  for (int y = 0; y < scaled.GetDeviceHeight(); y += 2)
    for (int x = 0; x < scaled.GetDeviceWidth(); x += 2) {
      tesk_color c = scaled.GetDeviceColor(x, y);
      split_blocks += c != scaled.GetDeviceColor(x + 1, y) || c != scaled.GetDeviceColor(x, y + 1) ||
                      c != scaled.GetDeviceColor(x + 1, y + 1);
    }
  EXPECT_GT(split_blocks, (int)strlen(text));
  // Stems stay whole device pixels in the exact colour.
  EXPECT_GT(exact_pixels(scaled, bright_red), 2 * exact_pixels(plain, bright_red));
}

TEST(ScaledText, TextAdvancesByLayoutWidthsAndOpaqueCellsCoverTheirBlocks)
{
  auto font = pinned(12);
  int aw = 0, h = 0;
  font->GetCharacterSize('a', &aw, &h);
  tesk_bitmap together(3 * aw, h, 2);
  tesk_bitmap apart(3 * aw, h, 2);
  together.Clear(tesk_BLUE);
  apart.Clear(tesk_BLUE);
  together.RenderText(font.get(), "ab", aw / 2, 0, tesk_WHITE, tesk_BLACK);
  apart.RenderText(font.get(), "a", aw / 2, 0, tesk_WHITE, tesk_BLACK);
  apart.RenderText(font.get(), "b", aw / 2 + aw, 0, tesk_WHITE, tesk_BLACK);
  for (int y = 0; y < together.GetDeviceHeight(); y++)
    for (int x = 0; x < together.GetDeviceWidth(); x++)
      ASSERT_EQ(apart.GetDeviceColor(x, y), together.GetDeviceColor(x, y)) << x << "," << y;
  // The background of the opaque cells ends exactly at the layout pixel after "ab".
  int end = (aw / 2 + 2 * aw) * 2;
  EXPECT_EQ(tesk_BLACK, together.GetDeviceColor(end - 1, 1));
  EXPECT_EQ(tesk_BLUE, together.GetDeviceColor(end, 1));
  int start = (aw / 2) * 2;
  EXPECT_EQ(tesk_BLUE, together.GetDeviceColor(start - 1, 1));
  EXPECT_EQ(tesk_BLACK, together.GetDeviceColor(start, 1));
}

TEST(ScaledText, SingleGlyphInLayoutPixelsCoversItsBlocks)
{
  auto font = pinned(10);
  const tesk_bitmap& glyph = *font->glyph('H');
  tesk_bitmap plain(10, 14);
  tesk_bitmap scaled(10, 14, 2);
  plain.Clear(tesk_GREEN);
  scaled.Clear(tesk_GREEN);
  plain.DrawTextGlyph(glyph, 2, 1, bright_red, tesk_BLACK);
  scaled.DrawTextGlyph(glyph, 2, 1, bright_red, tesk_BLACK);
  EXPECT_TRUE(is_blown_up(plain, scaled));
  plain.DrawTextGlyphTransparent(glyph, -1, 3, tesk_YELLOW);
  scaled.DrawTextGlyphTransparent(glyph, -1, 3, tesk_YELLOW);
  EXPECT_TRUE(is_blown_up(plain, scaled));
}
