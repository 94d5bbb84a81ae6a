// The audio callback's work: one 1024-frame buffer mixed from several playing
// sounds. A buffer lasts 23 ms at 44100 frames per second.
#include "client/audio/audio_object.h"
#include "client/audio/playout.h"
#include "client/audio/sound_objects.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int buffer_frames = 1024;

void BM_MixOneBuffer(benchmark::State& state)
{
  tesk_audio_object::global_audio_enabled = 1;
  std::vector<unsigned char> samples(4 * 44100, 0x11);   // a second of stereo
  short out[2 * buffer_frames];
  for (auto _ : state) {
    state.PauseTiming();
    tesk_audio_object::global_audio_enabled = 0;
    tesk_audio_object::clear_queues();
    tesk_audio_object::global_audio_enabled = 1;
    for (int i = 0; i < state.range(0); i++)
      new tesk_audio_playout_stereo_memory(samples.data(), (long)samples.size(), nullptr);
    new tesk_audio_noise_tick();
    state.ResumeTiming();
    for (int f = 0; f < buffer_frames; f++)
      tesk_audio_object::fetch_channel_data(&out[2 * f], &out[2 * f + 1]);
    benchmark::DoNotOptimize(out);
  }
  tesk_audio_object::global_audio_enabled = 0;
  tesk_audio_object::clear_queues();
}
BENCHMARK(BM_MixOneBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
