// Text as sharp as a terminal's: full-coverage pixels in the exact colour, cells at their
// design sizes whatever draws the glyphs.
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"
#include "tesk_wx/glyph_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const char* const pinned_face = "DejaVu Sans Mono";
const char* const sample = "The quick brown fox jumps over the lazy dog: 0123456789 |[]{}#%&";
const tesk_color bright_red(0xFF, 0x55, 0x55);

std::unique_ptr<tesk_font> pinned(int size, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
  return std::make_unique<tesk_font>(size, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, weight, false, pinned_face,
                                     wxFONTENCODING_DEFAULT);
}

struct colour_count
{
  int exact = 0;       // pixels of exactly the foreground
  int background = 0;  // pixels of exactly the background
  int other = 0;       // blends
};

colour_count count_colours(const tesk_bitmap& b, const tesk_color& fg, const tesk_color& bg)
{
  colour_count n;
  for (int y = 0; y < b.GetHeight(); y++)
    for (int x = 0; x < b.GetWidth(); x++) {
      tesk_color c = b.GetColor(x, y);
      if (c == fg)
        n.exact++;
      else if (c == bg)
        n.background++;
      else
        n.other++;
    }
  return n;
}

}  // namespace

TEST(CrispText, BrightRedLineHasManyPixelsOfTheExactColour)
{
  auto font = pinned(default_global_font_size);
  int w = 0, h = 0;
  font->GetTextSize(sample, &w, &h);
  tesk_bitmap b(w, h);
  b.Clear(tesk_BLACK);
  b.RenderText(font.get(), sample, 0, 0, bright_red, tesk_BLACK);
  colour_count n = count_colours(b, bright_red, tesk_BLACK);
  // Soft text (stems split over two pixels) has none; whole-pixel stems give several per
  // character.
  EXPECT_GT(n.exact, 3 * (int)strlen(sample)) << n.other << " blended pixels";

  // The same over a background drawn first, through the transparent path.
  tesk_bitmap over(w, h);
  over.Clear(tesk_BLACK);
  over.RenderTextTransparent(font.get(), sample, 0, 0, bright_red);
  EXPECT_EQ(n.exact, count_colours(over, bright_red, tesk_BLACK).exact);
}

