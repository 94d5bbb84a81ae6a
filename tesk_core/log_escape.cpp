#include "tesk_core/log_escape.h"

#include <cstdio>
#include <cstring>

const char* tesk_log_escape(const char* text, char* out, int capacity)
{
  if (!out || capacity < 1)
    return out;
  int used = 0;
  for (const unsigned char* p = (const unsigned char*)(text ? text : ""); *p; p++) {
    char piece[8];
    if (*p == '\\')
      strcpy(piece, "\\\\");
    else if (*p < 32 || *p == 127)
      snprintf(piece, sizeof piece, "\\x%02x", *p);
    else {
      piece[0] = (char)*p;
      piece[1] = 0;
    }
    int n = (int)strlen(piece);
    if (used + n > capacity - 1)
      break;
    memcpy(out + used, piece, n);
    used += n;
  }
  out[used] = 0;
  return out;
}
