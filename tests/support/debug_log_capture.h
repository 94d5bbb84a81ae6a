#pragma once
// Points the debug log at a fresh file for one test, at a chosen level, and gives back
// what was written. The previous level is restored afterwards.

#include "support/temp_dir.h"

#include <string>

class debug_log_capture
{
public:
  explicit debug_log_capture(int level);
  ~debug_log_capture();
  debug_log_capture(const debug_log_capture&) = delete;
  debug_log_capture& operator=(const debug_log_capture&) = delete;

  std::string text() const;   // everything logged since construction

private:
  temp_dir dir_;
  int saved_level_;
};
