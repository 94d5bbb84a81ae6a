#include "tesk_wx/bitmap.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_wx/font.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t alpha_mask = 0xFF000000u;
constexpr uint32_t opaque = 0xFF000000u;
// A polygon reaching further above the bitmap than this has its edges advanced to the
// top row in one step instead of row by row.
constexpr long long polygon_skip_rows = 4096;

uint32_t rgb_of(int red, int green, int blue)
{
  return ((uint32_t)(red & 255) << 16) | ((uint32_t)(green & 255) << 8) | (uint32_t)(blue & 255);
}

uint32_t rgb_of(const tesk_color& c)
{
  return rgb_of(c.red, c.green, c.blue);
}

int channel(uint32_t pixel, int shift)
{
  return (int)((pixel >> shift) & 255);
}

void access_failed(const char* text)
{
  tesk_log(TESK_LOG_DEBUG, "%s", text);
}

// The part [from, to) of a run of size cells starting at pos that lies inside [0, limit).
bool clip_run(long long pos, long long size, int limit, int* from, int* to)
{
  long long a = std::max(pos, 0LL);
  long long b = std::min(pos + size, (long long)limit);
  if (a >= b)
    return false;
  *from = (int)a;
  *to = (int)b;
  return true;
}

// Floor division for a positive divisor.
__int128 floor_div(__int128 a, long long b)
{
  __int128 q = a / b;
  if (a % b != 0 && a < 0)
    q -= 1;
  return q;
}

// One colour ramp of the gradients: a 32-bit accumulator per channel whose bits 8..15
// are the channel's value.
struct ramp
{
  uint32_t acc[3];
  uint32_t step[3];

  ramp(const tesk_color& first, const tesk_color& second, long long divisor)
  {
    const int a[3] = {first.red, first.green, first.blue};
    const int b[3] = {second.red, second.green, second.blue};
    for (int i = 0; i < 3; i++) {
      acc[i] = (uint32_t)a[i] << 8;
      step[i] = (uint32_t)(((long long)b[i] - a[i]) * 256 / divisor);
    }
  }
  void advance(long long times)
  {
    for (int i = 0; i < 3; i++)
      acc[i] += step[i] * (uint32_t)times;
  }
  uint32_t rgb() const { return rgb_of((int)(acc[0] >> 8), (int)(acc[1] >> 8), (int)(acc[2] >> 8)); }
};

// One channel of text: coverage l of 255 mixes foreground over background, rounded, so
// full ink is exactly the foreground and no ink exactly the background.
int mix(long long l, long long foreground, long long background)
{
  return (int)((l * foreground + (255 - l) * background + 127) / 255);
}

// The opaque text colour for each coverage.
void make_blend(uint32_t* blend, const tesk_color& f, const tesk_color& b)
{
  for (long long l = 0; l < 256; l++)
    blend[l] = rgb_of(mix(l, f.red, b.red), mix(l, f.green, b.green), mix(l, f.blue, b.blue));
}

struct polygon_edge
{
  long long ymin;
  long long ymax;
  double x;
  double slope;
  int seen;
};

// Stable: equal x keep their order, as an exchange sort of strict neighbours would.
void sort_edges(polygon_edge* edges, int count)
{
  for (int i = 1; i < count; i++) {
    polygon_edge e = edges[i];
    int j = i - 1;
    while (j >= 0 && edges[j].x > e.x) {
      edges[j + 1] = edges[j];
      j--;
    }
    edges[j + 1] = e;
  }
}

// x truncated towards zero, kept inside a range where spans stay cheap to clip.
long long span_end(double x)
{
  const double limit = 1e15;
  if (!(x > -limit))
    return (long long)-limit;
  if (x > limit)
    return (long long)limit;
  return (long long)x;
}

