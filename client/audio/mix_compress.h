#pragma once
// Soft compression of a mixed sum into 16 bits: linear up to 16383, then five
// bands of halving slope, clipped at +/-32767 (never -32768).

constexpr int tesk_mix_linear_limit = 16383;
constexpr int tesk_mix_clip_limit = 262143;
constexpr short tesk_mix_max_output = 32767;

// The 16-bit sample for the sum of one channel's samples.
short tesk_audio_compress(int sum);
