#include "tesk_core/file_backup.h"

#include "tesk_core/buffer.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int max_backups = 99;

}  // namespace

int tesk_keep_unreadable_file(const char* path, Buffer* backup_path)
{
  if (!path || !path[0])
    return 0;
  for (int n = 1; n <= max_backups; n++) {
    Buffer candidate(path);
    candidate.append(".bad");
    if (n > 1)
      candidate.append_int(n);
    // link refuses an existing name, so an earlier backup can never be replaced.
    if (link(path, candidate.text()) != 0) {
      if (errno == EEXIST)
        continue;
      return 0;
    }
    unlink(path);
    if (backup_path)
      backup_path->append(candidate.text());
    return 1;
  }
  return 0;
}
