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

tesk_speech::tesk_speech(std::unique_ptr<tesk_speech_engine> engine) : worker_(std::move(engine))
{
}

void tesk_speech::told(const char* text)
{
  if (tell)
    tell(text);
}

void tesk_speech::tell_failure(const char* why)
{
  error_ = why ? why : "";
  if (failure_told_)
    return;
  Buffer message("Speech is unavailable: ");
  message.append(error_.c_str());
  message.append(".");
  told(message.text());
  failure_told_ = 1;
}

void tesk_speech::check_held()
{
  const long long held = worker_.held_ms();
  if (held == 0)
    held_told_ = 0;
  if (held < answer_limit_ms || held_told_ || link_ == TESK_SPEECH_CLOSED)
    return;
  // Told once for each time the service stops answering.
  held_told_ = 1;
  failure_told_ = 0;
  tesk_log(TESK_LOG_ERROR, "Error in tesk_speech::check_held(), the speech service has not answered for %lld ms.\n",
           held);
  tell_failure("the speech service does not answer");
}

void tesk_speech::post(int kind)
{
  tesk_speech_request request;
  request.kind = kind;
  request.serial = open_serial_;
  worker_.post(request);
}

void tesk_speech::connect()
{
  if (link_ != TESK_SPEECH_CLOSED)
    return;
  tesk_speech_request request;
  request.kind = TESK_SPEECH_REQUEST_OPEN;
  request.serial = ++open_serial_;
  if (!worker_.post(request)) {
    announce_open_ = 0;
    tell_failure("the speech service does not answer");
    return;
  }
  link_ = TESK_SPEECH_OPENING;
}

void tesk_speech::start()
{
  if (RConfig::GetSpeechEnable())
    connect();
}

int tesk_speech::speaking() const
{
  return RConfig::GetSpeechEnable() && link_ == TESK_SPEECH_OPEN;
}

int tesk_speech::tick_needed() const
{
  if (worker_.has_report())
    return 1;
  return speaking() && queue_.waiting() > 0 && !worker_.say_pending();
}

void tesk_speech::output_line(const char* line)
{
  check_held();
  if (speaking())
    queue_.add(line);
}

int tesk_speech::channel_spoken(const char* channel) const
{
  return channel && *channel && multiword_wordcmp(channel, RConfig::GetSpeechChannels());
}

void tesk_speech::channel_line(const char* channel, const char* line)
{
  check_held();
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
  if (link_ == TESK_SPEECH_OPEN && busy())
    post(TESK_SPEECH_REQUEST_STOP);
}

void tesk_speech::stop()
{
  queue_.clear();
  if (link_ == TESK_SPEECH_OPEN)
    post(TESK_SPEECH_REQUEST_STOP);
}

void tesk_speech::apply_voice_settings()
{
  tesk_speech_request request;
  request.serial = open_serial_;
  const int rate = RConfig::GetSpeechRate();
  if (rate != posted_rate_) {
    request.kind = TESK_SPEECH_REQUEST_RATE;
    request.rate = rate;
    if (worker_.post(request))
      posted_rate_ = rate;
  }
  const char* voice = RConfig::GetSpeechVoice();
  if (*voice && posted_voice_ != voice) {
    request.kind = TESK_SPEECH_REQUEST_VOICE;
    request.text = voice;
    if (worker_.post(request))
      posted_voice_ = voice;
  }
}

void tesk_speech::collect_reports()
{
  tesk_speech_report report;
  while (worker_.take_report(report)) {
    // An answer to an open the player has since turned off, or to an older connection,
    // changes nothing.
    const int current = report.serial == open_serial_;
    switch (report.kind) {
      case TESK_SPEECH_REPORT_OPENED:
        if (!current || link_ != TESK_SPEECH_OPENING)
          break;
        link_ = TESK_SPEECH_OPEN;
        failure_told_ = 0;
        error_.clear();
        posted_rate_ = 0;
        posted_voice_.clear();
        said_once_ = 0;
        if (announce_open_)
          told("Speech on.");
        announce_open_ = 0;
        break;
      case TESK_SPEECH_REPORT_OPEN_FAILED:
        if (!current || link_ != TESK_SPEECH_OPENING)
          break;
        link_ = TESK_SPEECH_CLOSED;
        announce_open_ = 0;
        tell_failure(report.text.c_str());
        break;
      case TESK_SPEECH_REPORT_SAY_FAILED: {
        if (!current || link_ != TESK_SPEECH_OPEN)
          break;
        link_ = TESK_SPEECH_CLOSED;
        queue_.clear();
        error_ = report.text;
        Buffer text("Speech stopped: ");
        text.append(error_.c_str());
        text.append(". Type //speech on to try again.");
        told(text.text());
        break;
      }
      case TESK_SPEECH_REPORT_VOICES: {
        if (!voices_asked_)
          break;
        voices_asked_ = 0;
        Buffer text("Voices:");
        for (const std::string& name : report.voices) {
          text.append(" ");
          text.append(name.c_str());
        }
        told(text.text());
        break;
      }
      case TESK_SPEECH_REPORT_VOICES_FAILED: {
        // Without a connection the player has been told already why.
        if (!voices_asked_ || link_ != TESK_SPEECH_OPEN)
          break;
        voices_asked_ = 0;
        Buffer text("No voices: ");
        text.append(report.text.c_str());
        text.append(".");
        told(text.text());
        break;
      }
      default:
        break;
    }
  }
}

void tesk_speech::send_waiting(long long now_ms)
{
  if (!speaking() || queue_.waiting() == 0 || worker_.say_pending())
    return;
  if (said_once_ && worker_.speaker_busy() && now_ms - said_at_ < max_busy_ms)
    return;
  Buffer message;
  if (!queue_.take(message))
    return;
  apply_voice_settings();
  tesk_speech_request request;
  request.kind = TESK_SPEECH_REQUEST_SAY;
  request.serial = open_serial_;
  request.text = message.text();
  worker_.post(request);
  said_at_ = now_ms;
  said_once_ = 1;
}

void tesk_speech::tick(long long now_ms)
{
  check_held();
  collect_reports();
  send_waiting(now_ms);
}

void tesk_speech::say_status()
{
  Buffer text;
  if (!RConfig::GetSpeechEnable()) {
    text.append("Speech is off.");
  } else if (link_ == TESK_SPEECH_OPENING) {
    text.append("Speech is on; the speech service has not answered yet.");
  } else if (link_ == TESK_SPEECH_CLOSED) {
    text.append("Speech is on but unavailable: ");
    text.append(error_.empty() ? "not connected" : error_.c_str());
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
  connect();
  if (link_ == TESK_SPEECH_CLOSED)
    return;
  post(TESK_SPEECH_REQUEST_VOICES);
  voices_asked_ = 1;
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
  check_held();
  const char* rest = next_arg(words);
  if (!words || !*words) {
    say_status();
  } else if (wordcmp(words, "on")) {
    RConfig::SetSpeechEnable(1);
    failure_told_ = 0;
    if (link_ == TESK_SPEECH_OPEN) {
      told("Speech on.");
      return;
    }
    announce_open_ = 1;
    connect();
  } else if (wordcmp(words, "off")) {
    stop();
    if (link_ != TESK_SPEECH_CLOSED)
      post(TESK_SPEECH_REQUEST_CLOSE);
    link_ = TESK_SPEECH_CLOSED;
    announce_open_ = 0;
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
