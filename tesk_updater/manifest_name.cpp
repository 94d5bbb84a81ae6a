#include "tesk_updater/manifest_name.h"

#include "tesk_updater/file_manifest.h"

#include <cstring>
#include <strings.h>

int mzu_is_safe_relative_name(const char* name)
{
  if (!name || !*name || *name == '/')
    return 0;
  int length = (int)strlen(name);
  if (length > mzu_max_name_length)
    return 0;
  const char* part = name;
  for (const char* p = name;; p++) {
    unsigned char c = (unsigned char)*p;
    if (c == '/' || c == 0) {
      int part_length = (int)(p - part);
      if (part_length == 0)
        return 0;
      if (part_length == 1 && part[0] == '.')
        return 0;
      if (part_length == 2 && part[0] == '.' && part[1] == '.')
        return 0;
      if (c == 0)
        return 1;
      part = p + 1;
      continue;
    }
    if (c < 32 || c == 127 || c == '\\')
      return 0;
  }
}

int mzu_name_is_under(const char* name, const char* protected_name)
{
  if (!name || !protected_name || !*protected_name)
    return 0;
  size_t length = strlen(protected_name);
  while (length > 0 && protected_name[length - 1] == '/')
    length--;
  if (strncasecmp(name, protected_name, length) != 0)
    return 0;
  return name[length] == 0 || name[length] == '/';
}
