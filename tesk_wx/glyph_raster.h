#pragma once
// Rasterises the printable ASCII characters of a font into glyph cells: each character in
// white on black, its green channel the coverage the text primitives read.

#include <wx/font.h>

class tesk_bitmap;

// The cells of one font at scale 1, as the toolkit measures them. Layout reads only these,
// so every rasteriser and every scale keeps the same design sizes.
struct tesk_glyph_cells
{
  static constexpr int count = 128;  // indexed by character code; 32..126 are filled

  int width[count];                  // cell width of each character
  int height[count];                 // cell height of each character
  int ascent;                        // baseline, in pixels below the cell's top
};

// Sets font to an absolute size of pixels per em, whatever the screen's dpi.
void tesk_set_font_pixel_size(wxFont& font, int pixels);

// Measures every printable character of font (already at its design size).
void tesk_measure_glyph_cells(const wxFont& font, tesk_glyph_cells& cells);

// Both rasterisers render glyphs[32..126] at scale times the design size into cells scale
// times the measured ones, replacing what was there (empty bitmaps for zero-sized cells).
//
// Through the font engine with the desktop's font settings (antialiasing, hinting; a font's
// own hints are used fully); 0 with the table untouched when the engine cannot load the font.
int tesk_engine_render_glyphs(const wxFont& font, int design_size, int scale, const tesk_glyph_cells& cells,
                              tesk_bitmap** glyphs);
// Through the toolkit's drawing context; the fallback where there is no font engine.
int tesk_toolkit_render_glyphs(const wxFont& font, int design_size, int scale, const tesk_glyph_cells& cells,
                               tesk_bitmap** glyphs);