// The even-odd fill of DrawPolygon over rows 0 .. rows - 1: each edge counts from the row
// below its top, pairs of edges give the spans. px and py give the corners.
template <typename X, typename Y, typename Span>
void fill_polygon(int count, X px, Y py, long long rows, Span span)
{
  polygon_edge edges[tesk_bitmap::max_polygon_points];
  int edge_count = 0;
  long long scan_top = py(count - 1), scan_bottom = py(count - 1);
  for (int i = 0; i < count; i++) {
    int prev = i == 0 ? count - 1 : i - 1;
    long long xa = px(i), ya = py(i), xb = px(prev), yb = py(prev);
    if (ya == yb)
      continue;
    if (ya > yb) {
      std::swap(xa, xb);
      std::swap(ya, yb);
    }
    polygon_edge& e = edges[edge_count++];
    e.ymin = ya;
    e.ymax = yb;
    e.x = (double)xa;
    e.slope = (double)(xb - xa) / (double)(yb - ya);
    e.seen = 0;
    scan_top = std::min(scan_top, ya);
    scan_bottom = std::max(scan_bottom, yb);
  }
  sort_edges(edges, edge_count);

  long long y = scan_top;
  if (y < -polygon_skip_rows) {
    // Rows above the bitmap draw nothing: bring every edge to row 0 at once.
    int kept = 0;
    for (int i = 0; i < edge_count; i++) {
      polygon_edge e = edges[i];
      if (e.ymax <= -1)
        continue;
      if (e.ymin <= -1) {
        e.x += e.slope * (double)(0 - e.ymin);
        e.ymin = 0;
        e.seen = 1;
      }
      edges[kept++] = e;
    }
    edge_count = kept;
    sort_edges(edges, edge_count);
    y = 0;
  }
  long long last_row = std::min(scan_bottom, rows - 1);
  for (; y <= last_row; y++) {
    long long pending = 0;
    int have_pending = 0;
    for (int i = 0; i < edge_count; i++) {
      polygon_edge& e = edges[i];
      if (e.ymin > y)
        continue;
      if (!e.seen) {
        e.seen = 1;
        continue;
      }
      long long x = span_end(e.x);
      if (!have_pending) {
        pending = x;
        have_pending = 1;
      } else {
        span(std::min(pending, x), std::max(pending, x), y);
        have_pending = 0;
      }
    }
    if (have_pending)
      tesk_log(TESK_LOG_DEBUG, "Error in DrawPolygon(), unclosed poly for draw line?\n");
    int kept = 0;
    for (int i = 0; i < edge_count; i++) {
      polygon_edge e = edges[i];
      if (e.ymax <= y)
        continue;
      if (e.ymin <= y) {
        e.ymin = y + 1;
        e.x += e.slope;
      }
      edges[kept++] = e;
    }
    edge_count = kept;
    sort_edges(edges, edge_count);
  }
}

}  // namespace

tesk_bitmap::tesk_bitmap()
{
  allocate(default_side, default_side, 1);
}

tesk_bitmap::tesk_bitmap(int width, int height)
{
  allocate(width, height, 1);
}

tesk_bitmap::tesk_bitmap(int width, int height, int scale)
{
  allocate(width, height, std::clamp(scale, 1, max_scale));
}

tesk_bitmap::tesk_bitmap(const wxImage& image)
{
  if (!image.IsOk())
    return;
  allocate(image.GetWidth(), image.GetHeight(), 1);
  if (!pixels_)
    return;
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  int masked = image.HasMask();
  unsigned char mr = image.GetMaskRed(), mg = image.GetMaskGreen(), mb = image.GetMaskBlue();
  long long count = (long long)width_ * height_;
  for (long long i = 0; i < count; i++) {
    const unsigned char* p = rgb + i * 3;
    int a = 255;
    if (alpha)
      a = alpha[i];
    else if (masked && p[0] == mr && p[1] == mg && p[2] == mb)
      a = 0;
    pixels_[i] = ((uint32_t)a << 24) | rgb_of(p[0], p[1], p[2]);
  }
}

tesk_bitmap::tesk_bitmap(const tesk_bitmap& other)
{
  copy_from(other);
}

tesk_bitmap& tesk_bitmap::operator=(const tesk_bitmap& other)
{
  if (this != &other) {
    release();
    copy_from(other);
  }
  return *this;
}

tesk_bitmap::~tesk_bitmap()
{
  release();
}

void tesk_bitmap::allocate(int width, int height, int scale)
{
  long long device_pixels = (long long)width * scale * height * scale;
  if (width <= 0 || height <= 0 || width > max_side || height > max_side || device_pixels > max_pixels)
    return;
  pixels_ = (uint32_t*)calloc((size_t)device_pixels, sizeof(uint32_t));
  if (!pixels_)
    return;
  width_ = width;
  height_ = height;
  scale_ = scale;
  InitClearAlpha();
}

void tesk_bitmap::release()
{
  free(pixels_);
  pixels_ = nullptr;
  width_ = 0;
  height_ = 0;
  scale_ = 1;
}

