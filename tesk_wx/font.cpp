#include "tesk_wx/font.h"

#include "tesk_wx/glyph_raster.h"

#include <algorithm>
#include <climits>
#include <new>

// Every scale a bitmap can have needs its glyph table.
static_assert(tesk_font::max_scale == tesk_bitmap::max_scale, "font and bitmap scales differ");

tesk_font* global_font = nullptr;
tesk_font* global_button_small_font = nullptr;
tesk_font* global_button_large_font = nullptr;
int global_font_size = default_global_font_size;

tesk_font::tesk_font(int point_size, wxFontFamily family, int style, wxFontWeight weight, bool underlined,
                     const wxString& face_name, wxFontEncoding encoding)
    : wxFont(std::clamp(point_size, min_size, max_size), family, (wxFontStyle)style, weight, underlined,
             face_name, encoding),
      scaled_for_(0),
      design_size_(std::clamp(point_size, min_size, max_size))
{
  for (int i = 0; i < glyph_count; i++) {
    glyphs_[i] = nullptr;
    scaled_glyphs_[i] = nullptr;
  }
  apply_design_size();
  rebuild_font_glyphs();
}

tesk_font::~tesk_font()
{
  for (int i = 0; i < glyph_count; i++)
    delete glyphs_[i];
  drop_scaled_glyphs();
}

void tesk_font::apply_design_size()
{
  tesk_set_font_pixel_size(*this, design_size_);
}

void tesk_font::rebuild_font_glyphs()
{
  drop_scaled_glyphs();
  render_glyphs(1, glyphs_);
}

// Cells are always the toolkit's measure, so layout is the same whichever rasteriser
// draws them; the font engine draws where it can load the font, the toolkit otherwise.
void tesk_font::render_glyphs(int scale, tesk_bitmap** table)
{
  tesk_glyph_cells cells;
  tesk_measure_glyph_cells(*this, cells);
#if RUVANE_FONT_ENGINE
  if (tesk_engine_render_glyphs(*this, design_size_, scale, cells, table))
    return;
#endif
  tesk_toolkit_render_glyphs(*this, design_size_, scale, cells, table);
}

void tesk_font::drop_scaled_glyphs()
{
  for (int i = 0; i < glyph_count; i++) {
    delete scaled_glyphs_[i];
    scaled_glyphs_[i] = nullptr;
  }
  scaled_for_ = 0;
}

const tesk_bitmap* tesk_font::scaled_glyph(unsigned char c, int scale)
{
  scale = std::clamp(scale, 1, max_scale);
  if (scale == 1)
    return glyph(c);
  if (scaled_for_ != scale) {
    drop_scaled_glyphs();
    render_glyphs(scale, scaled_glyphs_);
    scaled_for_ = scale;
  }
  return scaled_glyphs_[c & 127];
}

int tesk_font::GetCharacterSize(int c, int* width, int* height) const
{
  const tesk_bitmap* g = c >= first_glyph && c <= last_glyph ? glyphs_[c] : nullptr;
  int w = g ? g->GetWidth() : 0;
  int h = g ? g->GetHeight() : 0;
  if (width)
    *width = w;
  if (height)
    *height = h;
  return h;
}

void tesk_font::GetTextSize(const char* text, int* width, int* height) const
{
  if (!text)
    return;
  long long w = 0;
  int h = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
    const tesk_bitmap* g = glyph(*p);
    if (!g)
      continue;
    w += g->GetWidth();
    h = g->GetHeight();
  }
  if (width)
    *width = (int)std::min(w, (long long)INT_MAX);
  if (height)
    *height = h;
}

void tesk_font::SetPointSize(int size)
{
  design_size_ = std::clamp(size, min_size, max_size);
  apply_design_size();
  rebuild_font_glyphs();
}

void tesk_font::bulk_change_font(const wxFont& other)
{
  SetFaceName(other.GetFaceName());
  SetStyle(other.GetStyle());
  SetUnderlined(other.GetUnderlined());
  SetWeight(other.GetWeight());
  SetPointSize(other.GetPointSize());
}

void tesk_create_global_fonts(const wxString& face_name)
{
  tesk_destroy_global_fonts();
  global_font = new tesk_font(global_font_size, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                              wxFONTWEIGHT_NORMAL, false, face_name, wxFONTENCODING_DEFAULT);
  global_button_small_font =
      new tesk_font(global_button_small_font_size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                    wxFONTWEIGHT_NORMAL, false, face_name, wxFONTENCODING_DEFAULT);
  global_button_large_font =
      new tesk_font(global_button_large_font_size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                    wxFONTWEIGHT_NORMAL, false, face_name, wxFONTENCODING_DEFAULT);
}

void tesk_destroy_global_fonts()
{
  delete global_font;
  delete global_button_small_font;
  delete global_button_large_font;
  global_font = nullptr;
  global_button_small_font = nullptr;
  global_button_large_font = nullptr;
}
