#include "support/log_capture.h"

#include "tesk_client_core/debug_log.h"

log_capture::log_capture(int level) : saved_level_(tesk_client_debug_log_level)
{
  if (tesk_client_is_debug_logfile_open())
    tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name((dir_.path() + "/log.txt").c_str());
  // Opened quietly, so the log holds only what the test causes.
  tesk_client_debug_log_level = 0;
  tesk_client_check_debug_logfile_open();
  tesk_client_debug_log_level = level;
}

log_capture::~log_capture()
{
  if (tesk_client_is_debug_logfile_open())
    tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name(nullptr);
  tesk_client_debug_log_level = saved_level_;
}

std::string log_capture::text() const
{
  return dir_.read_file("log.txt");
}

int log_capture::count(const std::string& needle) const
{
  std::string logged = text();
  int found = 0;
  for (size_t at = logged.find(needle); at != std::string::npos; at = logged.find(needle, at + needle.size()))
    found++;
  return found;
}
