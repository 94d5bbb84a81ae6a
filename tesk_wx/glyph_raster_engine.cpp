// Glyphs through the font engine, with the settings the desktop's font configuration gives
// for the font (hinting, hint style, antialiasing, embedded bitmaps, synthetic bold and
// slant), as terminals draw them, so that stems and bars land on whole pixels.
#include "tesk_wx/glyph_raster.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/log_escape.h"
#include "tesk_wx/bitmap.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr uint32_t opaque = 0xFF000000u;

// What the configuration says about drawing one matched font.
struct render_settings
{
  FT_Int32 load_flags;
  FT_Render_Mode mode;
  int embolden;
  int transformed;
  FT_Matrix matrix;
};

FT_Library engine()
{
  static FT_Library library = nullptr;
  static int tried = 0;
  if (!tried) {
    tried = 1;
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      tesk_log(TESK_LOG_ERROR, "Error in tesk_font::rebuild_font_glyphs(), the font engine did not start.\n");
      return nullptr;
    }
    // A font's own instructions fit its stems to whole pixels in both directions only
    // under the classic interpreter; the newer one leaves them fractional across.
    FT_UInt classic = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library, "truetype", "interpreter-version", &classic);
  }
  return library;
}

FcBool pattern_bool(FcPattern* pattern, const char* name, FcBool fallback)
{
  FcBool value;
  return FcPatternGetBool(pattern, name, 0, &value) == FcResultMatch ? value : fallback;
}

int pattern_int(FcPattern* pattern, const char* name, int fallback)
{
  int value;
  return FcPatternGetInteger(pattern, name, 0, &value) == FcResultMatch ? value : fallback;
}

// The pattern the desktop would draw this font with, at pixels per em.
FcPattern* match_font(const wxFont& font, int pixels)
{
  FcPattern* wanted = FcPatternCreate();
  if (!wanted)
    return nullptr;
  const wxString face_name = font.GetFaceName();
  wxScopedCharBuffer face = face_name.utf8_str();
  if (face.length() > 0)
    FcPatternAddString(wanted, FC_FAMILY, (const FcChar8*)face.data());
  else
    FcPatternAddString(wanted, FC_FAMILY, (const FcChar8*)"monospace");
  FcPatternAddInteger(wanted, FC_WEIGHT, FcWeightFromOpenType(font.GetNumericWeight()));
  int slant = FC_SLANT_ROMAN;
  if (font.GetStyle() == wxFONTSTYLE_ITALIC)
    slant = FC_SLANT_ITALIC;
  else if (font.GetStyle() == wxFONTSTYLE_SLANT)
    slant = FC_SLANT_OBLIQUE;
  FcPatternAddInteger(wanted, FC_SLANT, slant);
  FcPatternAddDouble(wanted, FC_PIXEL_SIZE, pixels);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* matched = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  return matched;
}

// Hinting follows the configuration's switch. A font with its own hinting instructions is
// hinted fully by them whatever the hint style: at the sizes of the text cells (an em of
// ten pixels) the light style leaves every stem and bar of a normal-weight face straddling
// two pixels (none at full coverage), which is the soft text players compare against
// terminals. Fonts without instructions get the autohinter in the configured style.
render_settings settings_of(FcPattern* matched)
{
  render_settings s;
  int antialias = pattern_bool(matched, FC_ANTIALIAS, FcTrue);
  int hinting = pattern_bool(matched, FC_HINTING, FcTrue);
  int hint_style = pattern_int(matched, FC_HINT_STYLE, FC_HINT_FULL);
  int own_hints = pattern_bool(matched, FC_FONT_HAS_HINT, FcFalse);
  s.load_flags = FT_LOAD_DEFAULT;
  s.mode = FT_RENDER_MODE_NORMAL;
  if (!antialias) {
    s.load_flags |= FT_LOAD_TARGET_MONO;
    s.mode = FT_RENDER_MODE_MONO;
  } else if (!hinting || hint_style == FC_HINT_NONE) {
    s.load_flags |= FT_LOAD_NO_HINTING;
  } else if (hint_style == FC_HINT_SLIGHT && !own_hints) {
    s.load_flags |= FT_LOAD_TARGET_LIGHT;
    s.mode = FT_RENDER_MODE_LIGHT;
  } else {
    s.load_flags |= FT_LOAD_TARGET_NORMAL;
  }
  if (pattern_bool(matched, FC_AUTOHINT, FcFalse))
    s.load_flags |= FT_LOAD_FORCE_AUTOHINT;
  if (antialias && !pattern_bool(matched, FC_EMBEDDED_BITMAP, FcFalse))
    s.load_flags |= FT_LOAD_NO_BITMAP;
  s.embolden = pattern_bool(matched, FC_EMBOLDEN, FcFalse);
  FcMatrix* m = nullptr;
  s.transformed = FcPatternGetMatrix(matched, FC_MATRIX, 0, &m) == FcResultMatch && m;
  if (s.transformed) {
    s.matrix.xx = (FT_Fixed)std::lround(m->xx * 65536.0);
    s.matrix.xy = (FT_Fixed)std::lround(m->xy * 65536.0);
    s.matrix.yx = (FT_Fixed)std::lround(m->yx * 65536.0);
    s.matrix.yy = (FT_Fixed)std::lround(m->yy * 65536.0);
  }
  return s;
}

