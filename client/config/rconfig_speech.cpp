// The speech settings of the configuration store.

#include "client/config/rconfig.h"

#include <algorithm>

namespace {

// Copies the printable characters of text into out, cut to fit; spaces are kept single.
void copy_printable(const char* text, char* out, int capacity)
{
  int n = 0;
  for (const char* p = text ? text : ""; *p && n < capacity - 1; p++) {
    unsigned char c = (unsigned char)*p;
    if (c < 32 || c >= 127)
      continue;
    if (c == ' ' && (n == 0 || out[n - 1] == ' '))
      continue;
    out[n++] = (char)c;
  }
  while (n > 0 && out[n - 1] == ' ')
    n--;
  out[n] = 0;
}

}  // namespace

void RConfig::reset_speech()
{
  speech_enable_ = 0;
  speech_rate_ = 0;
  speech_voice_[0] = 0;
  speech_channels_[0] = 0;
}

int RConfig::GetSpeechEnable() { return Instance()->speech_enable_; }
void RConfig::SetSpeechEnable(int v) { Instance()->speech_enable_ = v ? 1 : 0; }
int RConfig::GetSpeechRate() { return Instance()->speech_rate_; }
void RConfig::SetSpeechRate(int v) { Instance()->speech_rate_ = std::clamp(v, -100, 100); }
const char* RConfig::GetSpeechVoice() { return Instance()->speech_voice_; }
void RConfig::SetSpeechVoice(const char* name)
{
  copy_printable(name, Instance()->speech_voice_, speech_voice_capacity);
}
const char* RConfig::GetSpeechChannels() { return Instance()->speech_channels_; }
void RConfig::SetSpeechChannels(const char* names)
{
  copy_printable(names, Instance()->speech_channels_, speech_channels_capacity);
}
