// Fuzz entry for chunked transfer decoding: a fixed response header announcing a
// chunked body, then the input as that body, split as the first byte says. What is
// delivered can never be more than the bytes that came in.
#include "fuzz/http_fuzz_session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char header[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  http_fuzz_session session;
  if (!session.feed(header, strlen(header), strlen(header)))
    abort();
  const size_t length = size - 1;
  session.feed((const char*)data + 1, length, data[0] % 32 + 1);
  session.close();
  if (session.body_bytes > (long long)length)
    abort();
  return 0;
}
