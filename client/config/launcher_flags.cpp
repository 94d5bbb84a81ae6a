#include "client/config/launcher_flags.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/words.h"

#include <cstdio>

char bootloader_version[max_bootloader_version + 1] = "";

void tesk_parse_launcher_flags(int argc, const char* const* argv)
{
  int after_launcher_flag = 0;
  for (int i = 0; i < argc; i++) {
    const char* argument = argv[i] ? argv[i] : "";
    if (i == 0) {
      tesk_log(TESK_LOG_DEBUG, "DEBUG - Command line executable name:  %s\n", tesk_escaped(argument).text());
    } else if (after_launcher_flag) {
      tesk_log(TESK_LOG_DEBUG, "DEBUG - Command line launcher version: %s\n", tesk_escaped(argument).text());
      snprintf(bootloader_version, sizeof bootloader_version, "%s", argument);
      after_launcher_flag = 0;
    } else if (wordcmp(argument, "-l")) {
      after_launcher_flag = 1;
      tesk_log(TESK_LOG_DEBUG, "DEBUG - Command line launcher flag:    %s\n", tesk_escaped(argument).text());
    } else if (wordcmp(argument, "-n")) {
      tesk_log(TESK_LOG_DEBUG, "DEBUG - Command line old launcher:     %s\n", tesk_escaped(argument).text());
      snprintf(bootloader_version, sizeof bootloader_version, "%s", "(old style launcher)");
    } else {
      tesk_log(TESK_LOG_DEBUG, "DEBUG - Unknown command line arg:      %s\n", tesk_escaped(argument).text());
      after_launcher_flag = 0;
    }
  }
}
