#pragma once
// A drawing colour: three signed components, each meant to lie in 0..255.
// Only the low 8 bits reach a pixel; gradients do their arithmetic on the full ints.

struct tesk_color
{
  int red;
  int green;
  int blue;

  constexpr tesk_color() : red(0), green(0), blue(0) {}
  constexpr tesk_color(int r, int g, int b) : red(r), green(g), blue(b) {}
};

inline bool operator==(const tesk_color& a, const tesk_color& b)
{
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

inline bool operator!=(const tesk_color& a, const tesk_color& b)
{
  return !(a == b);
}
