#pragma once
// The off-screen surface every custom-drawn panel paints into. The pixels live in our
// own memory, one 32-bit word each (alpha, red, green, blue from the high byte down),
// so drawing needs no display; they reach the toolkit only when a window paints.
// Everything outside the bitmap is clipped; no coordinate can write outside it.
//
// A bitmap may hold scale device pixels per layout pixel (a high-density screen): every
// primitive still takes layout coordinates and sizes, and fills scale x scale device pixels
// for each layout pixel, except text, whose glyphs are rendered at the device size.
// With fine shapes on, lines, polygons and circles are drawn at their true shape in
// device pixels instead (see SetFineShapes).

#include "tesk_video/color.h"

#include <cstdint>

class tesk_font;
class wxBitmap;
class wxDC;
class wxImage;
class wxPoint;

class tesk_bitmap
{
public:
  static constexpr int default_side = 16;                // size of a default-made bitmap
  static constexpr int max_side = 16384;                 // a longer side makes an empty bitmap
  static constexpr long long max_pixels = 64LL << 20;    // and so does a larger area
  static constexpr int max_polygon_points = 1000;        // DrawPolygon takes fewer than this
  static constexpr int max_scale = 4;                    // device pixels per layout pixel

  tesk_bitmap();                                         // 16 x 16, black, opaque
  tesk_bitmap(int width, int height);                    // black, opaque; empty if refused
  // width x height layout pixels of scale x scale device pixels each (scale clamped to
  // 1..max_scale); empty when the device pixels exceed the limits.
  tesk_bitmap(int width, int height, int scale);
  explicit tesk_bitmap(const wxImage& image);            // keeps the image's alpha (mask: 0)
  tesk_bitmap(const tesk_bitmap& other);                 // deep copy of every pixel
  tesk_bitmap& operator=(const tesk_bitmap& other);      // deep copy of every pixel
  ~tesk_bitmap();

  int GetWidth() const { return width_; }               // in layout pixels
  int GetHeight() const { return height_; }
  int GetScale() const { return scale_; }                // device pixels per layout pixel
  int GetDeviceWidth() const { return width_ * scale_; }
  int GetDeviceHeight() const { return height_ * scale_; }
  int IsOk() const { return pixels_ != nullptr; }       // 0 for an empty (refused) bitmap

  // On a scaled bitmap, 1 makes lines and gradient lines one layout pixel thick but
  // stepping one device pixel at a time (no doubled stairs on a slope), and polygons and
  // circles follow their true outline in device pixels; both stay within the blocks of
  // their end points. 0 (the default) fills whole blocks. Scale 1 draws the same either way.
  void SetFineShapes(int on) { fine_shapes_ = on ? 1 : 0; }
  int GetFineShapes() const { return fine_shapes_; }

  tesk_color GetColor(int x, int y) const;               // black outside the bitmap
  int GetAlpha(int x, int y) const;                      // 0 outside the bitmap
  tesk_color GetDeviceColor(int x, int y) const;         // by device pixel; black outside

  void InitClearAlpha();                                 // alpha 255 everywhere, colour kept

  void DrawPixel(int x, int y, const tesk_color& colour);
  void DrawPixel(int x, int y, int red, int green, int blue);
  void Clear(const tesk_color& colour);                  // the only primitive that sets alpha

  // Width is the sum of the glyph widths, height that of the last glyph; null text
  // leaves both unchanged.
  void GetTextSize(tesk_font* font, const char* text, int* width, int* height);
  // Glyphs blended between foreground and background, top-left corner at (x, y); on a
  // scaled bitmap the font's glyphs for that scale, advancing by the layout widths.
  void RenderText(tesk_font* font, const char* text, int x, int y, const tesk_color& foreground,
                  const tesk_color& background);
  // Glyphs blended over the existing pixels; uninked pixels stay.
  void RenderTextTransparent(tesk_font* font, const char* text, int x, int y,
                             const tesk_color& foreground);
  // One glyph in layout pixels (on a scaled bitmap each of its pixels covers a block).
  void DrawTextGlyph(const tesk_bitmap& glyph, int x, int y, const tesk_color& foreground,
                     const tesk_color& background);
  void DrawTextGlyphTransparent(const tesk_bitmap& glyph, int x, int y,
                                const tesk_color& foreground);

