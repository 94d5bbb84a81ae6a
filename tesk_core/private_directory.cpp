#include "tesk_core/private_directory.h"

#include "tesk_core/buffer.h"
#include "tesk_core/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void explain(Buffer* reason, const char* path, const char* what)
{
  if (!reason)
    return;
  reason->append("'");
  reason->append(path);
  reason->append("' ");
  reason->append(what);
}

void explain_errno(Buffer* reason, const char* path, const char* what, int error)
{
  if (!reason)
    return;
  explain(reason, path, what);
  reason->append(" (");
  reason->append(strerror(error));
  reason->append(")");
}

// Why the folder described by info is not this user's alone; null when it is.
const char* private_folder_fault(const struct stat& info)
{
  if (!S_ISDIR(info.st_mode))
    return "is not a folder";
  if (info.st_uid != geteuid())
    return "belongs to another user";
  if (info.st_mode & S_IWOTH)
    return "can be changed by other users";
  if (info.st_mode & S_IWGRP)
    return "can be changed by its group";
  return nullptr;
}

// Why another user could rename or replace what is inside the folder; null when none can.
const char* ancestor_fault(const struct stat& info)
{
  if (!S_ISDIR(info.st_mode))
    return "is not a folder";
  if (info.st_uid != 0 && info.st_uid != geteuid())
    return "belongs to another user";
  if ((info.st_mode & S_IWOTH) && !(info.st_mode & S_ISVTX))
    return "can be changed by other users";
  return nullptr;
}

}  // namespace

int tesk_open_private_directory(const char* path, Buffer* reason)
{
  if (!path || !path[0]) {
    if (reason)
      reason->append("no folder was named");
    return -1;
  }
  int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    struct stat info;
    if (error == ELOOP || (lstat(path, &info) == 0 && S_ISLNK(info.st_mode)))
      explain(reason, path, "is a symbolic link");
    else
      explain_errno(reason, path, "cannot be opened", error);
    return -1;
  }
  struct stat info;
  const char* fault = fstat(fd, &info) == 0 ? private_folder_fault(info) : "cannot be examined";
  if (fault) {
    explain(reason, path, fault);
    close(fd);
    return -1;
  }
  return fd;
}

int tesk_path_is_owner_controlled(const char* path, Buffer* reason)
{
  if (!path || path[0] != '/') {
    if (reason)
      reason->append("the folder's path is not absolute");
    return 0;
  }
  Buffer prefix;
  for (const char* p = path;; p++) {
    if (*p == '/' || !*p) {
      const char* folder = prefix.length() ? prefix.text() : "/";
      struct stat info;
      if (lstat(folder, &info) != 0) {
        explain_errno(reason, folder, "cannot be examined", errno);
        return 0;
      }
      const char* fault = ancestor_fault(info);
      if (fault) {
        explain(reason, folder, fault);
        return 0;
      }
    }
    if (!*p)
      return 1;
    prefix.append(*p);
  }
}

int tesk_make_directories(const char* path, Buffer* reason)
{
  if (!path || !path[0]) {
    if (reason)
      reason->append("no folder was named");
    return 0;
  }
  Buffer with_separator(path);
  with_separator.append('/');
  Buffer failed;
  if (tesk_recursive_mkdir(with_separator.text(), 0700, &failed))
    return 1;
  int error = errno;
  struct stat info;
  if (lstat(failed.text(), &info) == 0 && S_ISLNK(info.st_mode))
    explain(reason, failed.text(), "is a symbolic link");
  else if (error == EEXIST)
    explain(reason, failed.text(), "is not a folder");
  else
    explain_errno(reason, failed.text(), "cannot be made", error);
  return 0;
}

int tesk_make_private_directory(const char* path, Buffer* reason)
{
  if (!tesk_make_directories(path, reason))
    return 0;
  int folder = tesk_open_private_directory(path, reason);
  if (folder < 0)
    return 0;
  int ok = tesk_probe_writable_folder(folder);
  if (!ok)
    explain_errno(reason, path, "cannot be written to", errno);
  close(folder);
  return ok;
}
