// Fuzz entry for the UTF-8 to ASCII conversion: whatever the bytes, the result is
// plain ASCII within the Buffer's capacity and decoding never reads past the NUL.
#include "tesk_core/ascii_text.h"
#include "tesk_core/buffer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string text((const char*)data, size);
  Buffer out;
  tesk_utf8_to_ascii(text.c_str(), out);
  for (int i = 0; i < out.length(); i++) {
    unsigned char c = (unsigned char)out.text()[i];
    if (!(c == '\t' || c == '\n' || c == '\r' || (c >= 32 && c <= 126))) {
      fprintf(stderr, "non-ASCII byte %d in the output\n", c);
      abort();
    }
  }
  if (out.length() > Buffer::max_length)
    abort();
  return 0;
}
