#include "tesk_core/angle.h"

#include <cmath>
#include <cstdlib>

int tesk_calc_angle(int x, int y)
{
  if (x == 0 && y == 0)
    return 90;
  int a = (int)floor(atan(fabs(y / (x + 0.001))) * 360 / 6.2832 + 0.5);
  if (x >= 0 && y < 0)
    a = -a;
  else if (x < 0 && y < 0)
    a = a - 180;
  else if (x < 0)
    a = 180 - a;
  if (a < 0)
    a += 360;
  return a;
}
