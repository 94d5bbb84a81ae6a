#include "audio/audio_fixture.h"
#include "client/audio/mix_compress.h"
#include "client/audio/playout.h"
#include "client/audio/sound_objects.h"
#include "tesk_core/random.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct compress_case
{
  const char* name;
  int sum;
  int expected;
};

class MixCompression : public testing::TestWithParam<compress_case>
{
};

TEST_P(MixCompression, SumBecomesSample)
{
  EXPECT_EQ(GetParam().expected, tesk_audio_compress(GetParam().sum));
}

INSTANTIATE_TEST_SUITE_P(
  BandEdges, MixCompression,
  testing::Values(compress_case{"zero", 0, 0}, compress_case{"linear_top", 16383, 16383},
                  compress_case{"linear_bottom", -16383, -16383}, compress_case{"band1_low", 16384, 16384},
                  compress_case{"band1_high", 32767, 20479}, compress_case{"band2_low", 32768, 20480},
                  compress_case{"two_playouts_of_20000", 40000, 21384}, compress_case{"band2_high", 65535, 24575},
                  compress_case{"band3_low", 65536, 24576}, compress_case{"band3_high", 131071, 28671},
                  compress_case{"band4_low", 131072, 28672}, compress_case{"band4_high", 262143, 32767},
                  compress_case{"above_clip", 262144, 32767}, compress_case{"far_above", 300000, 32767},
                  compress_case{"neg_band1_high", -16384, -16384}, compress_case{"neg_band1_low", -32767, -20480},
                  compress_case{"neg_band2_high", -32768, -20480}, compress_case{"neg_band2_low", -65535, -24576},
                  compress_case{"neg_band3_high", -65536, -24576}, compress_case{"neg_band3_low", -131071, -28672},
                  compress_case{"neg_band4_high", -131072, -28671}, compress_case{"neg_band4_low", -262143, -32767},
                  compress_case{"below_clip", -262144, -32767}, compress_case{"far_below", -300000, -32767},
                  compress_case{"int_min", -2147483647 - 1, -32767}),
  [](const testing::TestParamInfo<compress_case>& info) { return std::string(info.param.name); });

TEST(MixCompressionCurve, NeverYieldsMinus32768AndNeverJumps)
{
  int previous = tesk_audio_compress(-400000);
  for (int s = -400000; s <= 400000; s++) {
    int out = tesk_audio_compress(s);
    ASSERT_GT(out, -32768) << s;
    ASSERT_LE(std::abs(out - previous), 1) << s;
    previous = out;
  }
}

// Plays a fixed sample for a number of frames.
class constant_sound : public tesk_audio_object
{
public:
  constant_sound(short left, short right, int frames) : left_(left), right_(right), frames_(frames)
  {
    add_global(this);
  }
  int fetch_data(short* left, short* right) override
  {
    *left = left_;
    *right = right_;
    return frames_-- > 1;
  }

private:
  short left_, right_;
  int frames_;
};

class Mixer : public audio_globals
{
protected:
  void SetUp() override
  {
    reset();
    tesk_audio_object::global_audio_enabled = 1;
  }
};

TEST_F(Mixer, NothingPlayingIsSilence)
{
  short l = 5, r = 5;
  tesk_audio_object::fetch_channel_data(&l, &r);
  EXPECT_EQ(0, l);
  EXPECT_EQ(0, r);
}

TEST_F(Mixer, SumsEveryObjectAndCompressesEachChannel)
{
  new constant_sound(20000, -20000, 10);
  new constant_sound(20000, -300, 10);
  new constant_sound(100, -32767, 10);
  short l = 0, r = 0;
  tesk_audio_object::fetch_channel_data(&l, &r);
  EXPECT_EQ(21396, l);    // 40100
  EXPECT_EQ(-23018, r);   // -53067
  EXPECT_EQ(3, playing());
}

TEST_F(Mixer, FinishedObjectsWaitOnTheDeleteListUntilTheApplicationSide)
{
  tesk_atomic_counter counter;
  static const unsigned char two_frames[4] = {1, 0, 2, 0};
  new tesk_audio_playout_mono_memory(two_frames, sizeof two_frames, &counter);
  EXPECT_EQ(1, counter.value());
  EXPECT_EQ(2u, mix_until_silent().size());
  EXPECT_NE(nullptr, tesk_audio_object::global_audio_delete_list);
  EXPECT_EQ(1, counter.value());   // not destroyed on the audio side
  tesk_audio_object::clear_queues();
  EXPECT_EQ(nullptr, tesk_audio_object::global_audio_delete_list);
  EXPECT_EQ(0, counter.value());
}

