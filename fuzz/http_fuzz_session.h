#pragma once
// What the HTTP harnesses share: a message processor that has sent its GET and counts
// the body bytes it delivers, fed its input in pieces of a given size.
#include "tesk_socket/http_data_processor.h"

#include <cstddef>
#include <cstdlib>

class http_fuzz_session
{
public:
  http_fuzz_session() : processor_(this)
  {
    processor_.set_callbacks(
      [](tesk_http_data_processor_oline*, http_fuzz_session*) { return 1; },
      [](tesk_http_data_processor_oline*, http_fuzz_session*) { return 1; },
      [](tesk_http_data_processor_oline*, http_fuzz_session*) { return 1; },
      [](tesk_http_data_processor_oline*, http_fuzz_session* s, const char*, int length) {
        if (length < 0)
          abort();
        s->body_bytes += length;
        return 1;
      },
      nullptr);
    processor_.start_http_GET("fuzz.test", "/");
    char drain[256];
    while (processor_.get_tx_data_block(drain, sizeof drain) > 0) {
    }
  }

  // Feeds bytes in pieces of piece bytes until the processor refuses one; 1 when all went in.
  int feed(const char* bytes, size_t length, size_t piece)
  {
    for (size_t at = 0; at < length; at += piece) {
      size_t n = length - at < piece ? length - at : piece;
      if (processor_.process_rx_data_block(bytes + at, (int)n) != 1)
        return 0;
    }
    return 1;
  }
  void close() { processor_.indicate_connection_closed(); }

  long long body_bytes = 0;   // body bytes delivered so far

private:
  tesk_http_data_processor<http_fuzz_session> processor_;
};
