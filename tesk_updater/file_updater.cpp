#include "tesk_updater/file_updater.h"

#include "tesk_core/buffer.h"
#include "tesk_core/files.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/http_downloader.h"
#include "tesk_updater/manifest_name.h"
#include "tesk_updater/remote_manifest.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long long now_seconds()
{
  return tesk_monotonic_useconds() / 1000000;
}

// Names come from the network: control bytes are shown as "?".
void append_name(Buffer& text, const char* name)
{
  for (const unsigned char* p = (const unsigned char*)(name ? name : ""); *p; p++)
    text.append(*p < 32 || *p == 127 ? '?' : (char)*p);
}

std::string without_trailing_slashes(const char* path)
{
  std::string text = path ? path : "";
  while (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}

// path relative to folder when it lies inside it, else "".
std::string relative_inside(const std::string& folder, const std::string& path)
{
  if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0 ||
      path[folder.size()] != '/')
    return "";
  size_t start = folder.size();
  while (start < path.size() && path[start] == '/')
    start++;
  return path.substr(start);
}

// A manifest name as a URL path part: the characters that would end the path
// or start an escape are escaped; the request writer escapes the rest.
std::string url_escape_name(const char* name)
{
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char* p = (const unsigned char*)name; *p; p++) {
    if (*p == '%' || *p == '?' || *p == '#') {
      out += '%';
      out += hex[*p >> 4];
      out += hex[*p & 15];
    } else {
      out += (char)*p;
    }
  }
  return out;
}

void file_progress_trampoline(void* user, int bytes, int total)
{
  static_cast<tesk_file_updater*>(user)->file_progress(bytes, total);
}

}  // namespace

void tesk_file_updater::destroy()
{
  manifest_file.clear();
  temp_file.clear();
  target_dir.clear();
  manifest.clear();
  exclude = mzu_exclude_manifest();
}

void tesk_file_updater::print(const char* text)
{
  if (print_callback)
    print_callback(user_data, text);
}

void tesk_file_updater::print_about(const char* prefix, const char* name, const char* suffix)
{
  Buffer text(prefix);
  append_name(text, name);
  text.append(suffix);
  print(text.text());
}

void tesk_file_updater::protect_name(const char* relative_name)
{
  if (relative_name && *relative_name)
    owner_protected.push_back(relative_name);
}

void tesk_file_updater::collect_own_names()
{
  protected_names = owner_protected;
  for (const std::string& path : {manifest_file, manifest_file + mzu_manifest_save_suffix, temp_file, exclude_file}) {
    std::string relative = relative_inside(target_dir, path);
    if (!relative.empty())
      protected_names.push_back(relative);
  }
}

int tesk_file_updater::name_is_allowed(const char* name) const
{
  if (!mzu_is_safe_relative_name(name))
    return 0;
  for (const std::string& own : protected_names)
    if (mzu_name_is_under(name, own.c_str()))
      return 0;
  return 1;
}

int tesk_file_updater::set_download_target_directory(const char* path)
{
  if (!path)
    return 0;
  target_dir = without_trailing_slashes(path);
  return tesk_create_and_check_writeable_directory(target_dir.c_str(), 0700, nullptr);
}

