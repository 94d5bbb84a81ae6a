#pragma once
// Socket-free HTTP/1.0 and 1.1 client engine: received bytes go in as blocks of
// any size, the body comes out through callbacks, and requests are queued for
// the owner to write to its socket.

#include "tesk_socket/http_cookie.h"
#include "tesk_socket/http_line_reader.h"
#include "tesk_socket/socket_data_queue.h"

#include <cstdint>

constexpr int tesk_http_max_header_lines = 100;     // per header block, start line included
constexpr int tesk_http_max_received_cookies = 64;
constexpr int tesk_http_max_chunk_size = 0x7fffffff;
constexpr int tesk_http_tx_piece = 8192;             // bytes asked of the body callback at once
constexpr int tesk_http_tx_queue_high_water = 65536; // open-ended bodies pause above this

// Content type indexes understood by the processor.
enum tesk_http_content_type
{
  TESK_HTTP_TEXT_PLAIN = 1,
  TESK_HTTP_TEXT_HTML = 2,
  TESK_HTTP_FORM_URLENCODED = 10,
  TESK_HTTP_XML = 11,
  TESK_HTTP_RSS_XML = 12,
  TESK_HTTP_JSON = 13,
  TESK_HTTP_OCTET_STREAM = 14,
  TESK_HTTP_UNKNOWN_TYPE = 99,
};

class tesk_http_data_processor_oline
{
public:
  typedef int (*connection_closed_callback)(tesk_http_data_processor_oline*, void* user);
  typedef int (*message_received_callback)(tesk_http_data_processor_oline*, void* user);
  typedef int (*content_body_received_callback)(tesk_http_data_processor_oline*, void* user);
  typedef int (*content_data_received_callback)(tesk_http_data_processor_oline*, void* user,
                                                const char* data, int length);
  // Bytes produced, 0 nothing yet, -1 end of the body, below -1 an error.
  typedef int (*content_body_get_tx_data_callback)(tesk_http_data_processor_oline*, void* user,
                                                   char* buffer, int size);

  tesk_http_data_processor_oline();
  ~tesk_http_data_processor_oline();
  tesk_http_data_processor_oline(const tesk_http_data_processor_oline&) = delete;
  tesk_http_data_processor_oline& operator=(const tesk_http_data_processor_oline&) = delete;

  // Wiring: one user pointer handed to every callback.
  void set_user_data(void* user) { user_data = user; }
  void set_connection_closed_callback(connection_closed_callback f) { on_connection_closed = f; }
  void set_message_received_callback(message_received_callback f) { on_message_received = f; }
  void set_content_body_received_callback(content_body_received_callback f) { on_body_received = f; }
  void set_content_data_received_callback(content_data_received_callback f) { on_data_received = f; }
  void set_content_body_get_tx_data_callback(content_body_get_tx_data_callback f) { on_get_tx_data = f; }

  // Behaviour switches, set before the first request.
  void set_expect_continue(int on) { expect_continue = on; }
  void set_http10(int on) { http10 = on; }
  void set_allow_chunked(int on) { allow_chunked = on; }
  void set_want_close(int on) { want_close = on; }

  // Received bytes: 1 more input wanted, 0 finished, -1 error (len <= 0 included).
  int process_rx_data_block(const char* data, int len);
  // The peer closed: 1 when no message was cut short, 0 when one was.
  int indicate_connection_closed();
  // Bytes to send copied into buffer; 0 nothing now; -1 error.
  int get_tx_data_block(char* buffer, int size);

  int start_http_GET(const char* host, const char* path);    // 1 queued, 0 refused
  int start_http_HEAD(const char* host, const char* path);   // 1 queued, 0 refused
  // Queues a POST whose length-byte body comes from the tx-data callback (-1: open-ended).
  int start_http_POST(const char* host, const char* path, int content_type_index, int length);

  int set_cookie_prefix(const char* prefix);                 // 1, or 0 when too long
  int create_outgoing_cookie(const char* key, const char* value, const char* domain, int max_age,
                             int secure);                    // 1 stored, 0 refused
  int destroy_outgoing_cookie(const char* key, const char* domain);  // turns it into an expiry
  int create_received_cookie(const char* key, const char* value);    // 1 stored, 0 refused
  int destroy_received_cookie(const char* key);              // 1 when there was one
  const char* get_received_cookie_value(const char* key) const;  // null when unknown
  const char* get_outgoing_cookie_value(const char* key) const;  // null when unknown
  int extract_received_cookies(const char* text);            // cookies taken from a Cookie: value

  // Keeps each to 63 characters; 0 when one had to be cut.
  int set_basic_authenticaion_credentials(const char* user, const char* password);

  static const char* lookup_content_type_string(int index);  // "binary/unknown" when not known
  static int try_extract_content_type_index(const char* text);  // 99 when not known
  static int try_extract_http_version_number(const char* token);  // 10, 11, 0 or 20

  int expecting_content_body() const;                        // a body follows the header block
  const char* get_http_version_string() const;               // what this side speaks
  void reset();                  // constructed state; callbacks and user pointer are kept
  void clear_message_header_fields();                        // forgets the per-message fields

