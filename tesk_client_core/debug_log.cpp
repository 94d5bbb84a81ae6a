#include "tesk_client_core/debug_log.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"
#include "tesk_core/signal_safe_logfile.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int tesk_client_debug_log_level = 1;

namespace {

constexpr int log_format_capacity = 10240;

tesk_signal_safe_logfile log_file;
char* log_file_name = nullptr;
int log_open_failed = 0;

void notify_with_name(const char* prefix, const char* name, const char* suffix, int kind)
{
  Buffer text(prefix);
  text.append(name);
  text.append(suffix);
  library_code_notify(text.text(), kind, TESK_SOURCE_CLIENT_CORE);
}

}  // namespace

void library_code_notify(const char* text, int kind, int)
{
  int needed = kind == TESK_NOTIFY_INFO ? 3 : 1;
  if (tesk_client_debug_log_level >= needed)
    tesk_client_debug_log_function("%s\n", text ? text : "(null)");
}

void tesk_client_debug_log_function(const char* format, ...)
{
  if (!log_file.is_open()) {
    if (log_open_failed)
      return;
    tesk_client_try_open_debug_logfile();
    if (!log_file.is_open())
      return;
  }
  char text[log_format_capacity];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  log_file.write(text);
}

void tesk_client_try_open_debug_logfile()
{
  if (log_file.is_open()) {
    library_code_notify("Error in tesk_client_try_open_debug_logfile(), logfile already open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
    return;
  }
  if (log_open_failed)
    return;
  if (log_file_name) {
    if (log_file.open(log_file_name)) {
      log_open_failed = 0;
      notify_with_name("tesk_client_try_open_debug_logfile() opened logfile '", log_file_name, "'",
                       TESK_NOTIFY_INFO);
    } else {
      log_open_failed = 1;
      notify_with_name("tesk_client_try_open_debug_logfile() failed to open logfile '", log_file_name,
                       "'", TESK_NOTIFY_INFO);
    }
    return;
  }
  if (log_file.use_stdout_fd()) {
    library_code_notify("tesk_client_try_open_debug_logfile() - using STDOUT.", TESK_NOTIFY_INFO,
                        TESK_SOURCE_CLIENT_CORE);
  } else {
    log_open_failed = 1;
    library_code_notify("tesk_client_try_open_debug_logfile() - unable to use STDOUT for log data.",
                        TESK_NOTIFY_INFO, TESK_SOURCE_CLIENT_CORE);
  }
}

void tesk_client_check_debug_logfile_open()
{
  if (!log_file.is_open() && !log_open_failed)
    tesk_client_try_open_debug_logfile();
}

void tesk_client_set_debug_logfile_name(const char* name)
{
  if (log_file.is_open()) {
    library_code_notify("Error in tesk_client_set_debug_logfile_name(), logfile already open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
    return;
  }
  free(log_file_name);
  log_file_name = name ? strdup(name) : nullptr;
  log_open_failed = 0;
}

const char* tesk_client_get_debug_logfile_name()
{
  tesk_client_check_debug_logfile_open();
  return log_file_name;
}

int tesk_client_is_debug_logfile_open()
{
  return log_file.is_open();
}

int tesk_client_get_debug_logfile_open_failed()
{
  tesk_client_check_debug_logfile_open();
  return log_open_failed;
}

void tesk_client_debug_logfile_close()
{
  if (!log_file.is_open()) {
    library_code_notify("Error in tesk_client_debug_logfile_close(), no logfile open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
    return;
  }
  log_file.close();
  free(log_file_name);
  log_file_name = nullptr;
  log_open_failed = 0;
}

const char* tesk_log_escape(const char* text, char* out, int capacity)
{
  if (!out || capacity < 1)
    return out;
  int used = 0;
  for (const unsigned char* p = (const unsigned char*)(text ? text : ""); *p; p++) {
    char piece[8];
    if (*p == '\\')
      strcpy(piece, "\\\\");
    else if (*p < 32 || *p == 127)
      snprintf(piece, sizeof piece, "\\x%02x", *p);
    else {
      piece[0] = (char)*p;
      piece[1] = 0;
    }
    int n = (int)strlen(piece);
    if (used + n > capacity - 1)
      break;
    memcpy(out + used, piece, n);
    used += n;
  }
  out[used] = 0;
  return out;
}
