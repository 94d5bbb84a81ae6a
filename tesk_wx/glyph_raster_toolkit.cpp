// Measuring glyph cells, and drawing glyphs, through the toolkit's memory drawing context.
#include "tesk_wx/glyph_raster.h"

#include "tesk_wx/bitmap.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <new>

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

// The panels' fixed strips were laid out where a point is a pixel; the toolkit would scale
// points by the screen's dpi (a third larger at 96 dpi), so fonts ask for pixels instead.
void tesk_set_font_pixel_size(wxFont& font, int pixels)
{
  wxString description = font.GetNativeFontInfoDesc();
  wxString head = description.BeforeLast(' ');
  wxString last = description.AfterLast(' ');
  if (!head.empty() && is_size_word(last))
    description = head;
  description << ' ' << pixels << "px";
  if (!font.SetNativeFontInfo(description))
    font.SetPointSize(pixels);
}

void tesk_measure_glyph_cells(const wxFont& font, tesk_glyph_cells& cells)
{
  for (int c = 0; c < tesk_glyph_cells::count; c++) {
    cells.width[c] = 0;
    cells.height[c] = 0;
  }
  cells.ascent = 0;
  wxBitmap scratch(16, 16, 24);
  wxMemoryDC measure(scratch);
  measure.SetFont(font);
  for (int c = ' '; c <= '~'; c++) {
    wxCoord w = 0, h = 0;
    measure.GetTextExtent(wxString((wxChar)c), &w, &h);
    cells.width[c] = w > 0 && h > 0 ? w : 0;
    cells.height[c] = w > 0 && h > 0 ? h : 0;
  }
  wxCoord w = 0, h = 0, descent = 0;
  measure.GetTextExtent("M", &w, &h, &descent);
  cells.ascent = h - descent;
}

int tesk_toolkit_render_glyphs(const wxFont& font, int design_size, int scale, const tesk_glyph_cells& cells,
                               tesk_bitmap** glyphs)
{
  wxFont scaled(font);
  if (scale != 1)
    tesk_set_font_pixel_size(scaled, design_size * scale);
  for (int c = ' '; c <= '~'; c++) {
    int w = cells.width[c] * scale;
    int h = cells.height[c] * scale;
    tesk_bitmap* g = nullptr;
    if (w > 0 && h > 0) {
      wxBitmap cell(w, h, 24);
      {
        wxMemoryDC dc(cell);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(scaled);
        dc.SetTextForeground(*wxWHITE);
        dc.SetTextBackground(*wxBLACK);
        dc.DrawText(wxString((wxChar)c), 0, 0);
      }
      g = new (std::nothrow) tesk_bitmap(cell.ConvertToImage());
    } else {
      g = new (std::nothrow) tesk_bitmap(0, 0);
    }
    delete glyphs[c];
    glyphs[c] = g;
  }
  return 1;
}
