#include "tesk_socket/http_downloader.h"

#include "tesk_core/notify.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/dns.h"

#include <unistd.h>

namespace {

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_SOCKET);
}

void notify_with_name(const char* prefix, const char* name, const char* suffix, int kind)
{
  Buffer text(prefix);
  text.append(name);
  text.append(suffix);
  notify(text.text(), kind);
}

long long now_ms()
{
  return tesk_monotonic_useconds() / 1000;
}

}  // namespace

tesk_http_downloader::~tesk_http_downloader()
{
  close_output();
  socket.disconnect_close();
}

int tesk_http_downloader::set_connection(const char* host, int port_number, int tls)
{
  if (!host) {
    notify("Error in tesk_http_downloader::set_connection(), NULL host name.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  port = port_number;
  use_tls = tls;
  address = {};
  address_set = tesk_dns_blocking_lookup(host, &address);
  if (!address_set)
    notify_with_name("Error in tesk_http_downloader::set_connection(), unable to resolve '", host, "'.",
                     TESK_NOTIFY_PROTOCOL);
  return address_set;
}

int tesk_http_downloader::download(const char* host, const char* path, const char* destination_name)
{
  if (!host) {
    notify("Error in tesk_http_downloader::download(), NULL host.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!path) {
    notify("Error in tesk_http_downloader::download(), NULL path.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!destination_name) {
    notify("Error in tesk_http_downloader::download(), NULL destination file name.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (data_callback) {
    notify("Error in tesk_http_downloader::download(), attempt to do file based download after setting data callback.",
           TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  destination.clear();
  destination.append(destination_name);
  return download(host, path);
}

int tesk_http_downloader::download(const char* host, const char* path)
{
  if (!destination.length() && !data_callback) {
    notify("Error in tesk_http_downloader::download(), NULL destination file name and NULL download data callback.",
           TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!host || !path) {
    notify("Error in tesk_http_downloader::download(), NULL host or path.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  expected = -1;
  received = 0;
  status = 0;
  body_complete = 0;
  output_opened = 0;
  output_failed = 0;
  int ok = run(host, path);
  if (!close_output())
    ok = 0;
  socket.disconnect_close();
  ok = ok && status == 200 && body_complete && !output_failed;
  // A destination this download truncated must not survive as a partial copy.
  if (!ok && output_opened && !data_callback)
    unlink(destination.text());
  return ok;
}

int tesk_http_downloader::remaining_ms(long long deadline, int cap) const
{
  long long left = deadline - now_ms();
  if (left <= 0)
    return 0;
  return left < cap ? (int)left : cap;
}

int tesk_http_downloader::run(const char* host, const char* path)
{
  if (!address_set) {
    notify("Error in tesk_http_downloader::download(), no server address set.", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  long long deadline = now_ms() + (time_limit_ms > 0 ? time_limit_ms : 0);
  socket.disconnect_close();
  if (use_tls) {
    socket.enable_ssl();
    socket.set_peer_identity(host, port, nullptr);
  } else {
    socket.disable_ssl();
  }
  int connect_ms = remaining_ms(deadline, tesk_http_connect_ms);
  if (connect_ms <= 0 || socket.blocking_connect(&address, port, connect_ms) != 1) {
    notify("Error in tesk_http_downloader::download(), connect failed.", TESK_NOTIFY_PROTOCOL);
    return 0;
  }
  processor http(this);
  http.set_callbacks(&callback_connection_close, &callback_message_received, &callback_content_body_received,
                     &callback_content_data_received, &callback_content_body_get_tx_data);
  http.set_want_close(1);
  if (!http.start_http_GET(host, path)) {
    notify("Error in tesk_http_downloader::download(), unable to start HTTP GET?", TESK_NOTIFY_FAILURE);
    return 0;
  }
  return send_request(http, deadline) && receive_response(http, deadline);
}

int tesk_http_downloader::send_request(processor& http, long long deadline)
{
  char block[tesk_http_io_block];
  while (socket.get_connection_status() & TESK_SOCKET_CONNECTED) {
    int count = http.get_tx_data_block(block, sizeof block);
    if (count < 0)
      return 0;
    if (count == 0)
      return 1;
    for (int sent = 0; sent < count;) {
      int wait = remaining_ms(deadline, tesk_http_io_wait_ms);
      if (wait <= 0) {
        notify("Error in tesk_http_downloader::download(), time limit reached while sending.", TESK_NOTIFY_FAILURE);
        return 0;
      }
      int written = socket.blocking_write(block + sent, count - sent, wait);
      if (written < 0) {
        notify("Error in tesk_http_downloader::download(), blocking write failed.", TESK_NOTIFY_FAILURE);
        return 0;
      }
      sent += written;
    }
  }
  return 0;
}

int tesk_http_downloader::receive_response(processor& http, long long deadline)
{
  char block[tesk_http_io_block];
  long long idle_deadline = now_ms() + idle_limit_ms;
  for (;;) {
    if (socket.get_connection_status() == TESK_SOCKET_UNCONNECTED)
      return 1;
    int wait = remaining_ms(deadline, tesk_http_io_wait_ms);
    if (wait <= 0) {
      notify("Error in tesk_http_downloader::download(), time limit reached while receiving.", TESK_NOTIFY_FAILURE);
      return 0;
    }
    if (idle_limit_ms > 0) {
      wait = remaining_ms(idle_deadline, wait);
      if (wait <= 0) {
        notify("Error in tesk_http_downloader::download(), the server sent nothing for too long.",
               TESK_NOTIFY_FAILURE);
        return 0;
      }
    }
    int count = socket.blocking_read(block, sizeof block, wait);
    if (count == 0)
      continue;
    if (count > 0) {
      idle_deadline = now_ms() + idle_limit_ms;
      int result = http.process_rx_data_block(block, count);
      if (result < 0) {
        notify("Error in tesk_http_downloader::download(), http data fetch failed.", TESK_NOTIFY_FAILURE);
        return 0;
      }
      if (result == 0)
        return 1;
      continue;
    }
    if (socket.read_error == 0) {
      // An orderly close ends a body that runs to the close; any other cut is a failure.
      if (!http.indicate_connection_closed())
        notify("Error in tesk_http_downloader::download(), connection closed before the response was complete.",
               TESK_NOTIFY_FAILURE);
      return 1;
    }
    if (data_callback)
      notify(received == expected
               ? "Error in tesk_http_downloader::download(), blocking read failed but all data received."
               : "Error in tesk_http_downloader::download(), blocking read failed, not all bytes read.",
             TESK_NOTIFY_FAILURE);
    else
      notify(received == expected
               ? "Error in tesk_http_downloader::download(), blocking read failed but file seems ok.  Keeping file."
               : "Error in tesk_http_downloader::download(), blocking read failed, unknown file state.  Deleting file.",
             TESK_NOTIFY_FAILURE);
    return 0;
  }
}

int tesk_http_downloader::close_output()
{
  if (!output)
    return 1;
  int ok = fclose(output) == 0;
  output = nullptr;
  if (!ok) {
    notify_with_name("Warning in tesk_http_downloader::close_output(), unable to finish writing '",
                     destination.text(), "'.", TESK_NOTIFY_FAILURE);
    output_failed = 1;
  }
  return ok;
}

int tesk_http_downloader::callback_connection_close(tesk_http_data_processor_oline*, tesk_http_downloader* self)
{
  self->socket.disconnect_close();
  return 1;
}

int tesk_http_downloader::callback_message_received(tesk_http_data_processor_oline* http,
                                                    tesk_http_downloader* self)
{
  if (!self->destination.length() && !self->data_callback) {
    notify("Error in tesk_http_downloader::callback_message_received(), NULL destination file name and NULL download data callback.",
           TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  self->received = 0;
  self->expected = http->get_content_length();
  self->status = http->get_status();
  if (self->data_callback) {
    if (self->status != 200) {
      notify("Warning in tesk_http_downloader::callback_message_received(), download failed in callback mode.",
             TESK_NOTIFY_FAILURE);
      return 0;
    }
  } else if (self->status != 200) {
    notify_with_name("Warning in tesk_http_downloader::callback_message_received(), download failed for file '",
                     self->destination.text(), "'.  Aborting download.", TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (self->max_body >= 0 && self->expected > self->max_body) {
    notify("Warning in tesk_http_downloader::callback_message_received(), announced body is larger than allowed.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (!self->data_callback) {
    self->output = fopen(self->destination.text(), "wb");
    if (!self->output) {
      notify_with_name("Warning in tesk_http_downloader::callback_message_received(), unable to open output file '",
                       self->destination.text(), "'.  Aborting download.", TESK_NOTIFY_FAILURE);
      return 0;
    }
    self->output_opened = 1;
  }
  return 1;
}

int tesk_http_downloader::callback_content_body_received(tesk_http_data_processor_oline*,
                                                         tesk_http_downloader* self)
{
  self->body_complete = 1;
  return self->close_output();
}

int tesk_http_downloader::callback_content_data_received(tesk_http_data_processor_oline*,
                                                         tesk_http_downloader* self, const char* bytes,
                                                         int length)
{
  if (length < 1)
    return 0;
  if (self->received == 0 && self->progress_callback)
    self->progress_callback(self->user_data, 0, self->expected);
  if (self->max_body >= 0 && (long long)self->received + length > self->max_body) {
    notify("Warning in tesk_http_downloader::callback_content_data_received(), body is larger than allowed.",
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (self->data_callback) {
    if (!self->data_callback(self->user_data, bytes, length))
      return 0;
  } else {
    if (!self->output) {
      notify("Warning in tesk_http_downloader::callback_content_data_received(), attempt to download data via callback, only no callback set.",
             TESK_NOTIFY_FAILURE);
      return 0;
    }
    if (fwrite(bytes, 1, length, self->output) != (size_t)length) {
      notify("Warning in tesk_http_downloader::callback_content_data_received(), unable to write all data to disk.  Bailing.",
             TESK_NOTIFY_FAILURE);
      self->output_failed = 1;
      return 0;
    }
  }
  self->received += length;
  if (self->progress_callback)
    self->progress_callback(self->user_data, self->received, self->expected);
  return 1;
}

int tesk_http_downloader::callback_content_body_get_tx_data(tesk_http_data_processor_oline*,
                                                            tesk_http_downloader*, char*, int)
{
  notify("Error in tesk_http_downloader::callback_content_body_get_tx_data(), this callback should never be invoked.",
         TESK_NOTIFY_BAD_CALL);
  return -1;
}
