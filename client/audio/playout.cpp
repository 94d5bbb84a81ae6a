#include "client/audio/playout.h"

#include <cstdint>

namespace {

short sample_at(const unsigned char* p)
{
  return (short)(uint16_t)(p[0] | (p[1] << 8));
}

}  // namespace

tesk_audio_playout_mono_memory::tesk_audio_playout_mono_memory(const unsigned char* data, long size,
                                                               tesk_atomic_counter* counter)
  : data_(data), size_(data ? size : 0), counter_(counter)
{
  if (counter_)
    counter_->add(1);
  add_global(this);
}

tesk_audio_playout_mono_memory::~tesk_audio_playout_mono_memory()
{
  if (counter_)
    counter_->add(-1);
}

int tesk_audio_playout_mono_memory::fetch_data(short* left, short* right)
{
  if (offset_ + 1 >= size_)
    return 0;
  *left = *right = sample_at(data_ + offset_);
  offset_ += 2;
  return 1;
}

tesk_audio_playout_stereo_memory::tesk_audio_playout_stereo_memory(const unsigned char* data, long size,
                                                                   tesk_atomic_counter* counter)
  : data_(data), size_(data ? size : 0), counter_(counter)
{
  if (counter_)
    counter_->add(1);
  add_global(this);
}

tesk_audio_playout_stereo_memory::~tesk_audio_playout_stereo_memory()
{
  if (counter_)
    counter_->add(-1);
}

int tesk_audio_playout_stereo_memory::fetch_data(short* left, short* right)
{
  if (offset_ + 3 >= size_)
    return 0;
  *left = sample_at(data_ + offset_);
  *right = sample_at(data_ + offset_ + 2);
  offset_ += 4;
  return 1;
}