TEST(CrispText, StemsAndBarsAreWholePixels)
{
  // A capital H: two upright stems joined by a bar, each fully inked somewhere.
  auto font = pinned(default_global_font_size);
  const tesk_bitmap& h = *font->glyph('H');
  int full_rows = 0, full_columns = 0;
  for (int y = 0; y < h.GetHeight(); y++) {
    int run = 0, longest = 0;
    for (int x = 0; x < h.GetWidth(); x++) {
      run = h.GetColor(x, y).green == 255 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    full_rows += longest >= h.GetWidth() - 2;
  }
  for (int x = 0; x < h.GetWidth(); x++) {
    int inked = 0;
    for (int y = 0; y < h.GetHeight(); y++)
      inked += h.GetColor(x, y).green == 255;
    full_columns += inked >= default_global_font_size / 2;
  }
  EXPECT_GE(full_rows, 1) << "the bar";
  EXPECT_EQ(2, full_columns) << "the stems";
}

TEST(CrispText, CellsKeepTheirDesignSizes)
{
  // The layout of every panel rests on these cells.
  struct { int size, width, height; } cases[] = {
      {7, 4, 9}, {10, 6, 13}, {12, 7, 15}, {14, 8, 17}, {20, 12, 24}, {28, 17, 33},
  };
  for (const auto& c : cases) {
    auto font = pinned(c.size);
    for (int ch = tesk_font::first_glyph; ch <= tesk_font::last_glyph; ch++) {
      int w = 0, h = 0;
      font->GetCharacterSize(ch, &w, &h);
      ASSERT_EQ(c.width, w) << "size " << c.size << " character " << ch;
      ASSERT_EQ(c.height, h) << "size " << c.size << " character " << ch;
    }
  }
}

TEST(CrispText, BoldAndUnderlinedAreDrawn)
{
  auto normal = pinned(default_global_font_size);
  auto bold = pinned(default_global_font_size, wxFONTWEIGHT_BOLD);
  auto ink = [](const tesk_bitmap& g) {
    long long sum = 0;
    for (int y = 0; y < g.GetHeight(); y++)
      for (int x = 0; x < g.GetWidth(); x++)
        sum += g.GetColor(x, y).green;
    return sum;
  };
  EXPECT_GT(ink(*bold->glyph('l')), ink(*normal->glyph('l')) * 5 / 4);

  tesk_font underlined(default_global_font_size, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                       true, pinned_face, wxFONTENCODING_DEFAULT);
  const tesk_bitmap& space = *underlined.glyph(' ');
  int full_rows = 0;
  for (int y = 0; y < space.GetHeight(); y++) {
    int full = 1;
    for (int x = 0; x < space.GetWidth(); x++)
      full &= space.GetColor(x, y).green == 255;
    full_rows += full;
  }
  EXPECT_GE(full_rows, 1);
  EXPECT_EQ(0, ink(*normal->glyph(' ')));
}

TEST(CrispText, EitherRasteriserFillsTheMeasuredCellsAtEveryScale)
{
  auto font = pinned(default_global_font_size);
  tesk_glyph_cells cells;
  tesk_measure_glyph_cells(*font, cells);
  struct { const char* name; int (*render)(const wxFont&, int, int, const tesk_glyph_cells&, tesk_bitmap**);
           int scale; } cases[] = {
      {"font engine at scale 1", tesk_engine_render_glyphs, 1},
      {"font engine at scale 2", tesk_engine_render_glyphs, 2},
      {"toolkit at scale 1", tesk_toolkit_render_glyphs, 1},
      {"toolkit at scale 2", tesk_toolkit_render_glyphs, 2},
  };
  int baseline_row[4] = {};
  for (int i = 0; i < 4; i++) {
    const auto& c = cases[i];
    tesk_bitmap* glyphs[tesk_glyph_cells::count] = {};
    ASSERT_EQ(1, c.render(*font, default_global_font_size, c.scale, cells, glyphs)) << c.name;
    for (int ch = 0; ch < tesk_glyph_cells::count; ch++) {
      if (ch < tesk_font::first_glyph || ch > tesk_font::last_glyph) {
        EXPECT_EQ(nullptr, glyphs[ch]) << c.name << " " << ch;
        continue;
      }
      ASSERT_NE(nullptr, glyphs[ch]) << c.name << " " << ch;
      EXPECT_EQ(cells.width[ch] * c.scale, glyphs[ch]->GetWidth()) << c.name << " " << ch;
      EXPECT_EQ(cells.height[ch] * c.scale, glyphs[ch]->GetHeight()) << c.name << " " << ch;
    }
    long long space = 0, m = 0;
    for (int y = 0; y < glyphs['M']->GetHeight(); y++)
      for (int x = 0; x < glyphs['M']->GetWidth(); x++) {
        space += glyphs[' ']->GetColor(x, y).green;
        m += glyphs['M']->GetColor(x, y).green;
      }
    EXPECT_EQ(0, space) << c.name;
    EXPECT_GT(m, 255LL * 8 * c.scale * c.scale) << c.name;
    // The lowest inked row of 'M' stands on the baseline.
    for (int y = 0; y < glyphs['M']->GetHeight(); y++)
      for (int x = 0; x < glyphs['M']->GetWidth(); x++)
        if (glyphs['M']->GetColor(x, y).green > 128)
          baseline_row[i] = y;
    for (tesk_bitmap* g : glyphs)
      delete g;
  }
  EXPECT_NEAR(baseline_row[2], baseline_row[0], 1) << "engine and toolkit at scale 1";
  EXPECT_NEAR(baseline_row[3], baseline_row[1], 2) << "engine and toolkit at scale 2";
  EXPECT_NEAR(2 * baseline_row[0] + 1, baseline_row[1], 2) << "engine at both scales";
}
