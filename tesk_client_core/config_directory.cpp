#include "tesk_client_core/config_directory.h"

#include "tesk_core/buffer.h"
#include "tesk_core/files.h"
#include "tesk_core/notify.h"

#include <cstdlib>
#include <cstring>

namespace {

char* config_directory_path = nullptr;

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_CLIENT_CORE);
}

// The platform's per-user folder for application settings.
void first_candidate(const char* home, const char* base, Buffer& path)
{
#ifdef __APPLE__
  path.append(home);
  path.append("/Library/");
#else
  const char* xdg = getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    path.append(xdg);
  } else {
    path.append(home);
    path.append("/.config");
  }
  path.append("/");
#endif
  path.append(base);
}

}  // namespace

int tesk_client_verify_config_directory_path(const char* path)
{
  int ok = tesk_create_and_check_writeable_directory(path, 0700, nullptr);
  Buffer text("Checking config directory: ");
  text.append(path);
  if (!ok)
    text.append(" [FAIL]");
  notify(text.text(), TESK_NOTIFY_INFO);
  return ok;
}

int tesk_client_set_up_config_directory(const char* base_name)
{
  if (!base_name)
    return 0;
  if (config_directory_path) {
    notify("Error in tesk_client_set_up_config_directory(), attempt to change config directory path "
           "after initial configuration.",
           TESK_NOTIFY_BAD_CALL);
    Buffer text("Old path '");
    text.append(config_directory_path);
    text.append("', new base name '");
    text.append(base_name);
    text.append("'");
    notify(text.text(), TESK_NOTIFY_INFO);
  }
  const char* home = getenv("HOME");
  if (!home) {
    notify("Error in tesk_client_set_up_config_directory(), unable to fetch home directory - please "
           "set HOME environment variable and restart.",
           TESK_NOTIFY_BAD_CALL);
    return 0;
  }

  Buffer candidates[4];
  first_candidate(home, base_name, candidates[0]);
  candidates[1].append(".");
  candidates[1].append(base_name);
  candidates[2].append("/tmp/");
  candidates[2].append(base_name);
  candidates[3].append(base_name);

  for (const Buffer& candidate : candidates) {
    if (!tesk_client_verify_config_directory_path(candidate.text()))
      continue;
    free(config_directory_path);
    config_directory_path = strdup(candidate.text());
    Buffer text("tesk_client_set_up_config_directory() - got final config directory '");
    text.append(config_directory_path);
    text.append("'");
    notify(text.text(), TESK_NOTIFY_INFO);
    return 1;
  }
  notify("tesk_client_set_up_config_directory() - Giving up.  Cannot create config directory.",
         TESK_NOTIFY_FATAL);
  return 0;
}

const char* tesk_client_get_config_directory_path()
{
  return config_directory_path;
}

void tesk_client_forget_config_directory()
{
  free(config_directory_path);
  config_directory_path = nullptr;
}