void tesk_bitmap::copy_from(const tesk_bitmap& other)
{
  fine_shapes_ = other.fine_shapes_;
  if (!other.pixels_)
    return;
  size_t bytes = (size_t)other.GetDeviceWidth() * other.GetDeviceHeight() * sizeof(uint32_t);
  pixels_ = (uint32_t*)malloc(bytes);
  if (!pixels_)
    return;
  memcpy(pixels_, other.pixels_, bytes);
  width_ = other.width_;
  height_ = other.height_;
  scale_ = other.scale_;
}

tesk_color tesk_bitmap::GetColor(int x, int y) const
{
  if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
    return tesk_color();
  uint32_t p = row(y * scale_)[x * scale_];
  return tesk_color(channel(p, 16), channel(p, 8), channel(p, 0));
}

tesk_color tesk_bitmap::GetDeviceColor(int x, int y) const
{
  if (!pixels_ || x < 0 || y < 0 || x >= GetDeviceWidth() || y >= GetDeviceHeight())
    return tesk_color();
  uint32_t p = row(y)[x];
  return tesk_color(channel(p, 16), channel(p, 8), channel(p, 0));
}

int tesk_bitmap::GetAlpha(int x, int y) const
{
  if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  return channel(row(y * scale_)[x * scale_], 24);
}

void tesk_bitmap::InitClearAlpha()
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::ClearAlpha(), pixel data failed?\n");
    return;
  }
  long long count = (long long)GetDeviceWidth() * GetDeviceHeight();
  for (long long i = 0; i < count; i++)
    pixels_[i] |= opaque;
}

void tesk_bitmap::put_rgb(long long x, long long y, uint32_t rgb)
{
  if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  for (int dy = 0; dy < scale_; dy++) {
    uint32_t* d = row((int)y * scale_ + dy) + x * scale_;
    for (int dx = 0; dx < scale_; dx++)
      d[dx] = (d[dx] & alpha_mask) | rgb;
  }
}

void tesk_bitmap::DrawPixel(int x, int y, const tesk_color& colour)
{
  put_rgb(x, y, rgb_of(colour));
}

void tesk_bitmap::DrawPixel(int x, int y, int red, int green, int blue)
{
  put_rgb(x, y, rgb_of(red, green, blue));
}

void tesk_bitmap::Clear(const tesk_color& colour)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::Clear(), pixel data failed?\n");
    return;
  }
  uint32_t value = opaque | rgb_of(colour);
  long long count = (long long)GetDeviceWidth() * GetDeviceHeight();
  std::fill(pixels_, pixels_ + count, value);
}

void tesk_bitmap::GetTextSize(tesk_font* font, const char* text, int* width, int* height)
{
  if (!text)
    return;
  if (!font) {
    if (width)
      *width = 0;
    if (height)
      *height = 0;
    return;
  }
  font->GetTextSize(text, width, height);
}

void tesk_bitmap::RenderText(tesk_font* font, const char* text, int x, int y,
                             const tesk_color& foreground, const tesk_color& background)
{
  if (height_ < y || width_ < x || !text || !font)
    return;
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyph(), pixel data dest failed?\n");
    return;
  }
  // The blend depends only on the coverage, so it is worked out once per text.
  uint32_t blend[256];
  make_blend(blend, foreground, background);
  long long pen = x;
  for (const unsigned char* p = (const unsigned char*)text; *p && pen < width_; p++) {
    const tesk_bitmap* g = font->glyph(*p);
    const tesk_bitmap* drawn = scale_ == 1 ? g : font->scaled_glyph(*p, scale_);
    if (!g)
      continue;
    if (drawn)
      glyph_opaque(*drawn, pen, y, 1, blend);
    pen += g->width_;
  }
}

void tesk_bitmap::RenderTextTransparent(tesk_font* font, const char* text, int x, int y,
                                        const tesk_color& foreground)
{
  if (height_ < y || width_ < x || !text || !font)
    return;
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyphTransparent(), pixel data dest failed?\n");
    return;
  }
  long long pen = x;
  for (const unsigned char* p = (const unsigned char*)text; *p && pen < width_; p++) {
    const tesk_bitmap* g = font->glyph(*p);
    const tesk_bitmap* drawn = scale_ == 1 ? g : font->scaled_glyph(*p, scale_);
    if (!g)
      continue;
    if (drawn)
      glyph_transparent(*drawn, pen, y, 1, foreground);
    pen += g->width_;
  }
}

