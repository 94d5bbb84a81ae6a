// Where the bitmap meets the toolkit: copies into its bitmaps and images, and painting.
#include "tesk_wx/bitmap.h"

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

int tesk_bitmap::CopyToWxBitmap(wxBitmap& target) const
{
  if (!pixels_)
    return 0;
  int width = GetDeviceWidth();
  int height = GetDeviceHeight();
  if (!target.IsOk() || target.GetWidth() != width || target.GetHeight() != height ||
      target.GetDepth() != 24) {
    if (!target.Create(width, height, 24))
      return 0;
  }
  wxNativePixelData data(target);
  if (!data)
    return 0;
  typedef wxNativePixelFormat format;
  wxNativePixelData::Iterator origin(data);
  unsigned char* line = origin.m_ptr;
  int stride = data.GetRowStride();
  for (int y = 0; y < height; y++, line += stride) {
    const uint32_t* s = row(y);
    unsigned char* d = line;
    for (int x = 0; x < width; x++, d += format::SizePixel) {
      uint32_t v = s[x];
      d[format::RED] = (unsigned char)(v >> 16);
      d[format::GREEN] = (unsigned char)(v >> 8);
      d[format::BLUE] = (unsigned char)v;
    }
  }
  return 1;
}

wxImage tesk_bitmap::ConvertToImage() const
{
  if (!pixels_)
    return wxImage();
  wxImage image(GetDeviceWidth(), GetDeviceHeight(), false);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  long long count = (long long)GetDeviceWidth() * GetDeviceHeight();
  for (long long i = 0; i < count; i++) {
    uint32_t v = pixels_[i];
    rgb[i * 3] = (unsigned char)(v >> 16);
    rgb[i * 3 + 1] = (unsigned char)(v >> 8);
    rgb[i * 3 + 2] = (unsigned char)v;
    alpha[i] = (unsigned char)(v >> 24);
  }
  return image;
}

// Our pixel word is exactly the layout of the toolkit's 24-bit cairo surfaces (red in bits
// 16..23 of a native-endian word, the top byte unused), so where the device context is
// backed by cairo the pixels go to the window without any conversion. Converting through
// the toolkit's bitmap costs several times more per frame. On a scaled bitmap the
// surface's device scale makes its device pixels meet the screen's one for one.
int tesk_bitmap::PaintOnto(wxDC& dc, int x, int y, wxBitmap& scratch) const
{
  if (!pixels_)
    return 0;
  cairo_t* cr = dc.GetImpl() ? (cairo_t*)dc.GetImpl()->GetCairoContext() : nullptr;
  int stride = GetDeviceWidth() * (int)sizeof(uint32_t);
  if (cr && cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, GetDeviceWidth()) == stride) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        (unsigned char*)pixels_, CAIRO_FORMAT_RGB24, GetDeviceWidth(), GetDeviceHeight(), stride);
    int ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
      cairo_surface_set_device_scale(surface, scale_, scale_);
      cairo_save(cr);
      cairo_set_source_surface(cr, surface, x, y);
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_rectangle(cr, x, y, width_, height_);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(surface);
    if (ok)
      return 1;
  }
  if (!CopyToWxBitmap(scratch))
    return 0;
  scratch.SetScaleFactor(scale_);
  dc.DrawBitmap(scratch, x, y, false);
  return 1;
}
