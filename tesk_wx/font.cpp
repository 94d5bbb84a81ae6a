#include "tesk_wx/font.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <climits>
#include <new>

tesk_font* global_font = nullptr;
tesk_font* global_button_small_font = nullptr;
tesk_font* global_button_large_font = nullptr;
int global_font_size = default_global_font_size;

namespace {

// True when word is a size as the toolkit's font description writes it: "10", "7.5", "10px".
bool is_size_word(const wxString& word)
{
  wxString number = word;
  number.EndsWith("px", &number);
  if (number.empty())
    return false;
  double value;
  return number.ToCDouble(&value);
}

}  // namespace

tesk_font::tesk_font(int point_size, wxFontFamily family, int style, wxFontWeight weight, bool underlined,
                     const wxString& face_name, wxFontEncoding encoding)
    : wxFont(std::clamp(point_size, min_size, max_size), family, (wxFontStyle)style, weight, underlined,
             face_name, encoding),
      design_size_(std::clamp(point_size, min_size, max_size))
{
  for (int i = 0; i < glyph_count; i++)
    glyphs_[i] = nullptr;
  apply_design_size();
  rebuild_font_glyphs();
}

tesk_font::~tesk_font()
{
  for (int i = 0; i < glyph_count; i++)
    delete glyphs_[i];
}

// The one place where design sizes become toolkit sizes. The panels' fixed strips were laid
// out where a point is a pixel; the toolkit would scale points by the screen's dpi (a third
// larger at 96 dpi), so the font asks for an absolute pixel size instead.
void tesk_font::apply_design_size()
{
  wxString description = GetNativeFontInfoDesc();
  wxString head = description.BeforeLast(' ');
  wxString last = description.AfterLast(' ');
  if (!head.empty() && is_size_word(last))
    description = head;
  description << ' ' << design_size_ << "px";
  if (!SetNativeFontInfo(description))
    wxFont::SetPointSize(design_size_);
}

void tesk_font::rebuild_font_glyphs()
{
  wxBitmap scratch(16, 16, 24);
  wxMemoryDC measure(scratch);
  measure.SetFont(*this);
  for (int c = first_glyph; c <= last_glyph; c++) {
    wxString text((wxChar)c);
    wxCoord w = 0, h = 0;
    measure.GetTextExtent(text, &w, &h);
    tesk_bitmap* g = nullptr;
    if (w > 0 && h > 0) {
      wxBitmap cell(w, h, 24);
      {
        wxMemoryDC dc(cell);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(*this);
        dc.SetTextForeground(*wxWHITE);
        dc.SetTextBackground(*wxBLACK);
        dc.DrawText(text, 0, 0);
      }
      g = new (std::nothrow) tesk_bitmap(cell.ConvertToImage());
    } else {
      g = new (std::nothrow) tesk_bitmap(0, 0);
    }
    delete glyphs_[c];
    glyphs_[c] = g;
  }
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
