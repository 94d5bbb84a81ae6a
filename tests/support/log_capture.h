#pragma once
// Routes the debug log into a temporary file at the most verbose level for one
// test, so the test can check what was reported.

#include "support/temp_dir.h"

#include <string>

class log_capture
{
public:
  // level: the debug level while capturing (the most verbose by default).
  explicit log_capture(int level = 3);
  ~log_capture();
  log_capture(const log_capture&) = delete;
  log_capture& operator=(const log_capture&) = delete;

  // Everything logged since construction.
  std::string text() const;
  // True when the log holds needle.
  bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }
  // How often needle occurs in text().
  int count(const std::string& needle) const;

private:
  temp_dir dir_;
  int saved_level_;
};
