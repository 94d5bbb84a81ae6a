#pragma once
// Fetches the server's gzip-compressed manifest and parses it into entries,
// within fixed limits on its inflated size and its number of entries.

#include "tesk_updater/file_manifest.h"

#include <memory>
#include <vector>
#include <zlib.h>

constexpr int mzu_max_inflated_manifest = 16 * 1024 * 1024;
constexpr int mzu_max_compressed_manifest = 16 * 1024 * 1024;
constexpr int mzu_max_manifest_entries = 100000;

class http_fetch_remote_manifest_data
{
public:
  typedef void (*progress_callback_function)(void* user, int bytes, int total);

  http_fetch_remote_manifest_data() = default;
  ~http_fetch_remote_manifest_data();
  http_fetch_remote_manifest_data(const http_fetch_remote_manifest_data&) = delete;
  http_fetch_remote_manifest_data& operator=(const http_fetch_remote_manifest_data&) = delete;

  void set_progress_callback(progress_callback_function f, void* user) { progress = f; progress_user = user; }
  void set_time_limit_ms(int ms) { time_limit_ms = ms; }
  // Downloads path from host:port (plain HTTP; flags unused). Entries parsed, or -1.
  int fetch(const char* host, int port, int flags, const char* path);
  // Feeds compressed bytes as they arrive; 0 once the data is refused.
  int add_compressed(const char* bytes, int length);
  // After the last bytes: 1 when the stream ended properly and every line parsed.
  int finish();
  void start();                                             // forgets entries, ready for new data
  void report_progress(int bytes, int total);               // passes download progress on
  int count() const { return (int)entries.size(); }
  const std::vector<std::unique_ptr<mzu_file_manifest_entry>>& get_entries() const { return entries; }

private:
  int add_inflated(const char* bytes, int length);
  int take_line();
  void end_stream();

  char line[mzu_max_line_length + 1] = {0};
  int line_length = 0;
  int line_overflow = 0;
  std::vector<std::unique_ptr<mzu_file_manifest_entry>> entries;
  std::vector<char> inflated;
  z_stream stream = {};
  int stream_open = 0;
  int stream_ended = 0;
  int refused = 0;
  long long inflated_total = 0;
  int time_limit_ms = 0;
  progress_callback_function progress = nullptr;
  void* progress_user = nullptr;
};