  // Blits take the source at its own scale: a source of the same scale is copied pixel for
  // pixel, another is resampled to the nearest device pixel.
  void DrawBitmapIgnoreAlpha(const tesk_bitmap& source, int x, int y);  // copies all 4 channels
  void DrawBitmapUseAlpha(const tesk_bitmap& source, int x, int y);     // colour x alpha >> 8

  void DrawFilledCircle(int cx, int cy, int radius, const tesk_color& colour);
  // Corners in any order, both inclusive.
  void DrawFilledRectangle(int x1, int y1, int x2, int y2, const tesk_color& colour);
  void DrawXGradientRectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                              const tesk_color& second);
  void DrawYGradientRectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                              const tesk_color& second);
  void DrawLine(int x1, int y1, int x2, int y2, const tesk_color& colour);
  // Colour ramps from first at (x1, y1) towards second at (x2, y2).
  void DrawGradientLine(int x1, int y1, int x2, int y2, const tesk_color& first,
                        const tesk_color& second);
  // Even-odd fill, then the outline over it.
  void DrawPolygon(int count, wxPoint* points, int x_offset, int y_offset,
                   const tesk_color& outline, const tesk_color& fill);

  // Copies the colour, device pixels, into a 24-bit toolkit bitmap, re-creating it when its
  // size differs; 1 on success.
  int CopyToWxBitmap(wxBitmap& target) const;
  // A toolkit image of the device pixels with colour and alpha, for saving or inspection.
  wxImage ConvertToImage() const;
  // Puts the colour on dc with its top-left corner at layout (x, y), the device pixels one
  // for one on a screen of the bitmap's scale; scratch holds the toolkit bitmap between
  // paints where dc cannot take our pixels directly. 1 on success.
  int PaintOnto(wxDC& dc, int x, int y, wxBitmap& scratch) const;

private:
  void allocate(int width, int height, int scale);
  void release();
  void copy_from(const tesk_bitmap& other);
  // Device row y.
  uint32_t* row(int y) const { return pixels_ + (long long)y * width_ * scale_; }
  void put_rgb(long long x, long long y, uint32_t rgb);
  void line_rgb(long long x1, long long y1, long long x2, long long y2, uint32_t rgb);
  void span_rgb(long long x1, long long x2, long long y, uint32_t rgb);
  int fine() const { return fine_shapes_ && scale_ > 1; }
  // Device columns x1..x2 of device row y, clipped; colour only.
  void device_span(long long x1, long long x2, long long y, uint32_t rgb);
  // The fine form of DrawGradientLine, the colour stepping once per device pixel along the
  // line from (x1, y1); DrawLine's is the same with first == second.
  void fine_line(long long x1, long long y1, long long x2, long long y2, const tesk_color& first,
                 const tesk_color& second);
  void fine_circle(long long cx, long long cy, long long radius, uint32_t rgb);
  // Glyphs at layout (x, y), each glyph pixel covering zoom x zoom device pixels.
  void glyph_opaque(const tesk_bitmap& glyph, long long x, long long y, int zoom, const uint32_t* blend);
  void glyph_transparent(const tesk_bitmap& glyph, long long x, long long y, int zoom,
                         const tesk_color& foreground);
  void blit(const tesk_bitmap& source, int x, int y, int use_alpha);
  void gradient_rectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                          const tesk_color& second, int along_x);

  uint32_t* pixels_ = nullptr;
  int width_ = 0;                      // layout pixels
  int height_ = 0;
  int scale_ = 1;
  int fine_shapes_ = 0;
};

// A one-pixel frame in colour with its four corner pixels black.
void draw_thin_border(tesk_bitmap& bitmap, const tesk_color& colour, int width, int height);
// Bevelled edges chosen by sides (8 left, 2 right, 1 top, 4 bottom); colour may be null
// (then white and grey).
void draw_strong_border(tesk_bitmap& bitmap, int width, int height, int sides,
                        const tesk_color* colour);
