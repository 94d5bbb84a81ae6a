#include "client/panels/status/bar_arithmetic.h"

int tesk_bar_length(int value, int maximum, int width)
{
  if (width <= 0)
    return 0;
  long long m = maximum > 0 ? maximum : 1;
  long long n = (long long)value * width / m;
  if (n < 0)
    return 0;
  if (n > width)
    return width;
  return (int)n;
}

int tesk_hundred_marks_shown(int maximum, int width)
{
  if (maximum <= 100 || width <= 0)
    return 0;
  return 100LL * width >= (long long)tesk_min_mark_spacing * maximum;
}

int tesk_hundred_mark_column(int x, int mark_value, int maximum, int width)
{
  long long m = maximum > 0 ? maximum : 1;
  return x + (int)((long long)mark_value * width / m);
}
