#include "tesk_updater/remote_manifest.h"

#include "tesk_core/notify.h"
#include "tesk_socket/http_downloader.h"

#include <cstring>

namespace {

constexpr int inflate_buffer_size = 64 * 1024;
constexpr int gzip_or_zlib_window = 47;  // 32 KiB window, either header detected

void notify(const char* text)
{
  library_code_notify(text, TESK_NOTIFY_FAILURE, TESK_SOURCE_UPDATER);
}

int data_callback(void* user, const char* bytes, int length)
{
  return static_cast<http_fetch_remote_manifest_data*>(user)->add_compressed(bytes, length);
}

void progress_callback(void* user, int bytes, int total)
{
  static_cast<http_fetch_remote_manifest_data*>(user)->report_progress(bytes, total);
}

}  // namespace

void http_fetch_remote_manifest_data::report_progress(int bytes, int total)
{
  if (progress)
    progress(progress_user, bytes, total);
}

http_fetch_remote_manifest_data::~http_fetch_remote_manifest_data()
{
  end_stream();
}

void http_fetch_remote_manifest_data::end_stream()
{
  if (stream_open)
    inflateEnd(&stream);
  stream_open = 0;
}

void http_fetch_remote_manifest_data::start()
{
  entries.clear();
  line_length = 0;
  line_overflow = 0;
  stream_ended = 0;
  refused = 0;
  inflated_total = 0;
  end_stream();
  stream = {};
  if (inflateInit2(&stream, gzip_or_zlib_window) != Z_OK) {
    refused = 1;
    return;
  }
  stream_open = 1;
  inflated.resize(inflate_buffer_size);
}

int http_fetch_remote_manifest_data::fetch(const char* host, int port, int, const char* path)
{
  start();
  if (refused)
    return -1;
  tesk_http_downloader downloader;
  downloader.set_data_callback(&data_callback);
  downloader.set_user_data(this);
  downloader.set_progress_callback(&progress_callback);
  downloader.set_max_body_bytes(mzu_max_compressed_manifest);
  if (time_limit_ms > 0)
    downloader.set_time_limit_ms(time_limit_ms);
  int ok = downloader.set_connection(host, port, 0) && downloader.download(host, path) && finish();
  end_stream();
  if (!ok) {
    entries.clear();
    return -1;
  }
  return count();
}

int http_fetch_remote_manifest_data::add_compressed(const char* bytes, int length)
{
  if (refused || !stream_open)
    return 0;
  if (stream_ended)
    return 1;  // bytes after the end of the stream are ignored
  char* out = inflated.data();
  const int out_size = (int)inflated.size();
  stream.next_in = (Bytef*)bytes;
  stream.avail_in = (uInt)length;
  for (;;) {
    stream.next_out = (Bytef*)out;
    stream.avail_out = out_size;
    int result = inflate(&stream, Z_NO_FLUSH);
    int produced = (int)(out_size - stream.avail_out);
    if (produced > 0 && !add_inflated(out, produced)) {
      refused = 1;
      return 0;
    }
    if (result == Z_STREAM_END) {
      stream_ended = 1;
      return 1;
    }
    if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && produced < out_size))
      return 1;  // needs more input
    if (result != Z_OK) {
      notify("Error in http_fetch_remote_manifest_data::download_data_callback(), ZLip inflate failed?");
      refused = 1;
      return 0;
    }
  }
}

int http_fetch_remote_manifest_data::add_inflated(const char* bytes, int length)
{
  inflated_total += length;
  if (inflated_total > mzu_max_inflated_manifest) {
    notify("Error in http_fetch_remote_manifest_data::download_data_callback(), manifest too large.");
    return 0;
  }
  for (int i = 0; i < length; i++) {
    if (bytes[i] == '\n') {
      if (!take_line())
        return 0;
      continue;
    }
    if (line_length < mzu_max_line_length)
      line[line_length++] = bytes[i];
    else
      line_overflow = 1;
  }
  return 1;
}

int http_fetch_remote_manifest_data::take_line()
{
  if (line_overflow) {
    notify("Error in http_fetch_remote_manifest_data::download_data_callback(), manifest line too long.");
    return 0;
  }
  // A line from a file written with CR LF endings keeps no CR in its name.
  if (line_length > 0 && line[line_length - 1] == '\r')
    line_length--;
  line[line_length] = 0;
  line_length = 0;
  mzu_file_manifest_entry* entry = nullptr;
  if (!parse_manifest_entry("downloaded data", line, &entry)) {
    entries.clear();
    return 0;
  }
  if (!entry)
    return 1;
  if ((int)entries.size() >= mzu_max_manifest_entries) {
    delete entry;
    notify("Error in http_fetch_remote_manifest_data::download_data_callback(), too many manifest entries.");
    return 0;
  }
  entries.emplace_back(entry);
  return 1;
}

int http_fetch_remote_manifest_data::finish()
{
  if (refused)
    return 0;
  if (!stream_ended) {
    notify("Error in http_fetch_remote_manifest_data::fetch(), compressed manifest ended early.");
    return 0;
  }
  if (line_length > 0 || line_overflow)
    return take_line();
  return 1;
}
