#include "tesk_client_core/timing_trace.h"

#include "tesk_core/tesk_time.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int tesk_trace_on = 0;

namespace {

constexpr int max_marks = 8;
constexpr int max_mark_bytes = 255;
constexpr int max_event_bytes = 128;

int trace_fd = -1;
char marks[max_marks][max_mark_bytes + 1];
int mark_count = 0;

void read_marks(const char* list)
{
  mark_count = 0;
  while (list && *list && mark_count < max_marks) {
    const char* end = strchr(list, '|');
    size_t n = end ? (size_t)(end - list) : strlen(list);
    if (n > (size_t)max_mark_bytes)
      n = max_mark_bytes;
    memcpy(marks[mark_count], list, n);
    marks[mark_count][n] = 0;
    mark_count++;
    list = end ? end + 1 : nullptr;
  }
}

}  // namespace

int tesk_trace_start_from_environment()
{
  const char* path = getenv("RUVANE_TRACE");
  if (tesk_trace_on || !path || !*path)
    return tesk_trace_on;
  // Never through a symbolic link planted at the path.
  trace_fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (trace_fd < 0)
    return 0;
  read_marks(getenv("RUVANE_TRACE_MARK"));
  tesk_trace_on = 1;
  tesk_trace("trace_start", (long long)getpid());
  return 1;
}

void tesk_trace(const char* event, long long value)
{
  if (!tesk_trace_on || !event)
    return;
  char line[max_event_bytes];
  int n = snprintf(line, sizeof line, "%lld %.64s %lld\n", (long long)tesk_monotonic_useconds(), event, value);
  if (n > 0 && n < (int)sizeof line && write(trace_fd, line, (size_t)n) != n)
    tesk_trace_stop();
}

int tesk_trace_mark_index(const char* line, int length)
{
  if (!tesk_trace_on || !line)
    return -1;
  for (int i = 0; i < mark_count; i++)
    if ((int)strlen(marks[i]) == length && memcmp(marks[i], line, (size_t)length) == 0)
      return i;
  return -1;
}

void tesk_trace_stop()
{
  tesk_trace_on = 0;
  if (trace_fd >= 0)
    close(trace_fd);
  trace_fd = -1;
}
