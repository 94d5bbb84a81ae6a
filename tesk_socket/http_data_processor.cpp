#include "tesk_socket/http_data_processor.h"

#include "tesk_core/base64.h"
#include "tesk_core/buffer.h"
#include "tesk_core/hex_digit.h"
#include "tesk_core/notify.h"
#include "tesk_core/words.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

constexpr int max_chunk_size_digits = 20;

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_SOCKET);
}

// Network text goes into the log with its control bytes neutralised, so a peer
// cannot forge log lines.
void notify_with_text(const char* prefix, const char* text, const char* suffix, int kind)
{
  Buffer message(prefix);
  for (const unsigned char* p = (const unsigned char*)(text ? text : ""); *p; p++)
    message.append(*p < 32 || *p == 127 ? '?' : (char)*p);
  message.append(suffix);
  notify(message.text(), kind);
}

// HTTP white space inside a line: space and tab. The line reader has already
// cut at carriage return and newline.
int is_space(char c)
{
  return c == ' ' || c == '\t';
}

// Length of the word at text: up to a space, tab or NUL.
int word_length(const char* text)
{
  int n = 0;
  while (text[n] && !is_space(text[n]))
    n++;
  return n;
}

const char* skip_spaces(const char* text)
{
  while (is_space(*text))
    text++;
  return text;
}

void copy_limited(char* field, int capacity, const char* text, int length)
{
  if (length > capacity - 1)
    length = capacity - 1;
  memcpy(field, text, length);
  field[length] = 0;
}

// Next token of text separated by any of separators; 0 when none is left. Field
// values are lists split at "," and ";" as well as blanks, which the shared word
// helpers do not treat as word ends, so tokens are kept as start and length.
int next_token(const char** cursor, const char* separators, const char** start, int* length)
{
  const char* p = *cursor;
  while (*p && strchr(separators, *p))
    p++;
  if (!*p)
    return 0;
  *start = p;
  while (*p && !strchr(separators, *p))
    p++;
  *length = (int)(p - *start);
  *cursor = p;
  return 1;
}

// The token of length characters at start equals word, ASCII case ignored.
int token_equals(const char* start, int length, const char* word)
{
  return length == (int)strlen(word) && strncasecmp(start, word, length) == 0;
}

// Decimal digits only, at most INT_MAX; -1 otherwise. Stricter than is_int: no
// sign, and the whole value must be digits, so "12abc" is refused, not read as 12.
int parse_non_negative_int(const char* text)
{
  if (!*text)
    return -1;
  long long value = 0;
  for (; *text; text++) {
    if (*text < '0' || *text > '9')
      return -1;
    value = value * 10 + (*text - '0');
    if (value > INT_MAX)
      return -1;
  }
  return (int)value;
}

// Chunk size from the leading hexadecimal digits (extensions after them are
// ignored); -1 when there are none, too many, or the size is too large.
long long parse_chunk_size(const char* text)
{
  long long value = 0;
  int digits = 0;
  for (; tesk_hex_digit_value(*text) >= 0; text++) {
    if (++digits > max_chunk_size_digits)
      return -1;
    value = value * 16 + tesk_hex_digit_value(*text);
    if (value > tesk_http_max_chunk_size)
      return -1;
  }
  return digits ? value : -1;
}

struct content_type_name
{
  int index;
  const char* text;
};

const content_type_name content_types[] = {
  {TESK_HTTP_TEXT_PLAIN, "text/plain"},
  {TESK_HTTP_TEXT_HTML, "text/html"},
  {TESK_HTTP_FORM_URLENCODED, "application/x-www-form-urlencoded"},
  {TESK_HTTP_XML, "application/xml"},
  {TESK_HTTP_RSS_XML, "application/rss+xml"},
  {TESK_HTTP_JSON, "application/json"},
  {TESK_HTTP_OCTET_STREAM, "application/octet-stream"},
};

int is_valid_host(const char* host)
{
  int length = 0;
  for (const unsigned char* p = (const unsigned char*)host; *p; p++, length++)
    if (*p <= 32 || *p == 127)
      return 0;
  return length > 0 && length <= 255;
}

}  // namespace

tesk_http_data_processor_oline::tesk_http_data_processor_oline() = default;

