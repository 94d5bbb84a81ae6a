#include "tesk_core/browser.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"
#include "tesk_core/threads.h"

#include <cstdint>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

#ifdef __APPLE__
const char* const url_handler = "open";
#else
const char* const url_handler = "xdg-open";
#endif

constexpr int max_url_length = 1023;

// The handler may run as long as the browser does: reap it off the main thread.
void reap_handler(void* pid)
{
  int status;
  waitpid((pid_t)(intptr_t)pid, &status, 0);
}

}  // namespace

int tesk_http_fork(const char* url)
{
  if (!url || !*url)
    return 0;
  char bounded[max_url_length + 1];
  int n = 0;
  for (; url[n] && n < max_url_length; n++)
    bounded[n] = url[n];
  bounded[n] = 0;

  char* argv[] = {(char*)url_handler, bounded, nullptr};
  pid_t pid;
  int error = posix_spawnp(&pid, url_handler, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Buffer text("tesk_http_fork() failed with errno ");
    text.append_int(error);
    text.append(".");
    library_code_notify(text.text(), TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
    return 0;
  }
  if (!tesk_thread_create("url handler reaper", reap_handler, (void*)(intptr_t)pid)) {
    int status;
    waitpid(pid, &status, 0);
  }
  return 1;
}
