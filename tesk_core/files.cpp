#include "tesk_core/files.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const tesk_writeable_probe_name = "xx-rw-test.qqq";

int fget_line(FILE* file, char* buf, int len)
{
  if (!file || !buf || len < 1)
    return 0;
  int kept = 0;
  int seen_any = 0;
  int overflow = 0;
  for (;;) {
    int c = fgetc(file);
    if (c == EOF) {
      if (!seen_any) {
        buf[0] = 0;
        return 0;
      }
      break;
    }
    seen_any = 1;
    if (c == '\n' || c == '\r' || c == 0)
      break;
    if (kept < len - 1)
      buf[kept++] = (char)c;
    else
      overflow = 1;
  }
  buf[kept] = 0;
  if (overflow) {
    Buffer text("Warning in fget_line(), string overflow.  String was:");
    library_code_notify(text.text(), TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
    library_code_notify(buf, TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  }
  return kept + 1;
}

static int make_one_directory(const char* path, int mode)
{
  if (mkdir(path, mode) == 0)
    return 1;
  struct stat info;
  return errno == EEXIST && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

int tesk_recursive_mkdir(const char* path, int mode, Buffer* errors)
{
  if (!path) {
    library_code_notify("Error in tesk_recursive_mkdir(), NULL path.", TESK_NOTIFY_BAD_CALL,
                        TESK_SOURCE_CORE);
    return 0;
  }
  Buffer prefix;
  for (const char* p = path; *p; p++) {
    if (*p == '/' || *p == '\\') {
      int empty_component = prefix.length() == 0 || prefix.text()[prefix.length() - 1] == '/';
      if (!empty_component && !make_one_directory(prefix.text(), mode)) {
        if (errors)
          errors->append(prefix.text());
        return 0;
      }
      if (prefix.length() == 0 || prefix.text()[prefix.length() - 1] != '/')
        prefix.append('/');
      continue;
    }
    prefix.append(*p);
  }
  return 1;
}

int tesk_probe_writable_folder(int folder)
{
  // A probe left by a crash, or a link planted in its place, is removed first (a
  // link itself, never its target) so that the exclusive create can work.
  unlinkat(folder, tesk_writeable_probe_name, 0);
  int fd = openat(folder, tesk_writeable_probe_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return 0;
  close(fd);
  return unlinkat(folder, tesk_writeable_probe_name, 0) == 0;
}

int tesk_create_and_check_writeable_directory(const char* dir, int, Buffer* errors)
{
  if (!dir) {
    library_code_notify("Error in tesk_create_and_check_writeable_directory(), NULL path.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
    return 0;
  }
  Buffer path(dir);
  path.append('/');
  if (!tesk_recursive_mkdir(path.text(), 0700, errors))
    return 0;
  int folder = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int ok = folder >= 0 && tesk_probe_writable_folder(folder);
  if (folder >= 0)
    close(folder);
  if (!ok && errors) {
    path.append(tesk_writeable_probe_name);
    errors->append(path.text());
  }
  return ok;
}

int tesk_try_get_file_lock(const char* path)
{
  if (!path)
    return -1;
  // Never through a link: one planted at the lock's name must not create or lock its target.
  int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return -1;
  if (lockf(fd, F_TLOCK, 0) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int tesk_release_file_lock(int fd)
{
  if (fd < 0)
    return 0;
  lseek(fd, 0, SEEK_SET);
  lockf(fd, F_ULOCK, 0);
  close(fd);
  return 1;
}

int tesk_filename_is_regular_file(const char* path)
{
  struct stat info;
  return path && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

int tesk_chdir(const char* path)
{
  return path && chdir(path) == 0;
}