tesk_http_data_processor_oline::~tesk_http_data_processor_oline()
{
  tesk_http_cookie_free_all(&received_cookies);
  tesk_http_cookie_free_all(&outgoing_cookies);
}

int tesk_http_data_processor_oline::fail()
{
  failed = 1;
  return -1;
}

// ---- receiving ----

int tesk_http_data_processor_oline::process_rx_data_block(const char* data, int len)
{
  if (!data || len <= 0 || failed)
    return -1;
  int position = 0;
  while (position < len && !finished) {
    int used = 0;
    if (rx_step(data + position, len - position, &used) < 0)
      return -1;
    position += used;
  }
  return finished ? 0 : 1;
}

int tesk_http_data_processor_oline::rx_step(const char* data, int len, int* used)
{
  if (failed)
    return -1;
  if (finished) {
    *used = len;
    return 1;
  }
  if (rx_body)
    return rx_chunked ? rx_chunked_body(data, len, used) : rx_fixed_body(data, len, used);
  return rx_header_line(data, len, used);
}

int tesk_http_data_processor_oline::deliver(const char* data, int len)
{
  if (!on_data_received || !on_data_received(this, user_data, data, len))
    return 0;
  rx_count += len;
  return 1;
}

int tesk_http_data_processor_oline::rx_fixed_body(const char* data, int len, int* used)
{
  long long want = content_length >= 0 ? content_length - rx_count : len;
  int take = want < len ? (int)want : len;
  if (take > 0 && !deliver(data, take))
    return fail();
  *used = take;
  if (content_length >= 0 && rx_count >= content_length)
    return finish_body();
  return 1;
}

int tesk_http_data_processor_oline::rx_chunked_body(const char* data, int len, int* used)
{
  if (chunk_state == 2) {
    int take = chunk_remaining < len ? (int)chunk_remaining : len;
    if (!deliver(data, take))
      return fail();
    *used = take;
    chunk_remaining -= take;
    if (chunk_remaining == 0)
      chunk_state = 3;
    return 1;
  }
  if (!line.feed(data, len, used))
    return 1;
  if (line.overflowed()) {
    notify("Warning in tesk_http_data_processor_oline::process_rx_data_block(), chunk line too long.",
           TESK_NOTIFY_WARNING);
    return -1;
  }
  if (chunk_state == 3) {
    if (line.length() != 0) {
      notify_with_text("Warning in tesk_http_data_processor_oline::process_rx_data_block(), "
                       "expected empty line after chunk, got '", line.line(), "'.",
                       TESK_NOTIFY_WARNING);
      return -1;
    }
    chunk_state = 1;
    return 1;
  }
  if (chunk_state == 4) {
    // Trailer fields after the last chunk are read and ignored.
    if (line.length() == 0)
      return finish_body();
    if (++header_lines > tesk_http_max_header_lines) {
      notify("Warning in tesk_http_data_processor_oline::process_rx_data_block(), too many trailer lines.",
             TESK_NOTIFY_WARNING);
      return fail();
    }
    return 1;
  }
  long long size = parse_chunk_size(line.line());
  if (size < 0) {
    notify_with_text("Warning in tesk_http_data_processor_oline::process_rx_data_block(), "
                     "bad chunk size line '", line.line(), "'.", TESK_NOTIFY_WARNING);
    return -1;
  }
  if (size == 0) {
    chunk_state = 4;
    header_lines = 0;
    return 1;
  }
  chunk_remaining = size;
  chunk_state = 2;
  return 1;
}

int tesk_http_data_processor_oline::rx_header_line(const char* data, int len, int* used)
{
  if (!line.feed(data, len, used))
    return 1;
  if (line.overflowed()) {
    notify("Warning in tesk_http_data_processor_oline::header_line_parse(), header line too long.",
           TESK_NOTIFY_WARNING);
    return fail();
  }
  if (line.length() > 0)
    return header_line_parse(line.line()) == 1 ? fail() : 1;
  if (!in_headers)
    return 1;
  if (status <= 0) {
    notify("Warning in tesk_http_data_processor_oline::header_line_parse(), header block without a status.",
           TESK_NOTIFY_WARNING);
    return fail();
  }
  rx_chunked = te_chunked && version >= 11;
  if (expecting_content_body()) {
    rx_body = 1;
    rx_count = 0;
    chunk_state = rx_chunked ? 1 : 0;
  }
  if (!on_message_received || !on_message_received(this, user_data))
    return fail();
  if (!rx_body || (!rx_chunked && content_length == 0))
    return finish_body();
  return 1;
}