void tesk_bitmap::DrawTextGlyph(const tesk_bitmap& glyph, int x, int y, const tesk_color& foreground,
                                const tesk_color& background)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyph(), pixel data dest failed?\n");
    return;
  }
  if (!glyph.pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyph(), pixel data src failed?\n");
    return;
  }
  uint32_t blend[256];
  make_blend(blend, foreground, background);
  glyph_opaque(glyph, x, y, scale_, blend);
}

void tesk_bitmap::DrawTextGlyphTransparent(const tesk_bitmap& glyph, int x, int y,
                                           const tesk_color& foreground)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyphTransparent(), pixel data dest failed?\n");
    return;
  }
  if (!glyph.pixels_) {
    access_failed("Error in tesk_bitmap::DrawTextGlyphTransparent(), pixel data src failed?\n");
    return;
  }
  glyph_transparent(glyph, x, y, scale_, foreground);
}

// The glyph's pixels land on device pixels from (x, y) scaled; a zoom above 1 repeats each.
void tesk_bitmap::glyph_opaque(const tesk_bitmap& glyph, long long x, long long y, int zoom, const uint32_t* blend)
{
  int x0, x1, y0, y1;
  long long left = x * scale_, top = y * scale_;
  if (!glyph.pixels_ || !clip_run(left, (long long)glyph.width_ * zoom, GetDeviceWidth(), &x0, &x1) ||
      !clip_run(top, (long long)glyph.height_ * zoom, GetDeviceHeight(), &y0, &y1))
    return;
  for (int dy = y0; dy < y1; dy++) {
    uint32_t* d = row(dy);
    const uint32_t* s = glyph.row((int)((dy - top) / zoom));
    if (zoom == 1) {
      s += x0 - left;
      for (int dx = x0; dx < x1; dx++, s++)
        d[dx] = (d[dx] & alpha_mask) | blend[channel(*s, 8)];
    } else {
      for (int dx = x0; dx < x1; dx++)
        d[dx] = (d[dx] & alpha_mask) | blend[channel(s[(dx - left) / zoom], 8)];
    }
  }
}

void tesk_bitmap::glyph_transparent(const tesk_bitmap& glyph, long long x, long long y, int zoom,
                                    const tesk_color& foreground)
{
  int x0, x1, y0, y1;
  long long left = x * scale_, top = y * scale_;
  if (!glyph.pixels_ || !clip_run(left, (long long)glyph.width_ * zoom, GetDeviceWidth(), &x0, &x1) ||
      !clip_run(top, (long long)glyph.height_ * zoom, GetDeviceHeight(), &y0, &y1))
    return;
  const long long f[3] = {foreground.red, foreground.green, foreground.blue};
  // Full coverage shows the foreground whatever lies below.
  const uint32_t ink = rgb_of(mix(255, f[0], 0), mix(255, f[1], 0), mix(255, f[2], 0));
  auto put = [&](uint32_t* d, int l) {
    if (l == 0)
      return;
    uint32_t old = *d;
    if (l == 255) {
      *d = (old & alpha_mask) | ink;
      return;
    }
    *d = (old & alpha_mask) |
         rgb_of(mix(l, f[0], channel(old, 16)), mix(l, f[1], channel(old, 8)), mix(l, f[2], channel(old, 0)));
  };
  for (int dy = y0; dy < y1; dy++) {
    uint32_t* d = row(dy);
    const uint32_t* s = glyph.row((int)((dy - top) / zoom));
    if (zoom == 1) {
      // Text at the bitmap's own scale: no division per pixel.
      s += x0 - left;
      for (int dx = x0; dx < x1; dx++, s++)
        put(d + dx, channel(*s, 8));
    } else {
      for (int dx = x0; dx < x1; dx++)
        put(d + dx, channel(s[(dx - left) / zoom], 8));
    }
  }
}

void tesk_bitmap::DrawBitmapIgnoreAlpha(const tesk_bitmap& source, int x, int y)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawBitmapIgnoreAlpha(), pixel data dest failed?\n");
    return;
  }
  if (!source.pixels_) {
    access_failed("Error in tesk_bitmap::DrawBitmapIgnoreAlpha(), pixel data src failed?\n");
    return;
  }
  if (&source == this) {
    tesk_bitmap copy(source);
    DrawBitmapIgnoreAlpha(copy, x, y);
    return;
  }
  blit(source, x, y, 0);
}

void tesk_bitmap::DrawBitmapUseAlpha(const tesk_bitmap& source, int x, int y)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawBitmapUseAlpha(), pixel data dest failed?\n");
    return;
  }
  if (!source.pixels_) {
    access_failed("Error in tesk_bitmap::DrawBitmapUseAlpha(), pixel data src failed?\n");
    return;
  }
  if (&source == this) {
    tesk_bitmap copy(source);
    DrawBitmapUseAlpha(copy, x, y);
    return;
  }
  blit(source, x, y, 1);
}

