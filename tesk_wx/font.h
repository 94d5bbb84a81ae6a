#pragma once
// A toolkit font with a pre-rendered glyph for every printable ASCII character, so that
// text is drawn by copying glyphs and measured by adding their widths.
//
// Sizes are design sizes: a size of 10 gives a 10-pixel em whatever the screen's dpi,
// as the fixed-height strips of the panels were laid out for. On a high-density screen
// the same cells are drawn from a second table rendered at scale times the design size.

#include "tesk_wx/bitmap.h"

#include <wx/font.h>

class tesk_font : public wxFont
{
public:
  static constexpr int glyph_count = 128;     // table entries, indexed by byte AND 127
  static constexpr int first_glyph = 32;      // space
  static constexpr int last_glyph = 126;      // '~'
  static constexpr int min_size = 1;          // design sizes are clamped to this range
  static constexpr int max_size = 200;
  static constexpr int max_scale = 4;         // device pixels per layout pixel, at most

  tesk_font(int point_size, wxFontFamily family, int style, wxFontWeight weight, bool underlined,
            const wxString& face_name, wxFontEncoding encoding);
  ~tesk_font() override;
  tesk_font(const tesk_font&) = delete;
  tesk_font& operator=(const tesk_font&) = delete;

  void rebuild_font_glyphs();                                  // renders all 95 glyphs anew
  int GetCharacterSize(int c, int* width, int* height) const;  // 0 x 0 without a glyph; height
  void GetTextSize(const char* text, int* width, int* height) const;  // null text: unchanged
  int GetPointSize() const override { return design_size_; }   // the design size
  void SetPointSize(int size) override;                        // always rebuilds the glyphs
  // Face, style, underlining, weight, then size; rebuilds once. Family and encoding stay.
  void bulk_change_font(const wxFont& other);

  // The glyph of a byte (its low seven bits), or null for control codes and 127.
  const tesk_bitmap* glyph(unsigned char c) const { return glyphs_[c & 127]; }
  // The same glyph rendered for scale device pixels per layout pixel (clamped to
  // 1..max_scale): its cell is scale times the cell of glyph(c). The table is rendered
  // on first use after each rebuild.
  const tesk_bitmap* scaled_glyph(unsigned char c, int scale);

private:
  void apply_design_size();
  void render_glyphs(int scale, tesk_bitmap** table);    // the one choice of rasteriser
  void drop_scaled_glyphs();

  tesk_bitmap* glyphs_[glyph_count];
  tesk_bitmap* scaled_glyphs_[glyph_count];
  int scaled_for_;                                       // scale of scaled_glyphs_, 0 for none
  int design_size_;
};

// The three fonts of the whole run, null until tesk_create_global_fonts.
extern tesk_font* global_font;
extern tesk_font* global_button_small_font;
extern tesk_font* global_button_large_font;
extern int global_font_size;                                   // design size of global_font

constexpr int default_global_font_size = 10;
constexpr int global_button_small_font_size = 7;
constexpr int global_button_large_font_size = 10;

// Creates the three fonts (after the toolkit has started). An empty face takes the
// toolkit's monospace family; tests that compare pixels name "DejaVu Sans Mono".
void tesk_create_global_fonts(const wxString& face_name);
void tesk_destroy_global_fonts();
