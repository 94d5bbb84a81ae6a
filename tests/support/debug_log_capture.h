#pragma once
// Sends the debug log to a file of its own for one test, at a chosen level, and
// gives back what was written; the previous level is restored afterwards.

#include "support/temp_dir.h"

#include <string>

class debug_log_capture
{
public:
  explicit debug_log_capture(int level);
  ~debug_log_capture();
  debug_log_capture(const debug_log_capture&) = delete;
  debug_log_capture& operator=(const debug_log_capture&) = delete;

  // Everything logged since the capture started.
  std::string text() const;

private:
  temp_dir dir_;
  int saved_level_;
};
