// Feeds arbitrary bytes to the HTTP message processor as a response, split at
// points taken from the input, then closes the connection.

#include "tesk_socket/http_data_processor.h"

#include <cstddef>
#include <cstdint>

namespace {

struct sink
{
  long long bytes = 0;
};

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
      s->bytes += length;
      return 1;
    },
    nullptr);
  processor.start_http_GET("fuzz.test", "/");
  char drain[256];
  while (processor.get_tx_data_block(drain, sizeof drain) > 0) {
  }
  // The first byte chooses the piece size, so splits are explored too.
  size_t piece = data[0] % 64 + 1;
  const char* bytes = (const char*)data + 1;
  size_t length = size - 1;
  for (size_t at = 0; at < length; at += piece) {
    size_t n = length - at < piece ? length - at : piece;
    if (processor.process_rx_data_block(bytes + at, (int)n) != 1)
      break;
  }
  processor.indicate_connection_closed();
  return 0;
}
