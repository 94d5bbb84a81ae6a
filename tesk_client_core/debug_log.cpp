#include "tesk_client_core/debug_log.h"

#include "tesk_client_core/log_repeat_limiter.h"
#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"
#include "tesk_core/signal_safe_logfile.h"
#include "tesk_core/tesk_time.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

int tesk_client_debug_log_level = 1;

namespace {

constexpr int log_format_capacity = 10240;
constexpr int log_name_capacity = tesk_signal_safe_logfile::path_capacity;

// Made at the first use, whenever that is, and never destroyed: a thread still
// logging while the program's statics are torn down writes to a valid descriptor.
tesk_signal_safe_logfile& log_file()
{
  static tesk_signal_safe_logfile* file = new tesk_signal_safe_logfile;
  return *file;
}

// Guards the name and every opening and closing, which any thread's first message
// may do. Writes to an open log take no lock. Never held while reporting: the report
// comes back here.
std::mutex state_mutex;
char log_file_name[log_name_capacity];   // a fixed array: a name is never freed under a reader
std::atomic<int> log_has_name{0};
std::atomic<int> log_open_failed{0};
// Closed on request: no message opens it again until a name is set, so a change of
// file (close, new name, open) cannot be overtaken by another thread's message.
std::atomic<int> log_awaiting_name{0};
std::atomic<long long> log_size_limit{tesk_debug_log_size_limit};

// Per thread, so that no thread waits for another to log.
thread_local tesk_log_repeat_limiter repeats;

void write_formatted(const char* format, va_list args);

void write_unlimited(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  write_formatted(format, args);
  va_end(args);
}

void report_left_out(const char* label, int count)
{
  char escaped[tesk_log_repeat_limiter::label_capacity * 4];
  write_unlimited("Warning in tesk_log(), left out %d more messages like '%s' within a second.\n", count,
                  tesk_log_escape(label, escaped, sizeof escaped));
}

// 1 when a message of this kind may be written now; a flood of one kind is counted instead.
int admit(uintptr_t key, const char* label)
{
  return repeats.admit(key, label, tesk_monotonic_useconds(), report_left_out);
}

// Library notices share one format: they are told apart by their first bytes.
uintptr_t notice_key(const char* text)
{
  uintptr_t hash = 14695981039346656037ull;
  for (int i = 0; text[i] && i < tesk_log_repeat_limiter::label_capacity; i++)
    hash = (hash ^ (unsigned char)text[i]) * 1099511628211ull;
  return hash | 1;
}

// Library notices: kind TESK_NOTIFY_INFO at level 3 and above, every other kind at 1.
void write_library_notice(const char* text, int kind, int)
{
  int needed = kind == TESK_NOTIFY_INFO ? 3 : 1;
  if (!text)
    text = "(null)";
  if (tesk_client_debug_log_level >= needed && admit(notice_key(text), text))
    write_unlimited("%s\n", text);
}

// Any program that links the debug log gets the libraries' notices in it.
const tesk_notify_sink installed_sink = (tesk_library_notify_sink = write_library_notice);

// Opens the log unless it is open, failed to open or waits for a name; the notice
// saying what happened goes out after the lock is released.
void open_if_needed()
{
  if (log_file().is_open() || log_open_failed || log_awaiting_name)
    return;
  Buffer notice;
  {
    std::lock_guard<std::mutex> lock(state_mutex);
    if (log_file().is_open() || log_open_failed || log_awaiting_name)
      return;
    if (log_has_name) {
      log_file().set_size_limit(log_size_limit);
      int opened = log_file().open(log_file_name);
      log_open_failed = !opened;
      notice.append(opened ? "tesk_client_try_open_debug_logfile() opened logfile '"
                           : "tesk_client_try_open_debug_logfile() failed to open logfile '");
      notice.append(log_file_name);
      notice.append("'");
    } else if (log_file().use_stdout_fd()) {
      notice.append("tesk_client_try_open_debug_logfile() - using STDOUT.");
    } else {
      log_open_failed = 1;
      notice.append("tesk_client_try_open_debug_logfile() - unable to use STDOUT for log data.");
    }
  }
  library_code_notify(notice.text(), TESK_NOTIFY_INFO, TESK_SOURCE_CLIENT_CORE);
}

void write_formatted(const char* format, va_list args)
{
  if (!log_file().is_open()) {
    open_if_needed();
    if (!log_file().is_open())
      return;
  }
  char text[log_format_capacity];
  vsnprintf(text, sizeof text, format, args);
  log_file().write(text);
}

}  // namespace

int tesk_log_enabled(int above)
{
  return tesk_client_debug_log_level > above;
}

int tesk_log_admit(int above, const char* format)
{
  return tesk_client_debug_log_level > above && format && admit((uintptr_t)format, format);
}

void tesk_log(int above, const char* format, ...)
{
  if (!tesk_log_admit(above, format))
    return;
  va_list args;
  va_start(args, format);
  write_formatted(format, args);
  va_end(args);
}

void tesk_log_admitted(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  write_formatted(format, args);
  va_end(args);
}

void tesk_client_debug_log_function(const char* format, ...)
{
  if (!format || !admit((uintptr_t)format, format))
    return;
  va_list args;
  va_start(args, format);
  write_formatted(format, args);
  va_end(args);
}

void tesk_client_set_debug_logfile_size_limit(long long bytes)
{
  log_size_limit = bytes;
  log_file().set_size_limit(bytes);
}

void tesk_client_try_open_debug_logfile()
{
  if (log_file().is_open()) {
    library_code_notify("Error in tesk_client_try_open_debug_logfile(), logfile already open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
    return;
  }
  open_if_needed();
}

void tesk_client_check_debug_logfile_open()
{
  open_if_needed();
}

void tesk_client_set_debug_logfile_name(const char* name)
{
  int refused = 0;
  {
    std::lock_guard<std::mutex> lock(state_mutex);
    if (log_file().is_open()) {
      refused = 1;
    } else {
      snprintf(log_file_name, sizeof log_file_name, "%s", name ? name : "");
      log_has_name = name != nullptr;
      // A name too long for the log file's path can never be opened.
      log_open_failed = name && strlen(name) >= sizeof log_file_name;
      log_awaiting_name = 0;
    }
  }
  if (refused) {
    library_code_notify("Error in tesk_client_set_debug_logfile_name(), logfile already open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
    return;
  }
  repeats.reset();
}

const char* tesk_client_get_debug_logfile_name()
{
  tesk_client_check_debug_logfile_open();
  return log_has_name ? log_file_name : nullptr;
}

int tesk_client_is_debug_logfile_open()
{
  return log_file().is_open();
}

int tesk_client_get_debug_logfile_open_failed()
{
  tesk_client_check_debug_logfile_open();
  return log_open_failed;
}

void tesk_client_debug_logfile_close()
{
  int was_open = 0;
  {
    std::lock_guard<std::mutex> lock(state_mutex);
    was_open = log_file().is_open();
    if (was_open) {
      log_file().close();
      log_file_name[0] = 0;
      log_has_name = 0;
      log_open_failed = 0;
      log_awaiting_name = 1;
    }
  }
  if (!was_open)
    library_code_notify("Error in tesk_client_debug_logfile_close(), no logfile open.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CLIENT_CORE);
}
