#include "client/audio/sound_objects.h"

#include "tesk_core/random.h"

namespace {

constexpr int noise_mask = 4095;
constexpr int noise_centre = 2048;
constexpr uint32_t lcg_multiplier = 1103515245u;
constexpr uint32_t lcg_increment = 12345u;

short white_sample()
{
  return (short)((int)(xrand() & noise_mask) - noise_centre);
}

}  // namespace

tesk_audio_white_noise::tesk_audio_white_noise(int ms) : count_((int)(ms * (double)tesk_audio_rate / 1000))
{
  add_global(this);
}

int tesk_audio_white_noise::fetch_data(short* left, short* right)
{
  *left = white_sample();
  *right = white_sample();
  return count_-- > 1;
}

tesk_audio_noise_tick::tesk_audio_noise_tick()
{
  add_global(this);
}

int tesk_audio_noise_tick::fetch_data(short* left, short* right)
{
  int envelope = remaining_ * 2048 / total_;
  noise_ = noise_ * lcg_multiplier + lcg_increment;
  level_ = level_ - (level_ >> 4) + envelope * ((int)(noise_ & noise_mask) - noise_centre);
  short sample = (short)(level_ / 4096);
  *left = sample;
  *right = sample;
  return remaining_-- > 1;
}

tesk_audio_wall_bump::tesk_audio_wall_bump()
{
  add_global(this);
}

int tesk_audio_wall_bump::fetch_data(short* left, short* right)
{
  value_ = (short)(value_ + step_);
  if (value_ >= limit)
    step_ = (short)-step_;
  if (value_ <= -limit)
    step_ = (short)-step_;
  *left = value_;
  *right = value_;
  return remaining_-- > 1;
}
