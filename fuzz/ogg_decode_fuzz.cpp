// Fuzz entry for decoding a sound file into memory: the first byte picks the fade
// lengths, the rest is the file. The decoder reads through a path, so the bytes go
// into an in-memory file reached by its /proc path. A decoded sound must have a
// whole number of frames within the size limit; the fades must stay inside it.
#include "client/audio/ogg_decode.h"
#include "tesk_client_core/debug_log.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int size_limit = 1 << 20;   // decoded bytes: enough for any seed, bounded for the fuzzer

int memory_file = -1;
char memory_path[64];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  memory_file = memfd_create("ogg_decode_fuzz", 0);
  if (memory_file < 0)
    abort();
  snprintf(memory_path, sizeof memory_path, "/proc/self/fd/%d", memory_file);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  tesk_client_debug_log_level = 0;
  if (ftruncate(memory_file, 0) != 0 || pwrite(memory_file, data + 1, size - 1, 0) != (ssize_t)(size - 1))
    abort();
  tesk_oggdec_output out;
  int result = tesk_ogg_decode_from_file_to_memory(memory_path, size_limit, &out);
  if (result != TESK_OGG_OK) {
    if (out.data || out.size)
      abort();
    return 0;
  }
  if (out.channels < 1 || out.rate < 1 || out.size < 0 || out.size > size_limit)
    abort();
  if (out.size % (2 * out.channels) != 0 || (out.size > 0) != (out.data != nullptr))
    abort();
  out.apply_audio_fadein((data[0] & 0x0f) * 37);
  out.apply_audio_fadeout((data[0] >> 4) * 37);
  return 0;
}