// The source's layout rectangle at layout (x, y), clipped, by device pixels: each one takes
// the source device pixel at the same place in layout units.
void tesk_bitmap::blit(const tesk_bitmap& source, int x, int y, int use_alpha)
{
  int x0, x1, y0, y1;
  long long left = (long long)x * scale_, top = (long long)y * scale_;
  if (!clip_run(left, (long long)source.width_ * scale_, GetDeviceWidth(), &x0, &x1) ||
      !clip_run(top, (long long)source.height_ * scale_, GetDeviceHeight(), &y0, &y1))
    return;
  int same = source.scale_ == scale_;
  for (int dy = y0; dy < y1; dy++) {
    uint32_t* d = row(dy);
    const uint32_t* s = source.row((int)((dy - top) * source.scale_ / scale_));
    if (same && !use_alpha) {
      memcpy(d + x0, s + (x0 - left), (size_t)(x1 - x0) * sizeof(uint32_t));
      continue;
    }
    for (int dx = x0; dx < x1; dx++) {
      uint32_t p = same ? s[dx - left] : s[(dx - left) * source.scale_ / scale_];
      if (!use_alpha) {
        d[dx] = p;
        continue;
      }
      int a = channel(p, 24);
      d[dx] = (d[dx] & alpha_mask) |
              rgb_of((channel(p, 16) * a) >> 8, (channel(p, 8) * a) >> 8, (channel(p, 0) * a) >> 8);
    }
  }
}

void tesk_bitmap::DrawFilledCircle(int cx, int cy, int radius, const tesk_color& colour)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawFilledCircle(), pixel data failed?\n");
    return;
  }
  long long r = radius < 0 ? 0 : radius;
  if ((long long)cy - r >= height_ || (long long)cy + r < 0)
    return;
  uint32_t rgb = rgb_of(colour);
  if (fine()) {
    fine_circle(cx, cy, r, rgb);
    return;
  }
  long long top = std::max((long long)cy - r, 0LL);
  long long bottom = std::min((long long)cy + r, (long long)height_ - 1);
  for (long long y = top; y <= bottom; y++) {
    double dy = (double)(y - cy);
    long long d = (long long)std::sqrt((double)r * (double)r + (double)r - dy * dy);
    long long left = (long long)cx - d;
    long long right = (long long)cx + d;
    if (left >= width_ || right < 0)
      continue;
    span_rgb(left, right, y, rgb);
  }
}

// Columns x1..x2 (x1 <= x2) of row y, clipped.
void tesk_bitmap::span_rgb(long long x1, long long x2, long long y, uint32_t rgb)
{
  if (y < 0 || y >= height_ || x2 < 0 || x1 >= width_)
    return;
  int from = (int)std::max(x1, 0LL) * scale_;
  int to = ((int)std::min(x2, (long long)width_ - 1) + 1) * scale_;
  for (int dy = 0; dy < scale_; dy++) {
    uint32_t* d = row((int)y * scale_ + dy);
    for (int x = from; x < to; x++)
      d[x] = (d[x] & alpha_mask) | rgb;
  }
}

void tesk_bitmap::DrawFilledRectangle(int x1, int y1, int x2, int y2, const tesk_color& colour)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawFilledRectangle(), pixel data failed?\n");
    return;
  }
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right < 0 || bottom < 0 || left >= width_ || top >= height_)
    return;
  uint32_t rgb = rgb_of(colour);
  int last = std::min(bottom, height_ - 1);
  for (int y = std::max(top, 0); y <= last; y++)
    span_rgb(left, right, y, rgb);
}

void tesk_bitmap::DrawXGradientRectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                                         const tesk_color& second)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawXGradientRectangle(), pixel data failed?\n");
    return;
  }
  gradient_rectangle(x1, y1, x2, y2, first, second, 1);
}

void tesk_bitmap::DrawYGradientRectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                                         const tesk_color& second)
{
  if (!pixels_) {
    access_failed("Error in tesk_bitmap::DrawYGradientRectangle(), pixel data failed?\n");
    return;
  }
  gradient_rectangle(x1, y1, x2, y2, first, second, 0);
}

