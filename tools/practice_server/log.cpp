#include "tools/practice_server/log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <unistd.h>

void practice_log(const char* format, ...)
{
  char line[1024];
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  int used = (int)strftime(line, sizeof line, "%H:%M:%S ", &local);
  va_list args;
  va_start(args, format);
  int n = vsnprintf(line + used, sizeof line - used - 1, format, args);
  va_end(args);
  if (n < 0)
    n = 0;
  used += n;
  if (used > (int)sizeof line - 2)
    used = (int)sizeof line - 2;
  line[used++] = '\n';
  ssize_t ignored = write(STDERR_FILENO, line, used);
  (void)ignored;
}
