#pragma once
// Brings a local folder up to date against a web server's gzip-compressed
// manifest: files that changed or are missing are downloaded into a temporary
// file, checked against their listed size, renamed into place and recorded in
// the local manifest. Only safe relative names are ever written.

#include "tesk_updater/file_manifest.h"

#include <string>
#include <vector>

enum tesk_update_result
{
  TESK_UPDATE_OK = 0,
  TESK_UPDATE_NO_TEMP_FILE = 1,
  TESK_UPDATE_NO_TARGET = 2,
  TESK_UPDATE_NO_MANIFEST_PATH = 3,
  TESK_UPDATE_NO_REMOTE_MANIFEST = 4,
  TESK_UPDATE_NOT_WRITABLE = 5,
  TESK_UPDATE_MANIFEST_NOT_SAVED = 6,   // files may be installed but are not recorded
  TESK_UPDATE_LOCKED = 7,               // another process is updating the same folder
  TESK_UPDATE_FOLDER_UNUSABLE = 8,      // the folder cannot be created or written
};

constexpr int tesk_updater_save_interval_s = 10;

class tesk_file_updater
{
public:
  typedef void (*file_progress_function)(void* user, int bytes, int total);
  typedef void (*overall_progress_function)(void* user, double done, double expected);
  typedef void (*print_function)(void* user, const char* text);
  typedef int (*should_update_function)(const char* name);

  tesk_file_updater() = default;
  ~tesk_file_updater() { destroy(); }
  tesk_file_updater(const tesk_file_updater&) = delete;
  tesk_file_updater& operator=(const tesk_file_updater&) = delete;
  void destroy();                                      // forgets paths and both manifests

  void set_verbose(int level) { verbose = level; }
  void set_delay_ms(int ms) { delay_ms = ms; }        // pause after each file
  void set_user_data(void* user) { user_data = user; }
  void set_file_progress_callback(file_progress_function f) { file_progress_callback = f; }
  void set_overall_progress_callback(overall_progress_function f) { overall_progress_callback = f; }
  void set_print_callback(print_function f) { print_callback = f; }
  void set_should_update_callback(should_update_function f) { should_update_callback = f; }
  void set_port(int web_port) { port = web_port; }    // of the web server, 80 by default
  void set_transfer_time_limit_ms(int ms) { transfer_time_limit_ms = ms; }  // per download
  // A name (relative to the target) never written: itself and everything under it.
  void protect_name(const char* relative_name);

  int set_download_target_directory(const char* path);   // 1 when it is a writable folder
  int set_download_tmp_filename(const char* path);       // 1 when it can be written
  int use_local_manifest(const char* path);              // 1 loaded, 0 unreadable or bad
  int use_local_exclude_manifest(const char* path);      // 1 loaded, 0 unreadable

  // Whole run against remote_root/manifest_name on host; a tesk_update_result.
  int update(const char* host, const char* remote_root, const char* manifest_name);
  // Download phase for chosen entries; a tesk_update_result.
  int update(const char* host, const char* remote_root,
             const std::vector<const mzu_file_manifest_entry*>& selected);
  int should_update(const mzu_file_manifest_entry* entry);   // manifest says so and the owner agrees
  int should_update_based_on_manifest_entry(const mzu_file_manifest_entry* entry);
  // Fetches one file into the temporary file; 1 when exactly size bytes arrived.
  int download_file(const char* host, const char* remote_root, const char* name, int size);
  // 1 when a name from the manifest may be written: safe and not protected.
  int name_is_allowed(const char* name) const;

  const mzu_file_manifest& local_manifest() const { return manifest; }
  int loaded_entries = 0, kept_entries = 0, remote_entries = 0, skipped = 0;
  int to_update = 0, updated = 0, download_failures = 0;
  int other_errors = 0;   // files that arrived but could not be put in place
  int refused = 0;        // names from the remote manifest never written (unsafe or protected)
  double bytes_expected = 0, bytes_done = 0, progress = 0, bytes_updated = 0;

  void file_progress(int bytes, int total);          // from the downloads in progress

private:
  void print(const char* text);
  void print_about(const char* prefix, const char* name, const char* suffix);
  int prepare_temp_file();
  void collect_own_names();
  int try_file_save();
  int finish_file_save();
  void report_overall(double done);

  mzu_exclude_manifest exclude;
  mzu_file_manifest manifest;
  std::string manifest_file;
  std::string temp_file;
  std::string target_dir;
  std::string exclude_file;
  std::vector<std::string> owner_protected;
  std::vector<std::string> protected_names;
  long long last_save = 0;
  int dirty = 0;
  int save_failed = 0;
  int verbose = 0;
  int delay_ms = 0;
  int port = 80;
  int transfer_time_limit_ms = 0;
  double file_bytes = 0;
  void* user_data = nullptr;
  file_progress_function file_progress_callback = nullptr;
  overall_progress_function overall_progress_callback = nullptr;
  print_function print_callback = nullptr;
  should_update_function should_update_callback = nullptr;
};