void tesk_bitmap::gradient_rectangle(int x1, int y1, int x2, int y2, const tesk_color& first,
                                     const tesk_color& second, int along_x)
{
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right < 0 || bottom < 0 || left >= width_ || top >= height_)
    return;
  long long span = along_x ? (long long)right - left : (long long)bottom - top;
  ramp colours(first, second, span + 2);
  int x0 = std::max(left, 0), xl = std::min(right, width_ - 1);
  int y0 = std::max(top, 0), yl = std::min(bottom, height_ - 1);
  if (along_x) {
    // One row of the ramp, then every row gets the same columns.
    uint32_t* ramp_row = (uint32_t*)malloc((size_t)(xl - x0 + 1) * sizeof(uint32_t));
    if (!ramp_row)
      return;
    for (int x = x0; x <= xl; x++) {
      colours.advance(1);
      ramp_row[x - x0] = colours.rgb();
    }
    for (int y = y0 * scale_; y < (yl + 1) * scale_; y++) {
      uint32_t* d = row(y);
      for (int x = x0 * scale_; x < (xl + 1) * scale_; x++)
        d[x] = (d[x] & alpha_mask) | ramp_row[x / scale_ - x0];
    }
    free(ramp_row);
    return;
  }
  for (int y = y0; y <= yl; y++) {
    colours.advance(1);
    span_rgb(x0, xl, y, colours.rgb());
  }
}

void tesk_bitmap::DrawLine(int x1, int y1, int x2, int y2, const tesk_color& colour)
{
  if (fine() && pixels_)
    fine_line(x1, y1, x2, y2, colour, colour);
  else
    line_rgb(x1, y1, x2, y2, rgb_of(colour));
}

// Along the major axis (chosen as DrawLine does) every device position of the two end
// blocks and those between; across it a run of scale pixels whose start is the line
// through the blocks' centres, rounded, so a slope steps one device pixel at a time.
// Runs are kept within the bounding box of the end blocks.
void tesk_bitmap::fine_line(long long x1, long long y1, long long x2, long long y2, const tesk_color& first,
                            const tesk_color& second)
{
  const long long s = scale_;
  const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
  const int x_major = dy < dx;
  const long long a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  const long long a2 = x_major ? x2 : y2, b2 = x_major ? y2 : x2;
  const long long major = x_major ? dx : dy;
  const long long dir = a2 >= a1 ? 1 : -1;
  const long long count = (major + 1) * s;
  const long long start = dir > 0 ? a1 * s : a1 * s + s - 1;
  const long long limit = x_major ? GetDeviceWidth() : GetDeviceHeight();
  const long long across = x_major ? GetDeviceHeight() : GetDeviceWidth();
  long long first_n, last_n;
  if (dir > 0) {
    first_n = std::max(0LL, -start);
    last_n = std::min(count - 1, limit - 1 - start);
  } else {
    first_n = std::max(0LL, start - (limit - 1));
    last_n = std::min(count - 1, start);
  }
  if (first_n > last_n)
    return;
  const long long low = std::max(std::min(b1, b2) * s, 0LL);
  const long long high = std::min(std::max(b1, b2) * s + s - 1, across - 1);
  if (low > high)
    return;
  ramp colours(first, second, count);
  colours.advance(first_n);
  for (long long n = first_n; n <= last_n; n++) {
    const long long a = start + dir * n;
    long long b = b1 * s;
    if (major > 0) {
      // Device run start = floor(s * v + 1/2), v the line's layout coordinate across at
      // the centre of device position a, whose layout coordinate along is (2a + 1 - s) / 2s.
      __int128 num = (__int128)2 * s * b1 * major + (__int128)(2 * a + 1 - s - 2 * s * a1) * (b2 - b1) * dir + major;
      b = (long long)floor_div(num, 2 * major);
    }
    const long long from = std::max(b, low), to = std::min(b + s - 1, high);
    const uint32_t rgb = colours.rgb();
    for (long long c = from; c <= to; c++) {
      uint32_t* d = x_major ? row((int)c) + a : row((int)a) + c;
      *d = (*d & alpha_mask) | rgb;
    }
    colours.advance(1);
  }
}

void tesk_bitmap::device_span(long long x1, long long x2, long long y, uint32_t rgb)
{
  if (y < 0 || y >= GetDeviceHeight() || x2 < 0 || x1 >= GetDeviceWidth())
    return;
  uint32_t* d = row((int)y);
  const long long last = std::min(x2, (long long)GetDeviceWidth() - 1);
  for (long long x = std::max(x1, 0LL); x <= last; x++)
    d[x] = (d[x] & alpha_mask) | rgb;
}

