#pragma once
// Puts the mixer's global lists and flags back to "audio off, nothing playing"
// around each test.

#include "client/audio/audio_object.h"

#include <gtest/gtest.h>

class audio_globals : public testing::Test
{
protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static void reset()
  {
    tesk_audio_object::global_audio_enabled = 0;
    tesk_audio_object::global_audio_starting = 0;
    tesk_audio_object::clear_queues();
  }
  static int playing()
  {
    int n = 0;
    for (tesk_audio_object* o = tesk_audio_object::global_audio_play_list; o; o = o->next)
      n++;
    return n;
  }
  // Mixes frames until nothing plays; the frames mixed while something still played after them.
  static std::vector<std::pair<short, short>> mix_until_silent(int limit = 1000000)
  {
    std::vector<std::pair<short, short>> frames;
    while (tesk_audio_object::global_audio_play_list && limit-- > 0) {
      short l = 0, r = 0;
      tesk_audio_object::fetch_channel_data(&l, &r);
      if (tesk_audio_object::global_audio_play_list)
        frames.push_back({l, r});
    }
    return frames;
  }
};
