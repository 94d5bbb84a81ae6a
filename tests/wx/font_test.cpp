#include "tesk_video/colors.h"
#include "tesk_core/buffer.h"
#include "tesk_wx/font.h"
#include "tesk_wx/font_description.h"
#include "support/panel_pixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Pixel checks pin one face so that other font packages cannot change them.
const char* const pinned_face = "DejaVu Sans Mono";
// Its advance width is 1233/2048 of the em.
const double pinned_advance = 1233.0 / 2048.0;

std::unique_ptr<tesk_font> pinned(int size, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
  return std::make_unique<tesk_font>(size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, weight, false,
                                     pinned_face, wxFONTENCODING_DEFAULT);
}

long long total_ink(const tesk_bitmap& glyph)
{
  long long sum = 0;
  for (int y = 0; y < glyph.GetHeight(); y++)
    for (int x = 0; x < glyph.GetWidth(); x++)
      sum += glyph.GetColor(x, y).green;
  return sum;
}

tesk_bitmap rendered(tesk_font* font, const char* text, int x, int width, int height)
{
  tesk_bitmap b(width, height);
  b.Clear(tesk_BLUE);
  b.RenderText(font, text, x, 0, tesk_WHITE, tesk_BLACK);
  return b;
}

}  // namespace

TEST(Font, DesignSizeIsTheEmInPixels)
{
  // A 10-point design size must not grow by the screen's 96/72.
  for (int size : {7, 10, 20}) {
    auto font = pinned(size);
    int w = 0, h = 0;
    font->GetCharacterSize('M', &w, &h);
    EXPECT_EQ((int)std::lround(size * pinned_advance), w) << size;
    EXPECT_GE(h, size) << size;
    EXPECT_LE(h, size * 3 / 2) << size;
    EXPECT_EQ(size, font->GetPointSize());
  }
}

TEST(Font, FixedPitchGlyphsShareOneCell)
{
  auto font = pinned(10);
  int w0 = 0, h0 = 0;
  font->GetCharacterSize(' ', &w0, &h0);
  for (int c = tesk_font::first_glyph; c <= tesk_font::last_glyph; c++) {
    int w = -1, h = -1;
    EXPECT_EQ(h0, font->GetCharacterSize(c, &w, &h)) << c;
    EXPECT_EQ(w0, w) << c;
    EXPECT_EQ(h0, h) << c;
  }
}

TEST(Font, CodesWithoutGlyphMeasureNothing)
{
  auto font = pinned(10);
  for (int c : {31, 127, 128, 200, -1, INT_MAX}) {
    int w = -1, h = -1;
    EXPECT_EQ(0, font->GetCharacterSize(c, &w, &h)) << c;
    EXPECT_EQ(0, w) << c;
    EXPECT_EQ(0, h) << c;
  }
  EXPECT_EQ(nullptr, font->glyph(0x7F));
  EXPECT_EQ(nullptr, font->glyph(0x9B));
}

TEST(Font, TextSizeAddsGlyphWidths)
{
  auto font = pinned(10);
  int cw = 0, ch = 0;
  font->GetCharacterSize('a', &cw, &ch);
  struct { const char* name; const char* text; int width, height; } cases[] = {
      {"three letters", "abc", 3 * cw, ch},
      {"empty", "", 0, 0},
      {"control characters only", "\x01\t\n\x7f", 0, 0},
      {"controls skipped", "a\x01" "b", 2 * cw, ch},
      {"high bytes as low seven bits", "\xE1\xA0", 2 * cw, ch},
      {"C1 controls skipped", "\x81\x9F\xFF", 0, 0},
  };
  for (const auto& c : cases) {
    int w = -1, h = -1;
    font->GetTextSize(c.text, &w, &h);
    EXPECT_EQ(c.width, w) << c.name;
    EXPECT_EQ(c.height, h) << c.name;
    tesk_bitmap b(1, 1);
    w = h = -1;
    b.GetTextSize(font.get(), c.text, &w, &h);
    EXPECT_EQ(c.width, w) << c.name << " through the bitmap";
  }
  int w = 5, h = 6;
  font->GetTextSize(nullptr, &w, &h);
  EXPECT_EQ(5, w);
  EXPECT_EQ(6, h);
}

