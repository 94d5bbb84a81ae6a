#pragma once
// The synthesised sounds. Each starts playing when it is created.

#include "client/audio/audio_object.h"

#include <cstdint>

// Random samples in -2048..2047 on both channels for ms milliseconds.
class tesk_audio_white_noise : public tesk_audio_object
{
public:
  explicit tesk_audio_white_noise(int ms);
  int fetch_data(short* left, short* right) override;

private:
  int count_;
};

// A short decaying click (an image button's press).
class tesk_audio_noise_tick : public tesk_audio_object
{
public:
  static constexpr int frames = 352;
  static constexpr uint32_t noise_seed = 0xA839C;

  tesk_audio_noise_tick();
  int fetch_data(short* left, short* right) override;

private:
  int remaining_ = frames;
  int total_ = frames;
  int level_ = 0;
  uint32_t noise_ = noise_seed;
};

// About 100 Hz of triangle wave for 15 ms (the map's walk-fail bump).
class tesk_audio_wall_bump : public tesk_audio_object
{
public:
  static constexpr int frames = 661;
  static constexpr short limit = 8192;
  static constexpr short first_step = 74;

  tesk_audio_wall_bump();
  int fetch_data(short* left, short* right) override;

private:
  int remaining_ = frames;
  short step_ = first_step;
  short value_ = 0;
};