int tesk_http_data_processor_oline::finish_body()
{
  in_headers = 0;
  rx_body = 0;
  chunk_state = 0;
  if (!on_body_received || !on_body_received(this, user_data))
    return fail();
  return finish_message();
}

int tesk_http_data_processor_oline::finish_message()
{
  if (close_after_message && status / 100 != 1) {
    if (on_connection_closed)
      on_connection_closed(this, user_data);
    close_after_message = 0;
    in_headers = 0;
    // The connection ends with this message: anything after it is swallowed.
    finished = 1;
  }
  return 1;
}

int tesk_http_data_processor_oline::indicate_connection_closed()
{
  int complete = 1;
  if (rx_body) {
    int ended = (!rx_chunked && content_length < 0 && rx_count >= 1) || (rx_chunked && chunk_state == 4);
    rx_body = 0;
    in_headers = 0;
    chunk_state = 0;
    if (ended) {
      if (!on_body_received || !on_body_received(this, user_data)) {
        failed = 1;
        complete = 0;
      }
    } else {
      notify("Warning in tesk_http_data_processor_oline::indicate_connection_closed(), "
             "connection closed before the body was complete.",
             TESK_NOTIFY_WARNING);
      complete = 0;
    }
  } else if (in_headers) {
    notify("Warning in tesk_http_data_processor_oline::indicate_connection_closed(), "
           "connection closed inside a header block.",
           TESK_NOTIFY_WARNING);
    in_headers = 0;
    complete = 0;
  }
  finished = 1;
  return complete;
}

// ---- header lines ----

int tesk_http_data_processor_oline::header_line_parse(const char* text)
{
  if (!in_headers) {
    clear_message_header_fields();
    header_lines = 1;
    in_headers = 1;
    return parse_start_line(text);
  }
  if (++header_lines > tesk_http_max_header_lines) {
    notify("Warning in tesk_http_data_processor_oline::header_line_parse(), too many header lines.",
           TESK_NOTIFY_WARNING);
    return 1;
  }
  return parse_field(text);
}

int tesk_http_data_processor_oline::parse_start_line(const char* text)
{
  copy_limited(start_line, sizeof start_line, text, (int)strlen(text));
  if (strncasecmp(text, "HTTP/", 5) == 0) {
    int token = word_length(text);
    copy_limited(version_string, sizeof version_string, text, token);
    version = try_extract_http_version_number(text);
    const char* p = skip_spaces(text + token);
    long long code = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9' && digits < 10; p++, digits++)
      code = code * 10 + (*p - '0');
    int code_ok = digits > 0 && digits < 10 && code > 0 && is_space(*p);
    const char* phrase = skip_spaces(p);
    if (!code_ok || !*phrase) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), failed to parse response line '",
                       text, "'.", TESK_NOTIFY_WARNING);
      status = 0;
      return 1;
    }
    status = (int)code;
    copy_limited(reason, sizeof reason, phrase, (int)strlen(phrase));
    return 0;
  }
  // A request line: method, address and version words.
  const char* p = text;
  int method_length = word_length(p);
  if (method_length == 0 || method_length > 31)
    return 1;
  p = skip_spaces(p + method_length);
  int url_length = word_length(p);
  if (url_length == 0)
    return 1;
  p = skip_spaces(p + url_length);
  int version_length = word_length(p);
  if (version_length == 0)
    return 1;
  copy_limited(version_string, sizeof version_string, p, version_length);
  version = try_extract_http_version_number(p);
  status = 0;
  return 0;
}