TEST(Font, GlyphsAreWhiteInkOnBlack)
{
  auto font = pinned(24);
  const tesk_bitmap* space = font->glyph(' ');
  const tesk_bitmap* m = font->glyph('M');
  ASSERT_NE(nullptr, space);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(0, total_ink(*space));
  int full = 0, empty = 0;
  for (int y = 0; y < m->GetHeight(); y++)
    for (int x = 0; x < m->GetWidth(); x++) {
      full += m->GetColor(x, y).green == 255;
      empty += m->GetColor(x, y).green == 0;
    }
  EXPECT_GT(full, 10);
  EXPECT_GT(empty, 10);
}

TEST(FontText, InkedPixelsBlendAndBareOnesTakeTheBackground)
{
  auto font = pinned(12);
  int w = 0, h = 0;
  font->GetTextSize("M", &w, &h);
  tesk_bitmap b = rendered(font.get(), "M", 0, w, h);
  const tesk_bitmap& glyph = *font->glyph('M');
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int l = glyph.GetColor(x, y).green;
      ASSERT_EQ(tesk_color(l, l, l), b.GetColor(x, y)) << x << "," << y;
    }
}

TEST(FontText, BytesDrawAsTheirLowSevenBitsAndControlsAreSkipped)
{
  auto font = pinned(10);
  int w = 0, h = 0;
  font->GetTextSize("Ab", &w, &h);
  tesk_bitmap plain = rendered(font.get(), "Ab", 0, w + 4, h);
  EXPECT_TRUE(same_colours(plain, rendered(font.get(), "\xC1\xE2", 0, w + 4, h)));
  EXPECT_TRUE(same_colours(plain, rendered(font.get(), "A\x01\x7F" "b", 0, w + 4, h)));
}

TEST(FontText, AdvancesAndClipsAtTheEdges)
{
  auto font = pinned(10);
  int aw = 0, h = 0;
  font->GetCharacterSize('A', &aw, &h);
  // The second glyph at x = 0 when the first starts one glyph left of the bitmap.
  EXPECT_TRUE(same_colours(rendered(font.get(), "b", 0, 3 * aw, h), rendered(font.get(), "Ab", -aw, 3 * aw, h)));

  tesk_bitmap untouched(3 * aw, h);
  untouched.Clear(tesk_BLUE);
  struct { const char* name; int x, y; } outside[] = {
      {"x = width", 3 * aw, 0}, {"y = height", 0, h}, {"below", 0, h + 1},
      {"far right", INT_MAX, 0}, {"far above", 0, INT_MIN}, {"far left", INT_MIN, 0},
  };
  for (const auto& c : outside) {
    tesk_bitmap b(3 * aw, h);
    b.Clear(tesk_BLUE);
    b.RenderText(font.get(), "AbAbAb", c.x, c.y, tesk_WHITE, tesk_BLACK);
    EXPECT_TRUE(same_colours(untouched, b)) << c.name;
  }
}

TEST(FontText, TransparentTextLeavesTheBackgroundBetweenStrokes)
{
  auto font = pinned(12);
  int w = 0, h = 0;
  font->GetTextSize("o", &w, &h);
  tesk_bitmap b(w, h);
  b.Clear(tesk_GREEN);
  b.RenderTextTransparent(font.get(), "o", 0, 0, tesk_RED);
  const tesk_bitmap& glyph = *font->glyph('o');
  int kept = 0, inked = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int l = glyph.GetColor(x, y).green;
      tesk_color c = b.GetColor(x, y);
      if (l == 0) {
        EXPECT_EQ(tesk_GREEN, c);
        kept++;
      } else {
        EXPECT_EQ(tesk_color(l, 255 - l, 0), c);
        inked++;
      }
    }
  EXPECT_GT(kept, 0);
  EXPECT_GT(inked, 0);
}

