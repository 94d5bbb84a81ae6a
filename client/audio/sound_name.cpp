#include "client/audio/sound_name.h"

#include <cstring>

namespace {

constexpr const char* pack_folder = "soundpack/";
constexpr const char* custom_folder = "soundpack/custom/";
constexpr const char* sound_suffix = ".ogg";

int component_is_safe(const char* start, size_t length)
{
  if (length == 0)
    return 0;
  if (length == 1 && start[0] == '.')
    return 0;
  return !(length == 2 && start[0] == '.' && start[1] == '.');
}

}  // namespace

int tesk_sound_name_is_safe(const char* name)
{
  if (!name)
    return 0;
  size_t length = strlen(name);
  if (length == 0 || length > (size_t)tesk_sound_name_max)
    return 0;
  for (size_t i = 0; i < length; i++) {
    unsigned char c = (unsigned char)name[i];
    if (c < 32 || c == 127 || c == '\\')
      return 0;
  }
  // Every component must be a real name: this also refuses a leading "/".
  const char* start = name;
  while (1) {
    const char* slash = strchr(start, '/');
    size_t part = slash ? (size_t)(slash - start) : strlen(start);
    if (!component_is_safe(start, part))
      return 0;
    if (!slash)
      return 1;
    start = slash + 1;
  }
}

std::string tesk_sound_pack_path(const char* name)
{
  return std::string(pack_folder) + name + sound_suffix;
}

std::string tesk_sound_custom_path(const char* name)
{
  const char* slash = strchr(name, '/');
  return std::string(custom_folder) + (slash ? slash + 1 : name) + sound_suffix;
}
