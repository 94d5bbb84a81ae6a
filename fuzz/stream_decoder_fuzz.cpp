// Fuzz entry for the server stream decoder (see stream_decoder_check.h).
#include "fuzz/stream_decoder_check.h"
#include "tesk_client_core/debug_log.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // A seed bit turns the warnings on (into a sink): logging a whole chunk per stray
  // semicolon is slow, and most inputs should spend their time in the decoder.
  tesk_client_debug_log_level = (size > 1 && (data[1] & 0x04)) ? 2 : 0;
  std::string problem = stream_decoder_check::check(data, size);
  if (!problem.empty()) {
    fprintf(stderr, "stream decoder check failed: %s\n", problem.c_str());
    abort();
  }
  return 0;
}