int tesk_http_data_processor_oline::parse_field(const char* text)
{
  const char* colon = strchr(text, ':');
  if (!colon)
    return 0;
  int name_length = (int)(colon - text);
  char value[tesk_http_max_line_length + 1];
  const char* start = skip_spaces(colon + 1);
  int value_length = (int)strlen(start);
  while (value_length > 0 && is_space(start[value_length - 1]))
    value_length--;
  memcpy(value, start, value_length);
  value[value_length] = 0;

  auto is_field = [&](const char* name) { return token_equals(text, name_length, name); };

  if (is_field("Content-Length")) {
    int length = parse_non_negative_int(value);
    if (length < 0) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got bad content length, line: ",
                       text, "", TESK_NOTIFY_WARNING);
      return 1;
    }
    content_length = length;
    return 0;
  }
  if (is_field("Content-Type")) {
    if (!value_length) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got bad content type line: ",
                       text, "", TESK_NOTIFY_WARNING);
      return 2;
    }
    copy_limited(content_type, sizeof content_type, value, value_length);
    content_type_index = try_extract_content_type_index(value);
    return 0;
  }
  if (is_field("Connection")) {
    if (!value_length) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got bad Connection: line: ",
                       text, "", TESK_NOTIFY_WARNING);
      return 2;
    }
    const char* cursor = value;
    const char* word;
    int length;
    int questionable = 0;
    while (next_token(&cursor, " \t,;", &word, &length)) {
      if (token_equals(word, length, "close"))
        close_after_message = 1;
      else if (!token_equals(word, length, "te") && !token_equals(word, length, "keep-alive"))
        questionable = 1;
    }
    if (questionable)
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got questionable Connection: line: ",
                       text, "", TESK_NOTIFY_PROTOCOL);
    return 0;
  }
  if (is_field("Expect")) {
    const char* cursor = value;
    const char* word;
    int length;
    while (next_token(&cursor, " \t,", &word, &length)) {
      const char* semicolon = (const char*)memchr(word, ';', length);
      if (semicolon)
        length = (int)(semicolon - word);
      if (token_equals(word, length, "100-continue")) {
        expect_seen = 1;
        return 0;
      }
    }
    notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got bad Expect: line: ",
                     text, "", TESK_NOTIFY_WARNING);
    return 2;
  }
  if (is_field("Transfer-Encoding")) {
    if (!value_length) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got bad transfer encoding line: ",
                       text, "", TESK_NOTIFY_WARNING);
      return 2;
    }
    for (int i = 0; i < value_length; i++)
      if (value[i] == ',' || value[i] == ';')
        value[i] = ' ';
    copy_limited(transfer_encoding, sizeof transfer_encoding, value, value_length);
    // The chunked coding frames the body only when it is applied last.
    const char* cursor = value;
    const char* word;
    int length;
    const char* last = nullptr;
    int last_length = 0;
    while (next_token(&cursor, " \t", &word, &length)) {
      if (memchr(word, '=', length))
        continue;  // a coding's parameter, not a coding
      last = word;
      last_length = length;
    }
    te_chunked = last && token_equals(last, last_length, "chunked");
    return 0;
  }
  if (is_field("Host")) {
    if (!value_length) {
      notify_with_text("Warning in tesk_http_data_processor_oline::header_line_parse(), got empty host line '",
                       text, "'.", TESK_NOTIFY_PROTOCOL);
      return 2;
    }
    if (host[0] && strcasecmp(host, value) != 0)
      return 2;
    copy_limited(host, sizeof host, value, value_length);
    return 0;
  }
  if (is_field("Cookie")) {
    extract_received_cookies(value);
    return 0;
  }
  return 0;
}

int tesk_http_data_processor_oline::try_extract_http_version_number(const char* token)
{
  if (!token || strncasecmp(token, "HTTP/", 5) != 0) {
    notify_with_text("Warning in tesk_http_data_processor_oline::try_extract_http_version_number(), got bad http version '",
                     token, "'.", TESK_NOTIFY_WARNING);
    return 20;
  }
  const char* number = token + 5;
  if (wordcmp(number, "1.0"))
    return 10;
  if (wordcmp(number, "1.1"))
    return 11;
  char* end = nullptr;
  double value = strtod(number, &end);
  if (end != number && value > 0 && value < 0.999999)
    return 0;
  return 20;
}

int tesk_http_data_processor_oline::expecting_content_body() const
{
  int response = status > 0;
  if (response && (status / 100 == 1 || status == 204 || status == 304))
    return 0;
  if (response && strcasecmp(method, "HEAD") == 0)
    return 0;
  if (version >= 11 && transfer_encoding[0]) {
    const char* cursor = transfer_encoding;
    const char* word;
    int length;
    int identity = 0;
    while (next_token(&cursor, " \t", &word, &length))
      if (token_equals(word, length, "identity"))
        identity = 1;
    if (!identity)
      return 1;
  }
  if (content_length >= 1)
    return 1;
  return response && content_length < 0;
}

