#include "tesk_core/buffer.h"

#include <cstdio>

void Buffer::append_int(long long value)
{
  char digits[32];
  snprintf(digits, sizeof digits, "%lld", value);
  append(digits);
}