TEST_F(Mixer, AudioOffDestroysNewObjectsAtOnce)
{
  tesk_audio_object::global_audio_enabled = 0;
  tesk_atomic_counter counter;
  static const unsigned char data[8] = {};
  new tesk_audio_wall_bump();
  new tesk_audio_playout_stereo_memory(data, sizeof data, &counter);
  EXPECT_EQ(0, playing());
  EXPECT_EQ(0, counter.value());
}

TEST_F(Mixer, MonoPlayoutPlaysWholeSamplesOnBothSides)
{
  // Five bytes: two whole little-endian samples, the odd byte is never read.
  static const unsigned char data[5] = {0x34, 0x12, 0xFE, 0xFF, 0x77};
  new tesk_audio_playout_mono_memory(data, sizeof data, nullptr);
  std::vector<std::pair<short, short>> frames = mix_until_silent();
  ASSERT_EQ(2u, frames.size());
  EXPECT_EQ(std::make_pair((short)0x1234, (short)0x1234), frames[0]);
  EXPECT_EQ(std::make_pair((short)-2, (short)-2), frames[1]);
}

TEST_F(Mixer, StereoPlayoutPlaysLeftThenRight)
{
  static const unsigned char data[11] = {0x01, 0x00, 0x02, 0x00, 0x00, 0x30, 0x00, 0xD0, 9, 9, 9};
  new tesk_audio_playout_stereo_memory(data, 8, nullptr);
  std::vector<std::pair<short, short>> frames = mix_until_silent();
  ASSERT_EQ(2u, frames.size());
  EXPECT_EQ(std::make_pair((short)1, (short)2), frames[0]);
  EXPECT_EQ(std::make_pair((short)0x3000, tesk_audio_compress((short)0xD000)), frames[1]);
}

TEST_F(Mixer, EmptyOrNullPlayoutsPlayNothing)
{
  new tesk_audio_playout_mono_memory(nullptr, 100, nullptr);
  new tesk_audio_playout_stereo_memory((const unsigned char*)"abc", 3, nullptr);
  EXPECT_EQ(0u, mix_until_silent().size());
}

TEST_F(Mixer, WhiteNoiseLastsItsMillisecondsWithinTwelveBits)
{
  xrand_test_reset();
  Random reference;
  new tesk_audio_white_noise(10);
  std::vector<std::pair<short, short>> frames = mix_until_silent();
  ASSERT_EQ(440u, frames.size());   // 441 counted, the last is not heard
  EXPECT_EQ((int)(reference.rnd() & 4095) - 2048, frames[0].first);
  EXPECT_EQ((int)(reference.rnd() & 4095) - 2048, frames[0].second);
  for (const auto& f : frames) {
    ASSERT_GE(f.first, -2048);
    ASSERT_LE(f.first, 2047);
  }
}

struct synth_case
{
  const char* name;
  std::function<void()> make;
  size_t frames;
  std::vector<short> first;
  short last;
};

class SynthesisedSound : public Mixer, public testing::WithParamInterface<synth_case>
{
};

TEST_P(SynthesisedSound, FirstSamplesAndLength)
{
  GetParam().make();
  std::vector<std::pair<short, short>> frames = mix_until_silent();
  ASSERT_EQ(GetParam().frames, frames.size());
  for (size_t i = 0; i < GetParam().first.size(); i++) {
    EXPECT_EQ(GetParam().first[i], frames[i].first) << i;
    EXPECT_EQ(frames[i].first, frames[i].second) << i;
  }
  EXPECT_EQ(GetParam().last, frames.back().first);
}

INSTANTIATE_TEST_SUITE_P(
  Objects, SynthesisedSound,
  testing::Values(synth_case{"noise_tick", [] { new tesk_audio_noise_tick(); }, 351,
                             {-813, -574, -898, -140, -748, -1297}, -2},
                  synth_case{"wall_bump", [] { new tesk_audio_wall_bump(); }, 660, {74, 148, 222, 296}, 444}),
  [](const testing::TestParamInfo<synth_case>& info) { return std::string(info.param.name); });

TEST_F(Mixer, WallBumpTurnsAtItsLimit)
{
  new tesk_audio_wall_bump();
  std::vector<std::pair<short, short>> frames = mix_until_silent();
  ASSERT_EQ(660u, frames.size());
  EXPECT_EQ(8140, frames[109].first);
  EXPECT_EQ(8214, frames[110].first);
  EXPECT_EQ(8140, frames[111].first);
}

}  // namespace
