#pragma once
// Saving the scrollback: the file name the player chose, with the chosen type's
// extension added when the name has none.

#include <string>

enum tesk_log_format
{
  TESK_LOG_FORMAT_HTML = 0,    // the save dialog's first filter
  TESK_LOG_FORMAT_TEXT = 1,
};

// The path to write: path itself when its file name has an extension, else
// path + ".html" or ".txt" for the format.
std::string tesk_log_file_path(const std::string& path, int format);