TEST(FontChange, SetPointSizeRebuildsEvenWhenUnchanged)
{
  auto font = pinned(10);
  tesk_bitmap original(*font->glyph('x'));
  // Spoil the cached glyph: only a rebuild brings it back.
  const_cast<tesk_bitmap*>(font->glyph('x'))->Clear(tesk_WHITE);
  font->SetPointSize(10);
  EXPECT_TRUE(same_colours(original, *font->glyph('x')));

  font->SetPointSize(20);
  int w = 0;
  font->GetCharacterSize('x', &w, nullptr);
  EXPECT_EQ((int)std::lround(20 * pinned_advance), w);
  EXPECT_EQ(20, font->GetPointSize());
}

TEST(FontChange, BulkChangeTakesWeightAndSize)
{
  auto font = pinned(10);
  wxFont bold(14, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, pinned_face);
  font->bulk_change_font(bold);
  EXPECT_EQ(14, font->GetPointSize());
  auto fresh_bold = pinned(14, wxFONTWEIGHT_BOLD);
  auto fresh_normal = pinned(14);
  for (int c = 'A'; c <= 'Z'; c++)
    ASSERT_TRUE(same_colours(*fresh_bold->glyph(c), *font->glyph(c))) << (char)c;
  EXPECT_GT(total_ink(*font->glyph('W')), total_ink(*fresh_normal->glyph('W')));
}

TEST(FontChange, BulkChangeFromAnotherGlyphFontKeepsItsDesignSize)
{
  auto font = pinned(10);
  auto other = pinned(16, wxFONTWEIGHT_BOLD);
  font->bulk_change_font(*other);
  EXPECT_EQ(16, font->GetPointSize());
  EXPECT_TRUE(same_colours(*other->glyph('Q'), *font->glyph('Q')));
}

TEST(FontChange, UnknownFaceStillGivesEveryGlyph)
{
  tesk_font font(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                 "No Such Face Anywhere", wxFONTENCODING_DEFAULT);
  for (int c = tesk_font::first_glyph; c <= tesk_font::last_glyph; c++)
    ASSERT_GT(font.GetCharacterSize(c, nullptr, nullptr), 0) << c;
}

TEST(GlobalFonts, MadeAtTheirDesignSizes)
{
  tesk_create_global_fonts(pinned_face);
  ASSERT_NE(nullptr, global_font);
  EXPECT_EQ(global_font_size, global_font->GetPointSize());
  struct { const char* name; tesk_font* font; int size; } cases[] = {
      {"main", global_font, global_font_size},
      {"small buttons", global_button_small_font, global_button_small_font_size},
      {"large buttons", global_button_large_font, global_button_large_font_size},
  };
  for (const auto& c : cases) {
    int w = 0;
    c.font->GetCharacterSize('0', &w, nullptr);
    EXPECT_EQ((int)std::lround(c.size * pinned_advance), w) << c.name;
  }
  tesk_destroy_global_fonts();
  EXPECT_EQ(nullptr, global_font);
  EXPECT_EQ(nullptr, global_button_large_font);
}

TEST(FontDescription, StoredAsTheNativeDescriptionAndReadBackInEitherForm)
{
  wxFont font(wxFontInfo(13).FaceName("DejaVu Sans Mono").Bold());
  Buffer stored;
  tesk_font_description(font, stored);
  EXPECT_EQ(std::string(stored.text()), std::string(font.GetNativeFontInfoDesc().ToAscii()));
  for (char c : std::string(stored.text()))
    EXPECT_TRUE(c >= 32 && c < 127) << stored.text();
  wxFont back;
  ASSERT_EQ(tesk_font_from_description(stored.text(), back), 1);
  EXPECT_EQ(back.GetPointSize(), 13);
  EXPECT_EQ(back.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(back.GetFaceName(), "DejaVu Sans Mono");
  wxFont older;
  ASSERT_EQ(tesk_font_from_description(std::string(font.GetNativeFontInfoUserDesc().ToAscii()).c_str(), older), 1);
  EXPECT_EQ(older.GetPointSize(), 13);
  wxFont untouched(wxFontInfo(9));
  EXPECT_EQ(tesk_font_from_description("", untouched), 0);
  EXPECT_EQ(tesk_font_from_description(nullptr, untouched), 0);
  EXPECT_EQ(untouched.GetPointSize(), 9);
}
