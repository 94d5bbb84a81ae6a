#include "tesk_core/tesk_time.h"

#include "tesk_core/notify.h"

#include <cerrno>
#include <ctime>
#include <sys/time.h>

int64_t tesk_gettimeofday_useconds()
{
  struct timeval now;
  if (gettimeofday(&now, nullptr) != 0) {
    library_code_notify("Error in tesk_gettimeofday_useconds(), syscall failed.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
    return 0;
  }
  return (int64_t)now.tv_sec * 1000000 + now.tv_usec;
}

int64_t tesk_monotonic_useconds()
{
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (int64_t)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

void tesk_sleep_ms(int ms)
{
  if (ms <= 0)
    return;
  struct timespec wait = {ms / 1000, (long)(ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}
