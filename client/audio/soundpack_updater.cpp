#include "client/audio/soundpack_updater.h"

#include "client/audio/soundpack.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_socket/host_port.h"
#include "tesk_updater/soundpack_update.h"

#include <ctime>

int downloader_verbose_level = 0;

namespace {

std::atomic<long long> last_progress_report_time{0};

void print_callback(void*, const char* text)
{
  tesk_log(TESK_LOG_VERBOSE, "%s\n", tesk_escaped(text).text());
}

void file_download_progress_callback(void*, int bytes, int total)
{
  if (downloader_verbose_level)
    tesk_log(TESK_LOG_VERBOSE, "%s", bytes == total ? ".\n" : ".");
}

void update_progress_callback(void*, double done, double total)
{
  long long now = (long long)time(nullptr);
  if (now == last_progress_report_time)
    return;
  if (total <= 0)
    total = 1;
  if (downloader_verbose_level == 0)
    tesk_log(TESK_LOG_VERBOSE, "Soundpack %5.1f%% complete.\n", done * 100 / total);
  last_progress_report_time = now;
}

void log_run_header(const std::string& dir)
{
  if (downloader_verbose_level <= 0 || !tesk_log_enabled(TESK_LOG_VERBOSE))
    return;
  tesk_host_port web = tesk_web_server_address();
  tesk_log(TESK_LOG_VERBOSE, "Filesystem updater -------\n");
  tesk_log(TESK_LOG_VERBOSE, "Server name:       %s\n", tesk_escaped(web.host).text());
  tesk_log(TESK_LOG_VERBOSE, "Root path:         %s\n", tesk_soundpack_remote_root);
  tesk_log(TESK_LOG_VERBOSE, "Remote file list:  %s\n", tesk_soundpack_remote_manifest);
  tesk_log(TESK_LOG_VERBOSE, "Destination path:  %s\n", tesk_escaped(dir.c_str()).text());
  tesk_log(TESK_LOG_VERBOSE, "Local manifest:    %s%s\n", tesk_escaped(dir.c_str()).text(),
           tesk_soundpack_manifest_name);
  tesk_log(TESK_LOG_VERBOSE, "Local ignore list: %s%s\n", tesk_escaped(dir.c_str()).text(),
           tesk_soundpack_exclude_name);
  tesk_log(TESK_LOG_VERBOSE, "Temporary file:    %s%s\n", tesk_escaped(dir.c_str()).text(),
           tesk_soundpack_temp_name);
}

tesk_soundpack_updater* process_updater = nullptr;

}  // namespace

tesk_soundpack_updater::tesk_soundpack_updater(const char* soundpack_dir, const tesk_soundpack_update_timing& timing)
  : dir_(soundpack_dir ? soundpack_dir : ""), timing_(timing)
{
  if (!dir_.empty() && dir_.back() != '/')
    dir_ += '/';
}

tesk_soundpack_updater::~tesk_soundpack_updater()
{
  stop(-1);
}

int tesk_soundpack_updater::start()
{
  if (started_)
    return 1;
  started_ = 1;
  if (tesk_thread_create("soundpack updater", thread_main, this))
    return 1;
  started_ = 0;
  return 0;
}

int tesk_soundpack_updater::stop(int wait_ms)
{
  if (!started_ || ended_)
    return 1;
  if (!stopping_.exchange(1))
    wake_.unblock_thread();
  int done = wait_ms < 0 ? (finished_.block_wait(), 1) : finished_.block_wait_ms(wait_ms);
  if (!done)
    return 0;
  ended_ = 1;
  wake_.block_wait_ms(0);   // the wake-up the thread did not need
  return 1;
}

void tesk_soundpack_updater::thread_main(void* self)
{
  tesk_soundpack_updater* updater = (tesk_soundpack_updater*)self;
  updater->loop();
  // The object may be destroyed as soon as this lets stop() through.
  updater->finished_.unblock_thread();
}

void tesk_soundpack_updater::loop()
{
  while (!pause(timing_.first_delay_ms)) {
    int rest = run_once();
    if (pause(rest))
      return;
  }
}

