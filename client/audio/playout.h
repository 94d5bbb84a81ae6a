#pragma once
// Playouts of decoded 16-bit little-endian samples held in memory (a sound
// effect's data, which outlives them). While a playout exists it holds one count
// of its counter (may be null), so the owner can limit simultaneous playouts.

#include "client/audio/atomic_counter.h"
#include "client/audio/audio_object.h"

// One channel, heard on both sides: size / 2 frames.
class tesk_audio_playout_mono_memory : public tesk_audio_object
{
public:
  tesk_audio_playout_mono_memory(const unsigned char* data, long size, tesk_atomic_counter* counter);
  ~tesk_audio_playout_mono_memory() override;
  int fetch_data(short* left, short* right) override;

private:
  const unsigned char* data_;
  long size_;
  long offset_ = 0;
  tesk_atomic_counter* counter_;
};

// Interleaved left and right: size / 4 frames.
class tesk_audio_playout_stereo_memory : public tesk_audio_object
{
public:
  tesk_audio_playout_stereo_memory(const unsigned char* data, long size, tesk_atomic_counter* counter);
  ~tesk_audio_playout_stereo_memory() override;
  int fetch_data(short* left, short* right) override;

private:
  const unsigned char* data_;
  long size_;
  long offset_ = 0;
  tesk_atomic_counter* counter_;
};
