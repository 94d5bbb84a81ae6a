#include "client/panels/status/sky_drawing.h"

#include "tesk_core/random.h"
#include "tesk_video/colors.h"

#include <algorithm>

namespace {

// Minutes of the day where the light changes.
constexpr int dawn_start = 360;        // the sky starts to brighten
constexpr int dawn_length = 75;
constexpr int dusk_start = 1125;       // the sky starts to darken
constexpr int dusk_end = 1200;
constexpr int dawn_glow_first = 330, dawn_glow_last = 479, dawn_glow_length = 150;
constexpr int dusk_glow_first = 1050, dusk_glow_last = 1229, dusk_glow_end = 1230, dusk_glow_length = 180;
// Where sun and moon stand at minute 0, in 1440ths of the strip width.
constexpr int sun_offset = 2052;
constexpr int moon_offset = 612;

constexpr int peak_clear = 255;
constexpr int peak_dim = 208;
constexpr tesk_color blind_edge(160, 160, 160);
constexpr tesk_color sun_outer(255, 255, 0), sun_inner(255, 255, 255);
constexpr tesk_color moon_outer(192, 192, 192), moon_inner(255, 255, 255);
constexpr tesk_color dim_sun_outer(208, 208, 208), dim_sun_inner(224, 224, 224);
constexpr tesk_color dim_moon_outer(128, 128, 128), dim_moon_inner(192, 192, 192);

float random_float(Random& r)
{
  float value = (float)r.frnd();
  return value < 1.0f ? value : 0.99999994f;
}

// 0..n-1, as the process-wide xrand(n).
int random_below(Random& r, int n)
{
  uint64_t low = r.iterate() & 0xFFFFu;
  return (int)((low * (uint64_t)n) >> 16);
}

int sky_level(int e, int peak)
{
  if (e < dawn_start)
    return 0;
  if (e < dawn_start + dawn_length)
    return (e - dawn_start) * peak / dawn_length;
  if (e < dusk_start)
    return peak;
  if (e < dusk_end)
    return (dusk_end - e) * peak / dawn_length;
  return 0;
}

tesk_color glow(int q, const tesk_color& sky)
{
  if (q > 255)
    q = 510 - q;
  return tesk_color(std::max(q, sky.red), std::max(q / 2, sky.green), std::max(q / 3, sky.blue));
}

// x wrapped once when past the doubled strip.
long long wrap(long long x, long long twice_width)
{
  return x > twice_width ? x - twice_width : x;
}

void edges(tesk_bitmap& bitmap, int w, int h, const tesk_color& colour)
{
  bitmap.DrawLine(0, 0, 0, h, colour);
  bitmap.DrawLine(w - 1, 0, w - 1, h, colour);
}

}  // namespace

void tesk_make_sky_stars(Random& r, tesk_sky_star* stars, int count)
{
  for (int i = 0; i < count; i++) {
    tesk_sky_star& s = stars[i];
    s.x = random_float(r);
    s.y = random_float(r);
    const int b = 192 + random_below(r, 64);
    if (r.iterate() & 3) {
      s.blue = b;
      s.green = (random_below(r, b) + 3 * b) >> 2;
      s.red = (3 * s.green + random_below(r, s.green)) >> 2;
    } else {
      s.red = b;
      s.green = (3 * random_below(r, b) + b) >> 2;
      s.blue = (s.green + 3 * random_below(r, s.green)) >> 2;
    }
  }
}

int tesk_sky_minute(int minute)
{
  const int m = minute % tesk_minutes_per_day;
  return m < 0 ? m + tesk_minutes_per_day : m;
}

tesk_sky_look tesk_sky_look_of(const tesk_sky_view& view, int width)
{
  tesk_sky_look look;
  if (!view.sky_visible)
    return look;
  const int e = tesk_sky_minute(view.minute);
  look.visible = 1;
  look.dim = view.overcast || !view.outside;
  look.level = sky_level(e, look.dim ? peak_dim : peak_clear);
  look.offset = e * (2LL * width) / tesk_minutes_per_day;
  if (e >= dawn_glow_first && e <= dawn_glow_last) {
    look.glow = 1;
    look.glow_strength = 510 * (e - dawn_glow_first) / dawn_glow_length;
  } else if (e >= dusk_glow_first && e <= dusk_glow_last) {
    look.glow = 2;
    look.glow_strength = 510 * (dusk_glow_end - e) / dusk_glow_length;
  }
  return look;
}

// Drawn from the look alone, so that equal looks can never paint different pixels.
void tesk_draw_sky(tesk_bitmap& bitmap, const tesk_sky_view& view, const tesk_sky_star* stars, int count)
{
  const int w = bitmap.GetWidth();
  const int h = bitmap.GetHeight();
  const tesk_sky_look look = tesk_sky_look_of(view, w);
  if (!look.visible) {
    bitmap.Clear(tesk_BLACK);
    edges(bitmap, w, h, blind_edge);
    return;
  }
  const long long twice = 2LL * w;
  const long long g = look.offset;
  const int dim = look.dim;
  const int peak = dim ? peak_dim : peak_clear;
  const int l = look.level;
  const tesk_color sky(l / 3, 2 * l / 3, l);
  bitmap.Clear(sky);

  if (look.glow == 1)
    bitmap.DrawXGradientRectangle(0, 0, w / 8, h, glow(look.glow_strength, sky), sky);
  else if (look.glow == 2)
    bitmap.DrawXGradientRectangle(w - w / 8, 0, w - 1, h, sky, glow(look.glow_strength, sky));

  int k = peak - l;
  if (dim)
    k /= 2;
  for (int i = 0; i < count; i++) {
    const tesk_sky_star& s = stars[i];
    const long long sx = wrap((long long)(s.x * (float)w * 2.0f) + g, twice);
    if (sx >= w)
      continue;
    const long long sy = (long long)(s.y * (float)h * 2.0f);
    const tesk_color c(std::max(k * s.red / peak, sky.red), std::max(k * s.green / peak, sky.green),
                       std::max(k * s.blue / peak, sky.blue));
    bitmap.DrawPixel((int)sx, (int)sy, c);
  }

  const int radius = h / 5;
  const long long sun_x = wrap(w * (long long)sun_offset / tesk_minutes_per_day + g, twice);
  const long long moon_x = wrap(w * (long long)moon_offset / tesk_minutes_per_day + g, twice);
  bitmap.DrawFilledCircle((int)sun_x, h / 2, radius + 1, dim ? dim_sun_outer : sun_outer);
  bitmap.DrawFilledCircle((int)sun_x, h / 2, radius, dim ? dim_sun_inner : sun_inner);
  bitmap.DrawFilledCircle((int)moon_x, h / 2, radius + 1, dim ? dim_moon_outer : moon_outer);
  bitmap.DrawFilledCircle((int)moon_x, h / 2, radius, dim ? dim_moon_inner : moon_inner);
  edges(bitmap, w, h, tesk_WHITE);
}

const char* tesk_sky_tooltip(const tesk_sky_view& view)
{
  if (!view.sky_visible)
    return "You can't see the sky from here.";
  if (view.overcast)
    return view.outside ? "It is cloudy and overcast." : "You can see the overcast sky from here.";
  return view.outside ? "The sky is clear." : "You can see the clear sky from here.";
}
