#pragma once
// Decoding a whole Ogg Vorbis file into memory as 16-bit samples, refusing files
// whose decoded size would pass a limit, and linear fades at both ends so that
// a sound starts and stops without a click.

#include <cstdint>

constexpr int tesk_ogg_min_max_size = 1024;     // smallest limit accepted
constexpr int tesk_ogg_read_chunk = 4096;        // bytes asked of the decoder at a time
constexpr int tesk_ogg_notify_source = 8;        // names this module in library notices

enum tesk_ogg_decode_result
{
  TESK_OGG_OK = 0,
  TESK_OGG_CANNOT_OPEN = 1,
  TESK_OGG_BAD_STREAM = 2,    // not Ogg Vorbis, unreadable, or of unknown length
  TESK_OGG_TOO_LARGE = 3,     // the limit is below 1024 or the file would pass it
};

struct tesk_oggdec_output
{
  tesk_oggdec_output() = default;
  ~tesk_oggdec_output() { release(); }
  tesk_oggdec_output(const tesk_oggdec_output&) = delete;
  tesk_oggdec_output& operator=(const tesk_oggdec_output&) = delete;

  // Ramps the first (last) ms milliseconds up from (down to) silence; nothing
  // when there is no data or the ramp is shorter than one sample or longer than the sound.
  void apply_audio_fadein(int ms);
  void apply_audio_fadeout(int ms);
  // Hands the samples over: the caller frees them with free(); data becomes null.
  unsigned char* take_data();
  void release();

  unsigned char* data = nullptr;   // signed 16-bit little-endian, channels interleaved (malloc)
  long size = 0;                   // bytes of data
  int rate = 0;                    // frames per second
  int channels = 0;

private:
  int64_t ramp_samples(int ms) const;   // 0 when no ramp applies
};

// Decodes path; a tesk_ogg_decode_result. Nothing is allocated on failure.
int tesk_ogg_decode_from_file_to_memory(const char* path, int max_size, tesk_oggdec_output* out);
