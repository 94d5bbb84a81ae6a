#include "client/app/launcher_flags.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/words.h"
#include "tesk_wx/wx_utf8_print.h"

#include <cstdio>
#include <vector>

char bootloader_version[max_bootloader_version + 1] = "";

namespace {

void log_argument(const char* format, const char* argument)
{
  if (tesk_client_debug_log_level <= 1)
    return;
  char escaped[Buffer::capacity];
  tesk_client_debug_log_function(format, tesk_log_escape(argument, escaped, sizeof escaped));
}

}  // namespace

void tesk_parse_launcher_flags(int argc, const char* const* argv)
{
  int after_launcher_flag = 0;
  for (int i = 0; i < argc; i++) {
    const char* argument = argv[i] ? argv[i] : "";
    if (i == 0) {
      log_argument("DEBUG - Command line executable name:  %s\n", argument);
    } else if (after_launcher_flag) {
      log_argument("DEBUG - Command line launcher version: %s\n", argument);
      snprintf(bootloader_version, sizeof bootloader_version, "%s", argument);
      after_launcher_flag = 0;
    } else if (wordcmp(argument, "-l")) {
      after_launcher_flag = 1;
      log_argument("DEBUG - Command line launcher flag:    %s\n", argument);
    } else if (wordcmp(argument, "-n")) {
      log_argument("DEBUG - Command line old launcher:     %s\n", argument);
      snprintf(bootloader_version, sizeof bootloader_version, "%s", "(old style launcher)");
    } else {
      log_argument("DEBUG - Unknown command line arg:      %s\n", argument);
      after_launcher_flag = 0;
    }
  }
}

void tesk_read_launcher_flags(int argc, const wxCmdLineArgsArray& argv)
{
  std::vector<Buffer> bytes(argc);
  std::vector<const char*> pointers(argc);
  for (int i = 0; i < argc; i++) {
    wx_utf8_buffer_print(argv[i], bytes[i]);
    pointers[i] = bytes[i].text();
  }
  tesk_parse_launcher_flags(argc, pointers.data());
}
