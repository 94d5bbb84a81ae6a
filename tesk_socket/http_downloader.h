#pragma once
// Blocking HTTP GET of one path into a file or through a data callback. A
// transfer succeeds only with status 200 and a complete body, within a limit
// on the body's size and on the whole transfer's time.

#include "tesk_core/buffer.h"
#include "tesk_socket/http_data_processor.h"
#include "tesk_socket/tcp_socket.h"

#include <cstdio>
#include <netinet/in.h>

constexpr int tesk_http_connect_ms = 5000;              // TCP connect (and TLS handshake)
constexpr int tesk_http_io_wait_ms = 5000;              // one read or write wait
constexpr int tesk_http_default_time_limit_ms = 600000; // a whole transfer
constexpr int tesk_http_default_idle_limit_ms = 30000;  // waiting for the next byte of a response
constexpr int tesk_http_io_block = 8192;

class tesk_http_downloader
{
public:
  // Result nonzero to go on; 0 aborts the download.
  typedef int (*data_callback_function)(void* user, const char* bytes, int length);
  // bytes so far and the announced length (-1 when none).
  typedef void (*progress_callback_function)(void* user, int bytes, int expected);
  typedef tesk_http_data_processor<tesk_http_downloader> processor;

  tesk_http_downloader() = default;
  ~tesk_http_downloader();
  tesk_http_downloader(const tesk_http_downloader&) = delete;
  tesk_http_downloader& operator=(const tesk_http_downloader&) = delete;

  // Stores port and TLS mode and resolves host; 1, or 0 when the host is unusable.
  int set_connection(const char* host, int port, int use_tls);
  void set_data_callback(data_callback_function f) { data_callback = f; }
  void set_progress_callback(progress_callback_function f) { progress_callback = f; }
  void set_user_data(void* user) { user_data = user; }
  // Largest body accepted; a longer one fails the download. Negative: no limit.
  void set_max_body_bytes(int bytes) { max_body = bytes; }
  // Time allowed for a whole download, connect included.
  void set_time_limit_ms(int ms) { time_limit_ms = ms; }
  // Time a response may go without a byte: a stalled server fails long before the
  // whole transfer's limit.
  void set_idle_limit_ms(int ms) { idle_limit_ms = ms; }

  // File mode: the body replaces destination, which exists only after a success.
  int download(const char* host, const char* path, const char* destination);  // 1 success
  // Into the file set before, or through the data callback; 1 success.
  int download(const char* host, const char* path);

  int get_status() const { return status; }        // status of the last response, 0 for none
  int get_received() const { return received; }    // body bytes handled
  int get_expected() const { return expected; }    // announced length, -1 when none

  static int callback_connection_close(tesk_http_data_processor_oline*, tesk_http_downloader* self);
  static int callback_message_received(tesk_http_data_processor_oline*, tesk_http_downloader* self);
  static int callback_content_body_received(tesk_http_data_processor_oline*, tesk_http_downloader* self);
  static int callback_content_data_received(tesk_http_data_processor_oline*, tesk_http_downloader* self,
                                            const char* bytes, int length);
  static int callback_content_body_get_tx_data(tesk_http_data_processor_oline*, tesk_http_downloader* self,
                                               char* buffer, int size);

private:
  int run(const char* host, const char* path);
  int send_request(processor& http, long long deadline);
  int receive_response(processor& http, long long deadline);
  int close_output();
  int remaining_ms(long long deadline, int cap) const;

  int use_tls = 0;
  int port = 80;
  sockaddr_in address = {};
  int address_set = 0;
  Buffer destination;
  FILE* output = nullptr;
  int output_opened = 0;        // this download created or truncated the destination
  int output_failed = 0;
  int expected = -1;
  int received = 0;
  int status = 0;
  int body_complete = 0;
  int max_body = -1;
  int time_limit_ms = tesk_http_default_time_limit_ms;
  int idle_limit_ms = tesk_http_default_idle_limit_ms;
  tesk_tcp_socket socket;
  data_callback_function data_callback = nullptr;
  progress_callback_function progress_callback = nullptr;
  void* user_data = nullptr;
};