  // What the last header block said.
  int get_status() const { return status; }
  const char* get_reason() const { return reason; }
  int get_content_length() const { return content_length; }
  int get_version() const { return version; }
  int get_content_type_index() const { return content_type_index; }
  const char* get_content_type() const { return content_type; }
  const char* get_transfer_encoding() const { return transfer_encoding; }
  const char* get_start_line() const { return start_line; }
  int is_chunked() const { return rx_chunked; }
  int is_failed() const { return failed; }
  int is_finished() const { return finished; }
  int get_expect_seen() const { return expect_seen; }
  int64_t get_rx_count() const { return rx_count; }

private:
  int rx_step(const char* data, int len, int* used);
  int rx_fixed_body(const char* data, int len, int* used);
  int rx_chunked_body(const char* data, int len, int* used);
  int rx_header_line(const char* data, int len, int* used);
  int deliver(const char* data, int len);
  int finish_body();
  int finish_message();
  int header_line_parse(const char* line);
  int parse_start_line(const char* line);
  int parse_field(const char* line);
  int start_request(const char* method_name, const char* caller, const char* host,
                    const char* path, int length, int content_type_index);
  void print_global_header_fields(int request, int length);
  int fill_content_body();
  int fail();

  int expect_continue = 0;
  int http10 = 0;
  int allow_chunked = 0;
  int failed = 0;
  int finished = 0;
  int client = 0;
  int tx_remaining = 0;
  int close_after_message = 0;
  int want_close = 0;
  int tx_chunked = 0;
  int rx_chunked = 0;
  int chunk_state = 0;           // 1 size line, 2 data, 3 line after data, 4 trailer lines
  int64_t chunk_remaining = 0;
  int rx_body = 0;
  int64_t rx_count = 0;
  char method[32] = {0};
  tesk_http_line_reader line;
  char version_string[32] = {0};
  int version = 20;
  int expect_seen = 0;
  char transfer_encoding[256] = {0};
  int te_chunked = 0;            // the last transfer coding named is "chunked"
  char content_type[64] = {0};
  int content_type_index = 0;
  int status = 0;
  char reason[256] = {0};
  int content_length = -1;
  char host[256] = {0};
  int header_lines = 0;
  int in_headers = 0;
  char start_line[6000] = {0};
  void* user_data = nullptr;
  connection_closed_callback on_connection_closed = nullptr;
  message_received_callback on_message_received = nullptr;
  content_body_received_callback on_body_received = nullptr;
  content_data_received_callback on_data_received = nullptr;
  content_body_get_tx_data_callback on_get_tx_data = nullptr;
  char auth_user[64] = {0};
  char auth_password[64] = {0};
  char cookie_prefix[32] = {0};
  tesk_http_cookie* received_cookies = nullptr;
  tesk_http_cookie* outgoing_cookies = nullptr;
  tesk_socket_data_queue tx_queue;
};

// Typed front: the callbacks receive the processor and the owner object itself.
template <class T>
class tesk_http_data_processor : public tesk_http_data_processor_oline
{
public:
  typedef tesk_http_data_processor_oline base;

  explicit tesk_http_data_processor(T* owner) { set_user_data(owner); }

  void set_callbacks(int (*closed)(base*, T*), int (*message)(base*, T*), int (*body)(base*, T*),
                     int (*data)(base*, T*, const char*, int), int (*tx)(base*, T*, char*, int))
  {
    closed_ = closed;
    message_ = message;
    body_ = body;
    data_ = data;
    tx_ = tx;
    set_connection_closed_callback(closed ? &closed_trampoline : nullptr);
    set_message_received_callback(message ? &message_trampoline : nullptr);
    set_content_body_received_callback(body ? &body_trampoline : nullptr);
    set_content_data_received_callback(data ? &data_trampoline : nullptr);
    set_content_body_get_tx_data_callback(tx ? &tx_trampoline : nullptr);
  }

private:
  static tesk_http_data_processor* self(base* p) { return static_cast<tesk_http_data_processor*>(p); }
  static int closed_trampoline(base* p, void* u) { return self(p)->closed_(p, static_cast<T*>(u)); }
  static int message_trampoline(base* p, void* u) { return self(p)->message_(p, static_cast<T*>(u)); }
  static int body_trampoline(base* p, void* u) { return self(p)->body_(p, static_cast<T*>(u)); }
  static int data_trampoline(base* p, void* u, const char* d, int n)
  {
    return self(p)->data_(p, static_cast<T*>(u), d, n);
  }
  static int tx_trampoline(base* p, void* u, char* b, int n)
  {
    return self(p)->tx_(p, static_cast<T*>(u), b, n);
  }

  int (*closed_)(base*, T*) = nullptr;
  int (*message_)(base*, T*) = nullptr;
  int (*body_)(base*, T*) = nullptr;
  int (*data_)(base*, T*, const char*, int) = nullptr;
  int (*tx_)(base*, T*, char*, int) = nullptr;
};
