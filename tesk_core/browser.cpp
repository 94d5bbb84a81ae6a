#include "tesk_core/browser.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

#ifdef __APPLE__
const char* const url_handler = "open";
#else
const char* const url_handler = "xdg-open";
#endif

constexpr int max_url_length = 1023;

void reap_handler(pid_t pid)
{
  int status;
  waitpid(pid, &status, 0);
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
  // The handler may run as long as the browser does: reap it off the caller's thread.
  std::thread(reap_handler, pid).detach();
  return 1;
}