int tesk_soundpack_updater::pause(int ms)
{
  wake_.block_wait_ms(stopping_ || ms < 0 ? 0 : ms);
  return stopping_;
}

int tesk_soundpack_updater::run_once()
{
  log_run_header(dir_);
  tesk_soundpack_update_hooks hooks;
  hooks.verbose = downloader_verbose_level;
  hooks.print = print_callback;
  hooks.file_progress = file_download_progress_callback;
  hooks.overall_progress = update_progress_callback;
  hooks.transfer_time_limit_ms = timing_.transfer_time_limit_ms;
  last_progress_report_time = (long long)time(nullptr);
  tesk_soundpack_update_report report;
  int result = tesk_soundpack_update_run(dir_.c_str(), hooks, &report);
  last_result_ = result;
  runs_++;
  tesk_escaped shown_dir(dir_.c_str());
  switch (result) {
    case TESK_UPDATE_OK:
      if (report.manifest_load_failed)
        tesk_log(TESK_LOG_VERBOSE, "Error loading manifest file '%s%s', creating new.\n", shown_dir.text(),
                 tesk_soundpack_manifest_name);
      if (report.to_update > 0)
        tesk_log(TESK_LOG_VERBOSE, "%d/%d files successfully updated.\n", report.updated, report.to_update);
      // A name the manifest should not have is refused at every run: it neither
      // shortens the pause nor counts as a file.
      if (report.refused > 0)
        tesk_log(TESK_LOG_DEBUG, "Soundpack update: %d file names of the remote manifest were refused.\n",
                 report.refused);
      // A download cut off, refused by a full disk or answered with lies, or a file that
      // could not be put in place, is worth another try soon; the old files are still in
      // place meanwhile.
      if (report.download_failures > 0) {
        tesk_log(TESK_LOG_ERROR, "Soundpack update incomplete: %d of %d files could not be downloaded.  Trying again "
                                 "in ten minutes.\n",
                 report.download_failures, report.to_update);
        return timing_.failure_pause_ms;
      }
      if (report.other_errors > 0) {
        tesk_log(TESK_LOG_ERROR, "Soundpack update incomplete: %d of %d files could not be installed.  Trying again "
                                 "in ten minutes.\n",
                 report.other_errors, report.to_update);
        return timing_.failure_pause_ms;
      }
      tesk_log(TESK_LOG_VERBOSE, "Soundpack update success, sleeping six hours.\n");
      successes_++;
      return timing_.success_pause_ms;
    case TESK_UPDATE_LOCKED:
      tesk_log(TESK_LOG_DEBUG, "Soundpack update already in progress, doing nothing.\n");
      return timing_.failure_pause_ms;
    case TESK_UPDATE_FOLDER_UNUSABLE:
      tesk_log(TESK_LOG_ERROR, "Unable to create soundpack directory '%s'.\n", shown_dir.text());
      return timing_.failure_pause_ms;
    case TESK_UPDATE_NO_TARGET:
      tesk_log(TESK_LOG_VERBOSE, "Unable to access destination directory '%s', aborting update.\n", shown_dir.text());
      break;
    case TESK_UPDATE_NO_TEMP_FILE:
      tesk_log(TESK_LOG_VERBOSE, "Unable to access temporary download file '%s%s', aborting update.\n",
               shown_dir.text(), tesk_soundpack_temp_name);
      break;
    default: break;
  }
  tesk_log(TESK_LOG_ERROR, "Soundpack update failed?  Trying again in ten minutes.\n");
  return timing_.failure_pause_ms;
}

int tesk_soundpack::start_updater()
{
  if (process_updater)
    return 1;
  const char* config = tesk_client_get_config_directory_path();
  std::string dir = std::string(config ? config : ".") + "/soundpack/";
  // Lives until the process ends; stop_updater lets a run in progress finish first.
  process_updater = new tesk_soundpack_updater(dir.c_str(), tesk_soundpack_update_timing());
  if (process_updater->start())
    return 1;
  tesk_log(TESK_LOG_ERROR, "Error in tesk_soundpack::start_updater(), unable to create downloader thread.\n");
  return 0;
}

void tesk_soundpack::stop_updater(int wait_ms)
{
  if (process_updater)
    process_updater->stop(wait_ms);
}
