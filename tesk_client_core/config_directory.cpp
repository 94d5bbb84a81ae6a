#include "tesk_client_core/config_directory.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"
#include "tesk_core/private_directory.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

char* config_directory_path = nullptr;
Buffer refusal;

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_CLIENT_CORE);
}

// The platform's folder for per-user application settings, which holds base's folder.
void settings_parent(const char* home, Buffer& path)
{
#ifdef __APPLE__
  path.append(home);
  path.append("/Library");
#else
  const char* xdg = getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    path.append(xdg);
  } else {
    path.append(home);
    path.append("/.config");
  }
#endif
}

// Checks path as a configuration folder; 1 when usable, else 0 with why in reason.
int verify(const char* path, Buffer* reason)
{
  int ok = tesk_make_private_directory(path, reason);
  Buffer text("Checking config directory: ");
  text.append(path);
  if (!ok)
    text.append(" [FAIL]");
  notify(text.text(), TESK_NOTIFY_INFO);
  return ok;
}

// The folder for base inside parent (made if missing) in out, with the parent's
// symbolic links resolved, so that the folders checked are the folders used; 1 when
// it is usable, else 0 with why in reason.
int find_folder(const char* parent, const char* base, Buffer& out, Buffer& reason)
{
  if (!tesk_make_directories(parent, &reason))
    return 0;
  char resolved[PATH_MAX];
  if (!realpath(parent, resolved)) {
    reason.append("'");
    reason.append(parent);
    reason.append("' cannot be found (");
    reason.append(strerror(errno));
    reason.append(")");
    return 0;
  }
  if (!tesk_path_is_owner_controlled(resolved, &reason))
    return 0;
  out.append(resolved);
  if (strcmp(resolved, "/") != 0)
    out.append("/");
  out.append(base);
  return verify(out.text(), &reason);
}

}  // namespace

int tesk_client_verify_config_directory_path(const char* path)
{
  return verify(path, nullptr);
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
  tesk_client_forget_config_directory();
  const char* home = getenv("HOME");
  Buffer folder;
  if (!home) {
    refusal.append("the HOME environment variable is not set");
    notify("Error in tesk_client_set_up_config_directory(), unable to fetch home directory - please "
           "set HOME environment variable and restart.",
           TESK_NOTIFY_BAD_CALL);
  } else {
    Buffer parent;
    settings_parent(home, parent);
    // No fallback to a folder in the working directory or /tmp: another user could
    // have made it first and would then control settings, sound pack and pins.
    if (find_folder(parent.text(), base_name, folder, refusal)) {
      config_directory_path = strdup(folder.text());
      Buffer text("tesk_client_set_up_config_directory() - got final config directory '");
      text.append(config_directory_path);
      text.append("'");
      notify(text.text(), TESK_NOTIFY_INFO);
      return 1;
    }
  }
  Buffer text("tesk_client_set_up_config_directory() - Giving up, nothing will be saved: ");
  text.append(refusal.text());
  text.append(".");
  notify(text.text(), TESK_NOTIFY_FATAL);
  return 0;
}

const char* tesk_client_get_config_directory_path()
{
  return config_directory_path;
}

const char* tesk_client_config_directory_refusal()
{
  return refusal.text();
}

int tesk_client_config_file_path(const char* name, Buffer& out)
{
  if (!config_directory_path)
    return 0;
  out.append(config_directory_path);
  out.append("/");
  out.append(name);
  return 1;
}

void tesk_client_forget_config_directory()
{
  free(config_directory_path);
  config_directory_path = nullptr;
  refusal.clear();
}
