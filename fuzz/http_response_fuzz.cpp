// Feeds arbitrary bytes to the HTTP message processor as a response, split at
// points taken from the input, then closes the connection.
#include "fuzz/http_fuzz_session.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  http_fuzz_session session;
  // The first byte chooses the piece size, so splits are explored too.
  session.feed((const char*)data + 1, size - 1, data[0] % 64 + 1);
  session.close();
  return 0;
}