// The device pixels whose centres lie within radius + 1/2 layout pixels of the centre of
// the block (cx, cy), the disc that the layout rule r * r + r draws in whole pixels. In
// half device pixels: (2i + 1 - s(2cx + 1))^2 + (2j + 1 - s(2cy + 1))^2 <= (s(2r + 1))^2.
void tesk_bitmap::fine_circle(long long cx, long long cy, long long radius, uint32_t rgb)
{
  const long long s = scale_;
  const long long mid_x = s * (2 * cx + 1), mid_y = s * (2 * cy + 1);
  const __int128 reach = (__int128)(s * (2 * radius + 1)) * (s * (2 * radius + 1));
  const long long top = std::max((cy - radius) * s, 0LL);
  const long long bottom = std::min((cy + radius) * s + s - 1, (long long)GetDeviceHeight() - 1);
  for (long long j = top; j <= bottom; j++) {
    const long long off = 2 * j + 1 - mid_y;
    const __int128 rest = reach - (__int128)off * off;
    if (rest < 0)
      continue;
    long long d = (long long)std::sqrt((double)rest);
    while ((__int128)d * d > rest)
      d--;
    while ((__int128)(d + 1) * (d + 1) <= rest)
      d++;
    // |2i + 1 - mid_x| <= d
    const long long left = (long long)-floor_div(-(mid_x - 1 - d), 2);
    const long long right = (long long)floor_div(mid_x - 1 + d, 2);
    device_span(left, right, j, rgb);
  }
}

// The walk of DrawLine, started at the first step that lands inside the bitmap along the
// major axis, so a line with far-away end points costs no more than one across the bitmap.
void tesk_bitmap::line_rgb(long long x1, long long y1, long long x2, long long y2, uint32_t rgb)
{
  if (!pixels_)
    return;
  if (x1 == x2 && y1 == y2) {
    put_rgb(x1, y1, rgb);
    return;
  }
  // Panel borders are long rows: fill them as one span, not pixel by pixel.
  if (y1 == y2) {
    span_rgb(std::min(x1, x2), std::max(x1, x2), y1, rgb);
    return;
  }
  long long dx = std::llabs(x1 - x2), dy = std::llabs(y1 - y2);
  int x_major = dy < dx;
  // Work in (major, minor) coordinates from the end with the smaller major coordinate.
  long long a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  long long a2 = x_major ? x2 : y2, b2 = x_major ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  long long major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int limit = x_major ? width_ : height_;
  long long first = std::max(0LL, -a1);
  long long last = std::min(major, (long long)limit - 1 - a1);
  if (first > last)
    return;
  long long step = (b2 > b1) - (b2 < b1);
  long long e0 = major / 2;
  // Minor moves made before step n: the error stays in [0, major) after each step.
  __int128 behind = (__int128)first * minor - e0;
  long long moves = behind > 0 ? (long long)((behind + major - 1) / major) : 0;
  long long error = (long long)((__int128)e0 - (__int128)first * minor + (__int128)moves * major);
  long long b = b1 + step * moves;
  for (long long n = first; n <= last; n++) {
    long long a = a1 + n;
    if (x_major)
      put_rgb(a, b, rgb);
    else
      put_rgb(b, a, rgb);
    error -= minor;
    if (error < 0) {
      b += step;
      error += major;
    }
  }
}

void tesk_bitmap::DrawGradientLine(int x1, int y1, int x2, int y2, const tesk_color& first,
                                   const tesk_color& second)
{
  if (!pixels_)
    return;
  if (fine()) {
    fine_line(x1, y1, x2, y2, first, second);
    return;
  }
  long long dx = std::llabs((long long)x2 - x1), dy = std::llabs((long long)y2 - y1);
  int x_major = dy < dx;
  long long major = x_major ? dx : dy, minor = x_major ? dy : dx;
  long long a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  long long a2 = x_major ? x2 : y2, b2 = x_major ? y2 : x2;
  long long a_step = a2 >= a1 ? 1 : -1;
  long long b_step = (b2 > b1) - (b2 < b1);
  int limit = x_major ? width_ : height_;
  // Steps n in [0, major] whose major coordinate a1 + a_step * n lies inside the bitmap.
  long long first_n, last_n;
  if (a_step > 0) {
    first_n = std::max(0LL, -a1);
    last_n = std::min(major, (long long)limit - 1 - a1);
  } else {
    first_n = std::max(0LL, a1 - (limit - 1));
    last_n = std::min(major, a1);
  }
  if (first_n > last_n)
    return;
  ramp colours(first, second, major + 1);
  colours.advance(first_n);
  long long e0 = -(major / 2);
  // From two pixels on, the error stays in [-major, 0) after each step, which fixes
  // the moves made so far; a two-pixel line moves at its only step.
  long long moves = first_n;
  if (major >= 2) {
    __int128 q = floor_div((__int128)e0 + (__int128)first_n * minor, major) + 1;
    moves = first_n > 0 && q > 0 ? (long long)q : 0;
  }
  long long error = (long long)((__int128)e0 + (__int128)first_n * minor - (__int128)moves * major);
  long long b = b1 + b_step * moves;
  for (long long n = first_n; n <= last_n; n++) {
    long long a = a1 + a_step * n;
    uint32_t rgb = colours.rgb();
    if (x_major)
      put_rgb(a, b, rgb);
    else
      put_rgb(b, a, rgb);
    colours.advance(1);
    error += minor;
    if (error >= 0) {
      b += b_step;
      error -= major;
    }
  }
}

