#include "tesk_updater/soundpack_update.h"

#include "tesk_core/files.h"
#include "tesk_socket/host_port.h"

#include <string>

int tesk_soundpack_update_run(const char* soundpack_dir, const tesk_soundpack_update_hooks& hooks,
                              tesk_soundpack_update_report* report)
{
  tesk_soundpack_update_report ignored;
  if (!report)
    report = &ignored;
  *report = tesk_soundpack_update_report();
  if (!soundpack_dir || !tesk_create_and_check_writeable_directory(soundpack_dir, 0700, nullptr))
    return TESK_UPDATE_FOLDER_UNUSABLE;
  std::string dir = soundpack_dir;
  if (dir.back() != '/')
    dir += '/';
  int lock = tesk_try_get_file_lock((dir + tesk_soundpack_lock_name).c_str());
  if (lock < 0)
    return TESK_UPDATE_LOCKED;

  tesk_host_port web = tesk_web_server_address();
  tesk_file_updater updater;
  updater.set_verbose(hooks.verbose);
  updater.set_user_data(hooks.user);
  updater.set_print_callback(hooks.print);
  updater.set_file_progress_callback(hooks.file_progress);
  updater.set_overall_progress_callback(hooks.overall_progress);
  updater.set_transfer_time_limit_ms(hooks.transfer_time_limit_ms);
  updater.set_port(web.port);
  updater.protect_name(tesk_soundpack_lock_name);
  updater.protect_name(tesk_soundpack_custom_name);
  int result = TESK_UPDATE_OK;
  if (!updater.set_download_target_directory(dir.c_str())) {
    result = TESK_UPDATE_NO_TARGET;
  } else if (!updater.set_download_tmp_filename((dir + tesk_soundpack_temp_name).c_str())) {
    result = TESK_UPDATE_NO_TEMP_FILE;
  } else {
    report->manifest_load_failed = !updater.use_local_manifest((dir + tesk_soundpack_manifest_name).c_str());
    updater.use_local_exclude_manifest((dir + tesk_soundpack_exclude_name).c_str());
    result = updater.update(web.host, tesk_soundpack_remote_root, tesk_soundpack_remote_manifest);
  }
  report->to_update = updater.to_update;
  report->updated = updater.updated;
  report->download_failures = updater.download_failures;
  report->other_errors = updater.other_errors;
  report->refused = updater.refused;
  tesk_release_file_lock(lock);
  return result;
}
