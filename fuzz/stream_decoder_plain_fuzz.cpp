// Fast fuzz entry for the server stream decoder: the input goes through once, in
// pieces whose size the first byte picks, with an executor that only keeps sums. The
// deep harness beside it (stream_decoder_fuzz) checks every input against a model
// under many splits; this one lets the fuzzer explore many more inputs a second.
#include "client/decoder/stream_decoder.h"
#include "tesk_client_core/debug_log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class summing_executor : public tesk_stream_executor
{
public:
  void clear_all_displays_changed_flag() override {}
  void update_all_displays_changed_flag() override {}
  void display_socket_data(const char* text, int length) override
  {
    if (length <= 0 || length > tesk_stream_decoder::max_text_run)
      abort();
    text_bytes += length;
    sum += (unsigned char)text[length - 1];
  }
  void process_tagged_data(const char* name, const char* data, int length) override
  {
    int name_length = (int)strlen(name);
    if (name_length > tesk_stream_decoder::max_tag_name_length || length < 0 ||
        length > tesk_stream_decoder::max_tag_data_length || (int)strlen(data) > length)
      abort();
    tag_bytes += length;
  }
  void ring_bell() override { bells++; }
  void enable_local_echo() override {}
  void disable_local_echo() override {}

  long long text_bytes = 0;
  long long tag_bytes = 0;
  long long bells = 0;
  unsigned sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  tesk_client_debug_log_level = (data[0] & 0x80) ? 3 : 0;
  size_t piece = (size_t)(data[0] & 0x7f) * 97 + 1;
  summing_executor executor;
  tesk_stream_decoder decoder(executor);
  const char* bytes = (const char*)data + 1;
  size_t length = size - 1;
  for (size_t at = 0; at < length; at += piece) {
    size_t n = length - at < piece ? length - at : piece;
    decoder.process_socket_data(bytes + at, (int)n);
  }
  // Text that reaches the display never exceeds what came in.
  if (executor.text_bytes + executor.tag_bytes > (long long)length)
    abort();
  return 0;
}