// Copies the rendered glyph into a cell with its origin at (0, baseline).
void copy_coverage(const FT_Bitmap& source, int left, int top, int baseline, tesk_bitmap& cell)
{
  int x0 = left;
  int y0 = baseline - top;
  for (unsigned int row = 0; row < source.rows; row++) {
    const unsigned char* line = source.buffer + (long long)row * source.pitch;
    for (unsigned int column = 0; column < source.width; column++) {
      int level;
      if (source.pixel_mode == FT_PIXEL_MODE_MONO)
        level = (line[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
      else if (source.pixel_mode == FT_PIXEL_MODE_GRAY)
        level = line[column];
      else
        return;
      if (level > 0)
        cell.DrawPixel(x0 + (int)column, y0 + (int)row, level, level, level);
    }
  }
}

// A full-coverage bar where the font puts its underline.
void draw_underline(FT_Face face, int baseline, tesk_bitmap& cell)
{
  FT_Fixed y_scale = face->size->metrics.y_scale;
  long position = FT_MulFix(-face->underline_position, y_scale);
  long thickness = FT_MulFix(face->underline_thickness, y_scale);
  int top = baseline + (int)((position + 32) >> 6);
  int rows = std::max(1, (int)((thickness + 32) >> 6));
  top = std::min(top, cell.GetHeight() - rows);
  cell.DrawFilledRectangle(0, top, cell.GetWidth() - 1, top + rows - 1, tesk_color(255, 255, 255));
}

}  // namespace

int tesk_engine_render_glyphs(const wxFont& font, int design_size, int scale, const tesk_glyph_cells& cells,
                              tesk_bitmap** glyphs)
{
  FT_Library library = engine();
  if (!library)
    return 0;
  int pixels = design_size * scale;
  FcPattern* matched = match_font(font, pixels);
  if (!matched)
    return 0;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(matched, FC_FILE, 0, &file) != FcResultMatch || !file) {
    FcPatternDestroy(matched);
    return 0;
  }
  FcPatternGetInteger(matched, FC_INDEX, 0, &index);
  render_settings settings = settings_of(matched);
  FT_Face face = nullptr;
  if (FT_New_Face(library, (const char*)file, index, &face) != 0) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_font::rebuild_font_glyphs(), the font engine cannot open '%s'.\n",
             tesk_escaped((const char*)file).text());
    FcPatternDestroy(matched);
    return 0;
  }
  FcPatternDestroy(matched);
  if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)pixels) != 0) {
    FT_Done_Face(face);
    return 0;
  }
  FT_Set_Transform(face, settings.transformed ? &settings.matrix : nullptr, nullptr);
  int baseline = cells.ascent * scale;
  for (int c = ' '; c <= '~'; c++) {
    int w = cells.width[c] * scale;
    int h = cells.height[c] * scale;
    tesk_bitmap* g = new (std::nothrow) tesk_bitmap(w > 0 && h > 0 ? w : 0, w > 0 && h > 0 ? h : 0);
    if (g && g->IsOk()) {
      g->Clear(tesk_color(0, 0, 0));
      FT_UInt glyph_index = FT_Get_Char_Index(face, (FT_ULong)c);
      if (glyph_index && FT_Load_Glyph(face, glyph_index, settings.load_flags) == 0) {
        if (settings.embolden)
          FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, settings.mode) == 0)
          copy_coverage(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top, baseline, *g);
      }
      if (font.GetUnderlined())
        draw_underline(face, baseline, *g);
    }
    delete glyphs[c];
    glyphs[c] = g;
  }
  FT_Done_Face(face);
  return 1;
}