void tesk_bitmap::DrawPolygon(int count, wxPoint* points, int x_offset, int y_offset,
                              const tesk_color& outline, const tesk_color& fill)
{
  if (count < 3 || !points) {
    tesk_log(TESK_LOG_ERROR, "Error in tesk_bitmap::DrawPolygon(), only got %d points, need a minimum of 3.\n",
             count);
    return;
  }
  if (count >= max_polygon_points) {
    tesk_log(TESK_LOG_ERROR, "Error in tesk_bitmap::DrawPolygon(), got %d points, max is %d.\n", count,
             max_polygon_points);
    return;
  }
  if (!pixels_)
    return;
  auto px = [&](int i) { return (long long)points[i].x + x_offset; };
  auto py = [&](int i) { return (long long)points[i].y + y_offset; };
  uint32_t fill_rgb = rgb_of(fill);
  if (fine()) {
    // The corners at their blocks' device pixels; the outline then covers the edges.
    const long long s = scale_, inset = (scale_ - 1) / 2;
    fill_polygon(
        count, [&](int i) { return px(i) * s + inset; }, [&](int i) { return py(i) * s + inset; },
        GetDeviceHeight(), [&](long long a, long long b, long long y) { device_span(a, b, y, fill_rgb); });
    for (int i = 0; i < count; i++) {
      int prev = i == 0 ? count - 1 : i - 1;
      fine_line(px(i), py(i), px(prev), py(prev), outline, outline);
    }
    return;
  }
  fill_polygon(count, px, py, height_, [&](long long a, long long b, long long y) { span_rgb(a, b, y, fill_rgb); });
  uint32_t outline_rgb = rgb_of(outline);
  for (int i = 0; i < count; i++) {
    int prev = i == 0 ? count - 1 : i - 1;
    line_rgb(px(i), py(i), px(prev), py(prev), outline_rgb);
  }
}

void draw_thin_border(tesk_bitmap& bitmap, const tesk_color& colour, int width, int height)
{
  bitmap.DrawLine(0, 1, 0, height - 1, colour);
  bitmap.DrawLine(1, 0, width - 1, 0, colour);
  bitmap.DrawLine(width - 1, 1, width - 1, height - 1, colour);
  bitmap.DrawLine(1, height - 1, width - 1, height - 1, colour);
  const tesk_color black(0, 0, 0);
  bitmap.DrawPixel(0, 0, black);
  bitmap.DrawPixel(width - 1, 0, black);
  bitmap.DrawPixel(0, height - 1, black);
  bitmap.DrawPixel(width - 1, height - 1, black);
}

void draw_strong_border(tesk_bitmap& bitmap, int width, int height, int sides, const tesk_color* colour)
{
  const tesk_color primary = colour ? *colour : tesk_color(255, 255, 255);
  const tesk_color secondary = colour ? *colour : tesk_color(128, 128, 128);
  if (sides & 8) {
    bitmap.DrawLine(0, 0, 0, height, primary);
    bitmap.DrawLine(1, 0, 1, height, secondary);
  }
  if (sides & 2) {
    bitmap.DrawLine(width - 1, 0, width - 1, height, primary);
    bitmap.DrawLine(width - 2, 0, width - 2, height, primary);
  }
  if (sides & 1)
    bitmap.DrawLine(0, 0, width, 0, primary);
  if (sides & 4)
    bitmap.DrawLine(0, height - 1, width, height - 1, primary);
}
