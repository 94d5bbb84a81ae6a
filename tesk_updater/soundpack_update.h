#pragma once
// One update run of the sound pack folder against the game's web server
// (tesk_web_server_address): lock, bring up to date, unlock. The sound pack's
// background thread calls this, logs by the result and sleeps.

#include "tesk_updater/file_updater.h"

constexpr const char* tesk_soundpack_remote_root = "/soundpack";
constexpr const char* tesk_soundpack_remote_manifest = "file_manifest_audio.txt.gz";
constexpr const char* tesk_soundpack_lock_name = "download.lck";
constexpr const char* tesk_soundpack_manifest_name = "update_manifest.lst";
constexpr const char* tesk_soundpack_exclude_name = "update_exclude.lst";
constexpr const char* tesk_soundpack_temp_name = "tmp/update.tmp";
constexpr const char* tesk_soundpack_custom_name = "custom";   // the player's own sounds

struct tesk_soundpack_update_hooks
{
  int verbose = 1;
  void* user = nullptr;
  tesk_file_updater::print_function print = nullptr;
  tesk_file_updater::file_progress_function file_progress = nullptr;
  tesk_file_updater::overall_progress_function overall_progress = nullptr;
  int transfer_time_limit_ms = 0;          // 0: the downloader's own limit
};

struct tesk_soundpack_update_report
{
  int manifest_load_failed = 0;            // the local manifest was missing or bad
  int to_update = 0;
  int updated = 0;
  int download_failures = 0;
  int other_errors = 0;                    // files that could not be put in place
  int refused = 0;                         // names of the remote manifest refused
};

// Runs one update of soundpack_dir; a tesk_update_result (7 when locked).
int tesk_soundpack_update_run(const char* soundpack_dir, const tesk_soundpack_update_hooks& hooks,
                              tesk_soundpack_update_report* report);
