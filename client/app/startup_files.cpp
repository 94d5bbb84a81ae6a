#include "client/app/startup_files.h"

#include "client/frame/tesk_mw.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"

namespace {

constexpr const char* debug_log_file_name = "ruvane_log.txt";

}  // namespace

int tesk_startup_files(const char* base_name)
{
  if (!tesk_client_set_up_config_directory(base_name))
    return 0;
  Buffer log_name;
  tesk_client_config_file_path(debug_log_file_name, log_name);
  tesk_client_set_debug_logfile_name(log_name.text());
  return 1;
}

void tesk_startup_tell_player_about_files(tesk_mw& frame)
{
  if (tesk_client_get_config_directory_path())
    return;
  Buffer text("\nNothing will be saved this session - not your settings, the remembered server "
              "certificates, the sound pack or the debug log - because ");
  text.append(tesk_client_config_directory_refusal());
  text.append(". The client keeps its files only in a folder that is yours alone: put that right "
              "and start the client again.\n");
  frame.queue_message(text.text());
}
