#include "client/frame/log_file_save.h"

std::string tesk_log_file_path(const std::string& path, int format)
{
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  // A leading dot names a hidden file; it is not an extension.
  if (dot != std::string::npos && dot > name_start && dot + 1 < path.size())
    return path;
  return path + (format == TESK_LOG_FORMAT_TEXT ? ".txt" : ".html");
}
