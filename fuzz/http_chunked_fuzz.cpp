// Fuzz entry for chunked transfer decoding: a fixed response header announcing a
// chunked body, then the input as that body, split as the first byte says. What is
// delivered can never be more than the bytes that came in.
#include "tesk_socket/http_data_processor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct sink
{
  long long bytes = 0;
};

const char header[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  sink owner;
  tesk_http_data_processor<sink> processor(&owner);
  processor.set_callbacks(
    [](tesk_http_data_processor_oline*, sink*) { return 1; },
    [](tesk_http_data_processor_oline*, sink*) { return 1; },
    [](tesk_http_data_processor_oline*, sink*) { return 1; },
    [](tesk_http_data_processor_oline*, sink* s, const char*, int length) {
      if (length < 0)
        abort();
      s->bytes += length;
      return 1;
    },
    nullptr);
  processor.start_http_GET("fuzz.test", "/");
  char drain[256];
  while (processor.get_tx_data_block(drain, sizeof drain) > 0) {
  }
  if (processor.process_rx_data_block(header, (int)strlen(header)) != 1)
    abort();
  size_t piece = data[0] % 32 + 1;
  const char* bytes = (const char*)data + 1;
  size_t length = size - 1;
  for (size_t at = 0; at < length; at += piece) {
    size_t n = length - at < piece ? length - at : piece;
    if (processor.process_rx_data_block(bytes + at, (int)n) != 1)
      break;
  }
  processor.indicate_connection_closed();
  if (owner.bytes > (long long)length)
    abort();
  return 0;
}
