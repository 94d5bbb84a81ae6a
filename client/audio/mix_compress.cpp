#include "client/audio/mix_compress.h"

short tesk_audio_compress(int s)
{
  // Right shifts of negative sums round toward minus infinity, as the curve expects.
  if (s >= -tesk_mix_linear_limit && s <= tesk_mix_linear_limit)
    return (short)s;
  if (s > 0) {
    if (s <= 32767)
      return (short)((s >> 2) + 12288);
    if (s <= 65535)
      return (short)((s >> 3) + 16384);
    if (s <= 131071)
      return (short)((s >> 4) + 20480);
    if (s <= tesk_mix_clip_limit)
      return (short)((s >> 5) + 24576);
    return tesk_mix_max_output;
  }
  if (s >= -32767)
    return (short)((s >> 2) - 12288);
  if (s >= -65535)
    return (short)((s >> 3) - 16384);
  if (s >= -131071)
    return (short)((s >> 4) - 20480);
  if (s >= -tesk_mix_clip_limit)
    return (short)((s >> 5) - 24575);
  return -tesk_mix_max_output;
}