int tesk_file_updater::prepare_temp_file()
{
  if (!tesk_recursive_mkdir(temp_file.c_str(), 0700, nullptr))
    return 0;
  int fd = open(temp_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    return 0;
  return close(fd) == 0;
}

int tesk_file_updater::set_download_tmp_filename(const char* path)
{
  if (!path)
    return 0;
  temp_file = path;
  return prepare_temp_file();
}

int tesk_file_updater::use_local_manifest(const char* path)
{
  if (!path)
    return 0;
  manifest_file = path;
  int read = manifest.load_file(path);
  if (read < 0)
    return 0;
  loaded_entries = manifest.count();
  if (verbose) {
    Buffer text;
    char count[96];
    snprintf(count, sizeof count, "Loaded %d entries from current manifest file '", loaded_entries);
    text.append(count);
    text.append(path);
    text.append("'.");
    print(text.text());
  }
  kept_entries = manifest.remove_entries_for_deleted_files(target_dir.c_str());
  if (kept_entries != loaded_entries && verbose) {
    char text[100];
    snprintf(text, sizeof text, "Some files were deleted.  Only %d entries remain.", kept_entries);
    print(text);
  }
  return 1;
}

int tesk_file_updater::use_local_exclude_manifest(const char* path)
{
  if (!path)
    return 0;
  exclude_file = path;
  int read = exclude.load_file(path);
  if (read < 0)
    return 0;
  if (verbose) {
    Buffer text;
    char count[96];
    snprintf(count, sizeof count, "Loaded %d entries from current exclude manifest file '", read);
    text.append(count);
    text.append(path);
    text.append("'.");
    print(text.text());
  }
  return 1;
}

int tesk_file_updater::should_update_based_on_manifest_entry(const mzu_file_manifest_entry* entry)
{
  const mzu_file_manifest_entry* local = manifest.get(entry);
  if (local && local->size == entry->size && local->hash == entry->hash)
    return 0;
  if (local) {
    if (verbose) {
      char number[32];
      snprintf(number, sizeof number, "Expected %8d, ", entry->size);
      print_about(number, entry->hash.c_str(), "");
      snprintf(number, sizeof number, "Previous %8d, ", local->size);
      Buffer text(number);
      append_name(text, local->hash.c_str());
      text.append(" - file '");
      append_name(text, entry->name.c_str());
      text.append("'");
      print(text.text());
    }
    return 1;
  }
  if (verbose)
    print_about("File '", entry->name.c_str(), "' missing, should update.");
  return 1;
}

int tesk_file_updater::should_update(const mzu_file_manifest_entry* entry)
{
  if (!should_update_based_on_manifest_entry(entry))
    return 0;
  return !should_update_callback || should_update_callback(entry->name.c_str());
}

int tesk_file_updater::update(const char* host, const char* remote_root, const char* manifest_name)
{
  if (manifest_file.empty()) {
    print("No manifest filename set.");
    return TESK_UPDATE_NO_MANIFEST_PATH;
  }
  if (temp_file.empty()) {
    print("No temporary download filename set.");
    return TESK_UPDATE_NO_TEMP_FILE;
  }
  if (target_dir.empty()) {
    print("No destination path set to store downloaded files.");
    return TESK_UPDATE_NO_TARGET;
  }
  collect_own_names();
  http_fetch_remote_manifest_data remote;
  remote.set_progress_callback(&file_progress_trampoline, this);
  remote.set_time_limit_ms(transfer_time_limit_ms);
  std::string path = std::string(remote_root ? remote_root : "") + "/" + (manifest_name ? manifest_name : "");
  int fetched = remote.fetch(host, port, 0, path.c_str());
  if (fetched < 0) {
    print_about("Error fetching update file '", manifest_name, "' from remote server, aborting update.");
    return TESK_UPDATE_NO_REMOTE_MANIFEST;
  }
  remote_entries = fetched;
  if (verbose) {
    char text[64];
    snprintf(text, sizeof text, "Retrieved %d records from remote server.", fetched);
    print(text);
  }
  std::vector<const mzu_file_manifest_entry*> selected;
  for (const auto& entry : remote.get_entries()) {
    const char* name = entry->name.c_str();
    if (!name_is_allowed(name)) {
      print_about("Refusing file name '", name, "' from the remote manifest.");
      refused++;
      continue;
    }
    if (exclude.contains(entry.get())) {
      print_about("Skipping file '", name, "'.");
      skipped++;
      continue;
    }
    if (should_update(entry.get()))
      selected.push_back(entry.get());
  }
  if (selected.empty()) {
    if (verbose)
      print("Everything appears to be up to date already.");
    return TESK_UPDATE_OK;
  }
  if (selected.size() == 1) {
    print("One file to update.");
  } else {
    char text[64];
    snprintf(text, sizeof text, "%d files to update.", (int)selected.size());
    print(text);
  }
  return update(host, remote_root, selected);
}

int tesk_file_updater::update(const char* host, const char* remote_root,
                              const std::vector<const mzu_file_manifest_entry*>& selected)
{
  if (temp_file.empty()) {
    print("No temporary download filename set.");
    return TESK_UPDATE_NO_TEMP_FILE;
  }
  if (!prepare_temp_file()) {
    print("Temporary file unwriteable.");
    return TESK_UPDATE_NOT_WRITABLE;
  }
  if (target_dir.empty()) {
    print("No destination path set to store downloaded files.");
    return TESK_UPDATE_NO_TARGET;
  }
  if (!tesk_create_and_check_writeable_directory(target_dir.c_str(), 0700, nullptr)) {
    print("Download base path appears to be unwriteable.");
    return TESK_UPDATE_NOT_WRITABLE;
  }
  collect_own_names();
  // A refused name is neither a file to update nor a failure: the same manifest would be refused again.
  std::vector<const mzu_file_manifest_entry*> allowed;
  for (const mzu_file_manifest_entry* entry : selected) {
    const int local_length = (int)(target_dir.size() + 1 + entry->name.size());
    if (!name_is_allowed(entry->name.c_str()) || local_length > Buffer::max_length) {
      print_about("Refusing file name '", entry->name.c_str(), "' from the remote manifest.");
      refused++;
      continue;
    }
    allowed.push_back(entry);
    bytes_expected += entry->size;
  }
  to_update = (int)allowed.size();
  last_save = now_seconds();
  dirty = 0;
  save_failed = 0;

  for (const mzu_file_manifest_entry* entry : allowed) {
    const char* name = entry->name.c_str();
    std::string local = target_dir + "/" + entry->name;
    if (verbose)
      print_about("Updating file '", name, "'.");
    if (!tesk_recursive_mkdir(local.c_str(), 0700, nullptr)) {
      print_about("Unable to update file '", name, "' - cannot create directory.");
      other_errors++;
      continue;
    }
    int ok = download_file(host, remote_root, name, entry->size);
    bytes_done += entry->size;
    if (verbose) {
      char text[80];
      snprintf(text, sizeof text, "Received %10.0f / %10.0f bytes.", bytes_done, bytes_expected);
      print(text);
    }
    if (save_failed)
      break;
    if (ok) {
      // rename replaces the old version in one step: the file is old or new, never missing.
      if (rename(temp_file.c_str(), local.c_str()) != 0) {
        print_about("Unable to update file '", name, "' - cannot write new version.");
        other_errors++;
      } else {
        manifest.update_entry(entry);
        bytes_updated += entry->size;
        updated++;
        dirty = 1;
        if (!try_file_save()) {
          save_failed = 1;
          break;
        }
        report_overall(bytes_done + file_bytes);
      }
    } else {
      print_about("Unable to update file '", name, "' - download failed.");
      download_failures++;
    }
    tesk_sleep_ms(delay_ms);
  }
  if (save_failed || !finish_file_save()) {
    print("Error - unable to save manifest file.  Bailing out.");
    return TESK_UPDATE_MANIFEST_NOT_SAVED;
  }
  return TESK_UPDATE_OK;
}

int tesk_file_updater::download_file(const char* host, const char* remote_root, const char* name, int size)
{
  if (!host || !name)
    return 0;
  std::string path = remote_root ? remote_root : "";
  if (name[0] != '/')
    path += "/";
  path += url_escape_name(name);
  if (verbose)
    print_about("Starting download of file '", path.c_str(), "'.");
  // Nothing of an earlier transfer may survive into this one.
  if (!prepare_temp_file()) {
    print("Temporary file unwriteable.");
    return 0;
  }
  tesk_http_downloader downloader;
  downloader.set_progress_callback(&file_progress_trampoline);
  downloader.set_user_data(this);
  downloader.set_max_body_bytes(size);
  if (transfer_time_limit_ms > 0)
    downloader.set_time_limit_ms(transfer_time_limit_ms);
  if (!downloader.set_connection(host, port, 0) || !downloader.download(host, path.c_str(), temp_file.c_str()))
    return 0;
  struct stat info;
  if (stat(temp_file.c_str(), &info) != 0 || info.st_size != size) {
    print_about("Unable to update file '", name, "' - size does not match the manifest.");
    unlink(temp_file.c_str());   // a wrong copy is never left where a later step could take it
    return 0;
  }
  return 1;
}

void tesk_file_updater::file_progress(int bytes, int total)
{
  if (file_progress_callback)
    file_progress_callback(user_data, bytes, total);
  if (bytes != total) {
    file_bytes = bytes;
    if (!try_file_save())
      save_failed = 1;
    report_overall(bytes_done + file_bytes);
  } else {
    file_bytes = 0;
  }
}

void tesk_file_updater::report_overall(double done)
{
  progress = done;
  if (overall_progress_callback)
    overall_progress_callback(user_data, done, bytes_expected);
}

int tesk_file_updater::try_file_save()
{
  long long now = now_seconds();
  if (dirty && now > last_save + tesk_updater_save_interval_s) {
    if (verbose)
      print("Saving file manifest.");
    last_save = now;
    if (!manifest.save_file(manifest_file.c_str()))
      return 0;
    dirty = 0;
    return 1;
  }
  if (!dirty)
    last_save = now;
  return 1;
}

int tesk_file_updater::finish_file_save()
{
  if (!dirty)
    return 1;
  if (verbose)
    print("Saving file manifest due to completion.");
  if (!manifest.save_file(manifest_file.c_str()))
    return 0;
  dirty = 0;
  return 1;
}