void tesk_http_data_processor_oline::clear_message_header_fields()
{
  rx_chunked = 0;
  te_chunked = 0;
  chunk_state = 0;
  chunk_remaining = 0;
  version = 20;
  version_string[0] = 0;
  expect_seen = 0;
  transfer_encoding[0] = 0;
  content_type[0] = 0;
  content_type_index = 0;
  content_length = -1;
  status = 0;
  reason[0] = 0;
  start_line[0] = 0;
  host[0] = 0;
}

// ---- sending ----

int tesk_http_data_processor_oline::start_http_GET(const char* host_name, const char* path)
{
  return start_request("GET", "start_http_GET", host_name, path, 0, 0);
}

int tesk_http_data_processor_oline::start_http_HEAD(const char* host_name, const char* path)
{
  return start_request("HEAD", "start_http_HEAD", host_name, path, 0, 0);
}

int tesk_http_data_processor_oline::start_http_POST(const char* host_name, const char* path,
                                                    int content_type_index_, int length)
{
  return start_request("POST", "start_http_POST", host_name, path, length, content_type_index_);
}

int tesk_http_data_processor_oline::start_request(const char* method_name, const char* caller,
                                                  const char* host_name, const char* path, int length,
                                                  int type_index)
{
  if (close_after_message || failed || tx_remaining != 0 || rx_body) {
    Buffer message("Error in tesk_http_data_processor_oline, attempt to '");
    message.append(caller);
    message.append("' without completing previous message.");
    notify(message.text(), TESK_NOTIFY_FAILURE);
    return 0;
  }
  // Bytes that would end the request line or a field must never reach the peer.
  if (!host_name || !is_valid_host(host_name)) {
    notify_with_text("Error in tesk_http_data_processor_oline, bad host name '", host_name, "'.",
                     TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!path || !*path)
    path = "/";
  tx_chunked = 0;
  tx_queue.store(method_name);
  tx_queue.store(' ');
  static const char hex[] = "0123456789abcdef";
  for (const unsigned char* p = (const unsigned char*)path; *p; p++) {
    if (*p < 33 || *p >= 127) {
      tx_queue.store('%');
      tx_queue.store(hex[*p >> 4]);
      tx_queue.store(hex[*p & 15]);
    } else {
      tx_queue.store((char)*p);
    }
  }
  tx_queue.store(' ');
  tx_queue.store(get_http_version_string());
  tx_queue.store("\r\nHost: ");
  tx_queue.store(host_name);
  tx_queue.store("\r\n");
  if (strcmp(method_name, "POST") == 0) {
    tx_queue.store("Content-Type: ");
    tx_queue.store(lookup_content_type_string(type_index));
    tx_queue.store("; charset=utf-8\r\n");
  }
  print_global_header_fields(1, length);
  for (tesk_http_cookie* cookie = outgoing_cookies; cookie; cookie = cookie->next) {
    Buffer field("Set-Cookie: ");
    field.append(cookie_prefix);
    field.append(cookie->key);
    field.append("=");
    field.append(cookie->value);
    field.append("; Domain=");
    field.append(cookie->domain);
    field.append("; Path=/; Max-Age=");
    field.append_int(cookie->max_age);
    field.append("; HttpOnly");
    if (cookie->secure)
      field.append("; Secure");
    field.append("\r\n");
    tx_queue.store(field.text());
  }
  tx_queue.store("\r\n");
  client = 1;
  copy_limited(method, sizeof method, method_name, (int)strlen(method_name));
  tx_remaining = length;
  if (length != 0 && !fill_content_body())
    return 0;
  return 1;
}

void tesk_http_data_processor_oline::print_global_header_fields(int request, int length)
{
  Buffer fields;
  if (length == 0) {
    fields.append("Content-Length: 0\r\n");
  } else if (!allow_chunked || version < 11 || http10) {
    if (length > 0) {
      fields.append("Content-Length: ");
      fields.append_int(length);
      fields.append("\r\n");
    }
  } else {
    fields.append("Transfer-Encoding: chunked\r\n");
    tx_chunked = 1;
  }
  if (request) {
    if (auth_user[0] || auth_password[0]) {
      Buffer credentials(auth_user);
      credentials.append(':');
      credentials.append(auth_password);
      fields.append("Authorization: Basic ");
      base64_encode(fields, credentials.text());
      fields.append("\r\n");
    }
    fields.append("Accept-Encoding: identity\r\n");
    if (expect_continue)
      fields.append("Expect: 100-continue\r\n");
    if (want_close || version < 11 || http10) {
      fields.append("Connection: close\r\n");
      close_after_message = 1;
    }
  }
  tx_queue.store(fields.text());
}

int tesk_http_data_processor_oline::fill_content_body()
{
  if (tx_remaining == 0)
    return 1;
  if (!on_get_tx_data) {
    notify("Error in tesk_http_data_processor_oline::fill_content_body(), tx callback function was NULL.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  char piece[tesk_http_tx_piece];
  while (tx_remaining != 0) {
    // An open-ended body pauses here until the owner drains the queue.
    if (tx_queue.block_count() * tesk_socket_queue_block_size > tesk_http_tx_queue_high_water)
      return 1;
    int want = tx_remaining < 0 || tx_remaining > tesk_http_tx_piece ? tesk_http_tx_piece : tx_remaining;
    int produced = on_get_tx_data(this, user_data, piece, want);
    if (produced == 0)
      return 1;
    if (produced < -1 || produced > want)
      return 0;
    if (produced == -1) {
      if (!tx_chunked && tx_remaining > 0)
        return 0;  // a fixed-length body cannot end early
      tx_remaining = 0;
      break;
    }
    if (tx_chunked) {
      char size_line[16];
      snprintf(size_line, sizeof size_line, "%x\r\n", produced);
      tx_queue.store(size_line);
      tx_queue.store(piece, produced);
      tx_queue.store("\r\n");
    } else {
      tx_queue.store(piece, produced);
    }
    if (tx_remaining > 0)
      tx_remaining -= produced;
  }
  if (tx_chunked)
    tx_queue.store("0\r\n\r\n");
  return 1;
}

int tesk_http_data_processor_oline::get_tx_data_block(char* buffer, int size)
{
  if (!buffer || size < 1 || failed)
    return -1;
  if (!fill_content_body())
    return -1;
  if (rx_body || !tx_queue.is_empty())
    return tx_queue.read_block(buffer, size);
  if (finished)
    failed = 1;
  return 0;
}

const char* tesk_http_data_processor_oline::get_http_version_string() const
{
  return http10 ? "HTTP/1.0" : "HTTP/1.1";
}

void tesk_http_data_processor_oline::reset()
{
  expect_continue = 0;
  http10 = 0;
  allow_chunked = 0;
  failed = 0;
  finished = 0;
  client = 0;
  tx_remaining = 0;
  close_after_message = 0;
  want_close = 0;
  tx_chunked = 0;
  rx_body = 0;
  rx_count = 0;
  method[0] = 0;
  line.clear();
  header_lines = 0;
  in_headers = 0;
  clear_message_header_fields();
  auth_user[0] = 0;
  auth_password[0] = 0;
  cookie_prefix[0] = 0;
  tesk_http_cookie_free_all(&received_cookies);
  tesk_http_cookie_free_all(&outgoing_cookies);
  tx_queue.clear();
}

// ---- cookies and credentials ----

int tesk_http_data_processor_oline::set_cookie_prefix(const char* prefix)
{
  if (!prefix)
    prefix = "";
  if (strlen(prefix) > sizeof cookie_prefix - 1) {
    notify_with_text("Error in tesk_http_cookie::set_cookie_prefix() - incoming string '", prefix,
                     "' too long.", TESK_NOTIFY_FAILURE);
    return 0;
  }
  strcpy(cookie_prefix, prefix);
  return 1;
}

int tesk_http_data_processor_oline::create_outgoing_cookie(const char* key, const char* value,
                                                           const char* domain, int max_age, int secure)
{
  tesk_http_cookie* cookie = tesk_http_cookie_find(outgoing_cookies, key);
  if (cookie) {
    if (!cookie->set_value(value) || !cookie->set_domain(domain))
      return 0;
    cookie->secure = secure;
    cookie->max_age = max_age;
    return 1;
  }
  cookie = new tesk_http_cookie;
  if (!key || !cookie->set_key(key) || !cookie->set_value(value) || !cookie->set_domain(domain)) {
    delete cookie;
    return 0;
  }
  cookie->secure = secure;
  cookie->max_age = max_age;
  cookie->next = outgoing_cookies;
  outgoing_cookies = cookie;
  return 1;
}

int tesk_http_data_processor_oline::destroy_outgoing_cookie(const char* key, const char* domain)
{
  return create_outgoing_cookie(key, "", domain, 0, 0);
}

int tesk_http_data_processor_oline::create_received_cookie(const char* key, const char* value)
{
  tesk_http_cookie* cookie = tesk_http_cookie_find(received_cookies, key);
  if (cookie)
    return cookie->set_value(value);
  if (tesk_http_cookie_count(received_cookies) >= tesk_http_max_received_cookies) {
    notify("Warning in tesk_http_data_processor_oline::create_received_cookie(), too many cookies.",
           TESK_NOTIFY_WARNING);
    return 0;
  }
  cookie = new tesk_http_cookie;
  if (!key || !cookie->set_key(key) || !cookie->set_value(value)) {
    delete cookie;
    return 0;
  }
  cookie->next = received_cookies;
  received_cookies = cookie;
  return 1;
}

int tesk_http_data_processor_oline::destroy_received_cookie(const char* key)
{
  return tesk_http_cookie_remove(&received_cookies, key);
}

const char* tesk_http_data_processor_oline::get_received_cookie_value(const char* key) const
{
  tesk_http_cookie* cookie = tesk_http_cookie_find(received_cookies, key);
  return cookie ? cookie->value : nullptr;
}

const char* tesk_http_data_processor_oline::get_outgoing_cookie_value(const char* key) const
{
  tesk_http_cookie* cookie = tesk_http_cookie_find(outgoing_cookies, key);
  return cookie ? cookie->value : nullptr;
}

int tesk_http_data_processor_oline::extract_received_cookies(const char* text)
{
  if (!text)
    return 0;
  int prefix_length = (int)strlen(cookie_prefix);
  int taken = 0;
  const char* cursor = text;
  const char* token;
  int length;
  while (next_token(&cursor, " \t;", &token, &length)) {
    const char* equals = (const char*)memchr(token, '=', length);
    if (!equals || equals == token)
      continue;
    int name_length = (int)(equals - token);
    if (name_length <= prefix_length || strncasecmp(token, cookie_prefix, prefix_length) != 0)
      continue;
    Buffer key;
    key.append(token + prefix_length, name_length - prefix_length);
    Buffer value;
    value.append(equals + 1, (int)(token + length - equals - 1));
    if (create_received_cookie(key.text(), value.text()))
      taken++;
  }
  return taken;
}

int tesk_http_data_processor_oline::set_basic_authenticaion_credentials(const char* user,
                                                                        const char* password)
{
  int ok = 1;
  const char* texts[2] = {user ? user : "", password ? password : ""};
  char* fields[2] = {auth_user, auth_password};
  for (int i = 0; i < 2; i++) {
    int length = (int)strlen(texts[i]);
    if (length > 63) {
      notify_with_text("Error in tesk_http_data_processor_oline::set_basic_authenticaion_credentials() - incoming string '",
                       texts[i], "' too long.", TESK_NOTIFY_FAILURE);
      ok = 0;
    }
    copy_limited(fields[i], 64, texts[i], length);
  }
  return ok;
}

const char* tesk_http_data_processor_oline::lookup_content_type_string(int index)
{
  for (const content_type_name& type : content_types)
    if (type.index == index)
      return type.text;
  return "binary/unknown";
}

int tesk_http_data_processor_oline::try_extract_content_type_index(const char* text)
{
  if (!text)
    return TESK_HTTP_UNKNOWN_TYPE;
  int length = 0;
  while (text[length] && !is_space(text[length]) && text[length] != ';')
    length++;
  for (const content_type_name& type : content_types)
    if (token_equals(text, length, type.text))
      return type.index;
  return TESK_HTTP_UNKNOWN_TYPE;
}
