#include "tesk_core/atomic_file.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const temp_suffix = ".tmp-XXXXXX";

}  // namespace

int tesk_atomic_file::open(const char* target)
{
  abandon();
  // A path cut by the buffer would write to the wrong place.
  if (!target || !target[0] || strlen(target) + strlen(temp_suffix) > (size_t)Buffer::max_length)
    return 0;
  target_.clear();
  target_.append(target);
  temp_.clear();
  temp_.append(target);
  temp_.append(temp_suffix);
  char name[Buffer::capacity];
  memcpy(name, temp_.text(), temp_.length() + 1);
  // Close-on-exec: a browser launched while the file is written must not inherit it.
  int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0)
    return 0;
  temp_.clear();
  temp_.append(name);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    unlink(name);
    return 0;
  }
  return 1;
}

int tesk_atomic_file::commit()
{
  if (!file_)
    return 0;
  int ok = fflush(file_) == 0 && !ferror(file_) && fsync(fileno(file_)) == 0;
  int closed = fclose(file_) == 0;
  file_ = nullptr;
  if (!ok || !closed || rename(temp_.text(), target_.text()) != 0) {
    unlink(temp_.text());
    temp_.clear();
    return 0;
  }
  temp_.clear();
  tesk_sync_directory_of(target_.text());
  return 1;
}

void tesk_atomic_file::abandon()
{
  if (file_) {
    fclose(file_);
    file_ = nullptr;
  }
  if (temp_.length() > 0) {
    unlink(temp_.text());
    temp_.clear();
  }
}

int tesk_sync_directory_of(const char* path)
{
  Buffer folder(path);
  const char* slash = strrchr(folder.text(), '/');
  Buffer name;
  if (!slash)
    name.append(".");
  else if (slash == folder.text())
    name.append("/");
  else
    name.append(folder.text(), (int)(slash - folder.text()));
  int fd = ::open(name.text(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return 0;
  int ok = fsync(fd) == 0;
  close(fd);
  return ok;
}
