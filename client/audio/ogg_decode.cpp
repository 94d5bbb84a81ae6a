#include "client/audio/ogg_decode.h"

#include "tesk_core/notify.h"

#include <tremor/ivorbisfile.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The decoder writes host order; the samples are kept little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "samples are stored in host order");

namespace {

constexpr int notice_length = 1200;

void notify(int kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
void notify(int kind, const char* format, ...)
{
  char text[notice_length];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  library_code_notify(text, kind, tesk_ogg_notify_source);
}

}  // namespace

int tesk_ogg_decode_from_file_to_memory(const char* path, int max_size, tesk_oggdec_output* out)
{
  if (max_size < tesk_ogg_min_max_size) {
    notify(TESK_NOTIFY_FAILURE, "tesk_ogg_decode_from_file_to_memory() - max size smaller than 1024 bytes.");
    return TESK_OGG_TOO_LARGE;
  }
  FILE* file = path ? fopen(path, "rb") : nullptr;
  if (!file) {
    notify(TESK_NOTIFY_WARNING, "Warning in tesk_ogg_decode_from_file_to_memory() - unable to open file '%s'.",
           path ? path : "(null)");
    return TESK_OGG_CANNOT_OPEN;
  }
  OggVorbis_File vf;
  if (ov_open(file, &vf, nullptr, 0) < 0) {
    notify(TESK_NOTIFY_WARNING, "Warning in tesk_ogg_decode_from_file_to_memory() - not an Ogg bitstream?");
    fclose(file);
    return TESK_OGG_BAD_STREAM;
  }
  // From here the decoder owns the file; ov_clear closes it.
  ov_pcm_seek(&vf, 0);
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1) {
    notify(TESK_NOTIFY_WARNING, "Warning in tesk_ogg_decode_from_file_to_memory() - unable to fetch vfile info.");
    ov_clear(&vf);
    return TESK_OGG_BAD_STREAM;
  }
  int rate = (int)info->rate;
  int channels = info->channels;
  // A length the stream cannot state is refused, never guessed into an allocation.
  int64_t frames = ov_pcm_total(&vf, -1);
  if (frames < 0) {
    notify(TESK_NOTIFY_WARNING, "Warning in tesk_ogg_decode_from_file_to_memory() - stream length unknown (%lld).",
           (long long)frames);
    ov_clear(&vf);
    return TESK_OGG_BAD_STREAM;
  }
  int64_t frame_bytes = (int64_t)channels * 2;
  if (frames > max_size / frame_bytes) {
    int64_t estimate = frames <= INT64_MAX / frame_bytes ? frames * frame_bytes : INT64_MAX;
    notify(TESK_NOTIFY_WARNING,
           "Warning in tesk_ogg_decode_from_file_to_memory() - file is too large for constraint, estimated size %lld.",
           (long long)estimate);
    ov_clear(&vf);
    return TESK_OGG_TOO_LARGE;
  }
  long expected = (long)(frames * frame_bytes);
  unsigned char* data = expected > 0 ? (unsigned char*)malloc(expected) : nullptr;
  long total = 0;
  char chunk[tesk_ogg_read_chunk];
  while (data && total < expected) {
    int bitstream = 0;
    long got = ov_read(&vf, chunk, sizeof chunk, &bitstream);
    if (got == 0)
      break;
    if (got < 0) {
      notify(TESK_NOTIFY_WARNING, "Warning in tesk_ogg_decode_from_file_to_memory() - error in ogg bitstream.");
      ov_clear(&vf);
      free(data);
      return TESK_OGG_BAD_STREAM;
    }
    if (total + got > expected) {
      notify(TESK_NOTIFY_PROTOCOL,
             "Warning in tesk_ogg_decode_from_file_to_memory() - read data past end of buffer?  Got %ld, expected %ld.",
             total + got, expected);
      got = expected - total;
    }
    memcpy(data + total, chunk, got);
    total += got;
  }
  if (total != expected)
    notify(TESK_NOTIFY_PROTOCOL,
           "Warning in tesk_ogg_decode_from_file_to_memory() - done reading, total size %ld, expected %ld.", total,
           expected);
  out->release();
  out->data = data;
  out->size = total;
  out->rate = rate;
  out->channels = channels;
  ov_clear(&vf);
  return TESK_OGG_OK;
}

int64_t tesk_oggdec_output::ramp_samples(int ms) const
{
  if (!data || channels < 1 || ms < 1)
    return 0;
  int64_t n = (int64_t)ms * rate * channels;
  int64_t count = n / 1000;
  if (n < 1000 || count > size / channels / 2)
    return 0;
  return count;
}

void tesk_oggdec_output::apply_audio_fadein(int ms)
{
  int64_t count = ramp_samples(ms);
  int16_t* samples = (int16_t*)data;
  for (int64_t i = 0; i < count; i++)
    samples[i] = (int16_t)(samples[i] * i / count);
}

void tesk_oggdec_output::apply_audio_fadeout(int ms)
{
  int64_t count = ramp_samples(ms);
  int16_t* samples = (int16_t*)data;
  int64_t last = size / 2 - 1;
  for (int64_t i = 0; i < count; i++)
    samples[last - i] = (int16_t)(samples[last - i] * i / count);
}

unsigned char* tesk_oggdec_output::take_data()
{
  unsigned char* taken = data;
  data = nullptr;
  size = 0;
  return taken;
}

void tesk_oggdec_output::release()
{
  free(data);
  data = nullptr;
  size = 0;
}
