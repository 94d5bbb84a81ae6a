#include "client/speech/speech.h"

#include "client/config/rconfig.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/words.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* usage =
    "Usage: //speech [on | off | stop | rate <-100..100> | voice [name] | channel <name>]";

// The first word of text into out, cut to fit.
void first_word(const char* text, char* out, int capacity)
{
  int n = 0;
  while (text && text[n] && !is_word_separator(text[n]) && n < capacity - 1) {
    out[n] = text[n];
    n++;
  }
  out[n] = 0;
}

}  // namespace

tesk_speech::tesk_speech(std::unique_ptr<tesk_speech_engine> engine) : engine_(std::move(engine))
{
}

void tesk_speech::told(const char* text)
{
  if (tell)
    tell(text);
}

int tesk_speech::connect()
{
  if (engine_->is_open())
    return 1;
  if (engine_->open()) {
    failure_told_ = 0;
    applied_rate_ = 0;
    applied_voice_[0] = 0;
    said_once_ = 0;
    return 1;
  }
  if (!failure_told_) {
    Buffer message("Speech is unavailable: ");
    message.append(engine_->error());
    message.append(".");
    told(message.text());
    failure_told_ = 1;
  }
  return 0;
}

void tesk_speech::start()
{
  if (RConfig::GetSpeechEnable())
    connect();
}

int tesk_speech::speaking() const
{
  return RConfig::GetSpeechEnable() && engine_->is_open();
}

void tesk_speech::output_line(const char* line)
{
  if (speaking())
    queue_.add(line);
}

int tesk_speech::channel_spoken(const char* channel) const
{
  return channel && *channel && multiword_wordcmp(channel, RConfig::GetSpeechChannels());
}

void tesk_speech::channel_line(const char* channel, const char* line)
{
  if (!speaking() || !channel_spoken(channel))
    return;
  std::string text(channel);
  text += ": ";
  text += line ? line : "";
  queue_.add(text.c_str());
}

void tesk_speech::player_typed()
{
  queue_.clear();
  if (engine_->is_open() && engine_->busy())
    engine_->cancel();
}

void tesk_speech::stop()
{
  queue_.clear();
  if (engine_->is_open())
    engine_->cancel();
}

void tesk_speech::apply_voice_settings()
{
  int rate = RConfig::GetSpeechRate();
  if (rate != applied_rate_ && engine_->set_rate(rate))
    applied_rate_ = rate;
  const char* voice = RConfig::GetSpeechVoice();
  if (*voice && strcmp(voice, applied_voice_) != 0) {
    if (engine_->set_voice(voice))
      safe_strcpy(applied_voice_, voice, sizeof applied_voice_);
    else
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_speech::apply_voice_settings(), %s.\n", engine_->error());
  }
}

void tesk_speech::tick(long long now_ms)
{
  if (!speaking() || queue_.waiting() == 0)
    return;
  if (said_once_ && engine_->busy() && now_ms - said_at_ < max_busy_ms)
    return;
  Buffer message;
  if (!queue_.take(message))
    return;
  apply_voice_settings();
  if (!engine_->say(message.text())) {
    Buffer text("Speech stopped: ");
    text.append(engine_->error());
    text.append(". Type //speech on to try again.");
    engine_->close();
    told(text.text());
    return;
  }
  said_at_ = now_ms;
  said_once_ = 1;
}

void tesk_speech::say_status()
{
  Buffer text;
  if (!RConfig::GetSpeechEnable()) {
    text.append("Speech is off.");
  } else if (!engine_->is_open()) {
    text.append("Speech is on but unavailable: ");
    text.append(engine_->error());
    text.append(".");
  } else {
    text.append("Speech is on, rate ");
    text.append_int(RConfig::GetSpeechRate());
    text.append(", voice ");
    text.append(*RConfig::GetSpeechVoice() ? RConfig::GetSpeechVoice() : "(the service's own)");
    text.append(", channels: ");
    text.append(*RConfig::GetSpeechChannels() ? RConfig::GetSpeechChannels() : "none");
    text.append(".");
  }
  told(text.text());
}

void tesk_speech::list_voices()
{
  std::vector<std::string> names;
  if (!connect())
    return;
  if (!engine_->voices(names)) {
    Buffer text("No voices: ");
    text.append(engine_->error());
    text.append(".");
    told(text.text());
    return;
  }
  Buffer text("Voices:");
  for (const std::string& name : names) {
    text.append(" ");
    text.append(name.c_str());
  }
  told(text.text());
}

void tesk_speech::toggle_channel(const char* name)
{
  char word[RConfig::speech_channels_capacity];
  first_word(name, word, sizeof word);
  std::string kept;
  int found = 0;
  for (const char* p = RConfig::GetSpeechChannels(); p && *p; p = next_arg(p)) {
    if (wordcmp(p, word)) {
      found = 1;
      continue;
    }
    char other[RConfig::speech_channels_capacity];
    first_word(p, other, sizeof other);
    kept += kept.empty() ? "" : " ";
    kept += other;
  }
  if (!found) {
    if (kept.size() + strlen(word) + 1 >= (size_t)RConfig::speech_channels_capacity) {
      told("Too many channels are spoken already.");
      return;
    }
    kept += kept.empty() ? "" : " ";
    kept += word;
  }
  RConfig::SetSpeechChannels(kept.c_str());
  Buffer text("Channel ");
  text.append(word);
  text.append(found ? " is no longer spoken." : " is spoken.");
  told(text.text());
}

void tesk_speech::command(const char* words)
{
  const char* rest = next_arg(words);
  if (!words || !*words) {
    say_status();
  } else if (wordcmp(words, "on")) {
    RConfig::SetSpeechEnable(1);
    failure_told_ = 0;
    if (connect())
      told("Speech on.");
  } else if (wordcmp(words, "off")) {
    stop();
    engine_->close();
    RConfig::SetSpeechEnable(0);
    told("Speech off.");
  } else if (wordcmp(words, "stop")) {
    stop();
  } else if (wordcmp(words, "rate")) {
    int rate = 0;
    if (!rest || !is_int(rest, &rate) || rate < tesk_speech_engine::min_rate ||
        rate > tesk_speech_engine::max_rate) {
      told("Usage: //speech rate <-100..100> (0 is the service's own rate)");
      return;
    }
    RConfig::SetSpeechRate(rate);
    Buffer text("Speech rate ");
    text.append_int(rate);
    text.append(".");
    told(text.text());
  } else if (wordcmp(words, "voice")) {
    if (!rest) {
      list_voices();
      return;
    }
    char name[RConfig::speech_voice_capacity];
    first_word(rest, name, sizeof name);
    RConfig::SetSpeechVoice(name);
    Buffer text("Speech voice ");
    text.append(RConfig::GetSpeechVoice());
    text.append(".");
    told(text.text());
  } else if (wordcmp(words, "channel")) {
    if (!rest) {
      told("Usage: //speech channel <name> (again to stop speaking it)");
      return;
    }
    toggle_channel(rest);
  } else {
    told(usage);
  }
}
