#include "client/config/rconfig.h"
#include "client/speech/speech.h"
#include "support/poll_until.h"
#include "support/speech_service.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int limit_ms = 8000;

long long now_ms()
{
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A speaker against a private service that takes speak_ms per message.
struct speaker
{
  speech_service service;
  tesk_speech speech{tesk_speech_engine_create()};
  std::vector<std::string> told;
  explicit speaker(int speak_ms) : service(speak_ms)
  {
    RConfig::forget_all();
    speech.tell = [this](const char* text) { told.push_back(text); };
  }
  ~speaker() { RConfig::forget_all(); }
  bool usable()
  {
    if (!service.running())
      return false;
    speech.command("on");
    return speech.speaking() != 0;
  }
  bool pump_until(const std::function<bool()>& done)
  {
    return poll_until([this] { speech.tick(now_ms()); }, done, limit_ms, 10);
  }
  bool spoken_count(size_t n)
  {
    return pump_until([&] { return service.spoken().size() >= n; });
  }
  // What the service said from message number from on, as one text: the service speaks
  // a message sentence by sentence, one entry each. Each entry keeps its "|rate|voice".
  std::string said_since(size_t from)
  {
    std::vector<std::string> spoken = service.spoken();
    std::string text;
    for (size_t i = from; i < spoken.size(); i++)
      text += spoken[i];
    return text;
  }
  bool idle()
  {
    return pump_until([&] { return speech.queue().waiting() == 0 && !speech.engine().busy(); });
  }
};

#define REQUIRE_SERVICE(s)                                                                             \
  if (!tesk_speech_built_in())                                                                        \
    GTEST_SKIP() << "built without speech (RUVANE_SPEECH off or no libspeechd-dev)";                   \
  if (!speech_service::installed())                                                                   \
    GTEST_SKIP() << "speech-dispatcher is not installed (scripts/deps test installs it)";               \
  ASSERT_TRUE((s).usable()) << "the private speech service did not start:\n" << (s).service.log()

TEST(speech_service, speaks_new_lines_without_colour_codes)
{
  speaker s(50);
  REQUIRE_SERVICE(s);
  EXPECT_EQ(s.told, std::vector<std::string>{"Speech on."});
  s.speech.output_line("\x1b[1;31mThe orc\x1b[0m hits you.");
  ASSERT_TRUE(s.spoken_count(1)) << s.service.log();
  EXPECT_EQ(s.service.spoken(), std::vector<std::string>{"The orc hits you.|0|alpha"});
}

struct flood_row
{
  const char* name;
  int lines;                 // arriving while the first message is spoken
  int interrupt;             // 0 nothing, 1 the player types, 2 the stop key
  const char* spoken;         // entries as said_since gives them
};

TEST(speech_service, queued_and_interrupted_by_table)
{
  const flood_row table[] = {
      {"two lines wait and go together", 2, 0, "first|0|alphaline 1 line 2|0|alpha"},
      {"a flood is summarised to the newest lines", 10, 0,
       "first|0|alpha6 lines skipped.|0|alpha line 7 line 8 line 9 line 10|0|alpha"},
      {"typing drops the waiting lines", 10, 1, "first|0|alpha"},
      {"the stop key drops them too", 3, 2, "first|0|alpha"},
  };
  for (const flood_row& row : table) {
    SCOPED_TRACE(row.name);
    speaker s(row.interrupt ? 3000 : 600);
    REQUIRE_SERVICE(s);
    ASSERT_TRUE(s.idle());
    const size_t before = s.service.spoken().size();
    s.speech.output_line("first");
    ASSERT_TRUE(s.spoken_count(before + 1));
    ASSERT_TRUE(s.speech.engine().busy()) << "the first message is still being spoken";
    for (int i = 1; i <= row.lines; i++)
      s.speech.output_line(("line " + std::to_string(i)).c_str());
    long long interrupted_at = now_ms();
    if (row.interrupt == 1)
      s.speech.player_typed();
    else if (row.interrupt == 2)
      s.speech.stop();
    ASSERT_TRUE(s.idle());
    if (row.interrupt) {
      EXPECT_LT(now_ms() - interrupted_at, 2500) << "speech ended before the message would have";
    }
    EXPECT_EQ(s.said_since(before), row.spoken);
  }
}

TEST(speech_service, rate_voice_and_channels_by_command)
{
  speaker s(20);
  REQUIRE_SERVICE(s);
  ASSERT_TRUE(s.idle());
  size_t before = s.service.spoken().size();
  s.speech.command("rate 50");
  s.speech.command("voice beta");
  s.speech.command("rate 500");
  EXPECT_EQ(RConfig::GetSpeechRate(), 50);
  EXPECT_STREQ(RConfig::GetSpeechVoice(), "beta");
  s.speech.output_line("hello");
  ASSERT_TRUE(s.idle());
  EXPECT_EQ(s.said_since(before), "hello|50|beta");

  s.speech.command("voice");
  EXPECT_EQ(s.told.back(), "Voices: alpha beta");

  s.speech.command("channel Gossip");
  EXPECT_TRUE(s.speech.channel_spoken("gossip"));
  s.speech.channel_line("gossip", "Ann says hi");
  s.speech.channel_line("trade", "Bob sells a sword");
  before = s.service.spoken().size();
  ASSERT_TRUE(s.idle());
  EXPECT_EQ(s.said_since(before), "gossip: Ann says hi|50|beta");
  s.speech.command("channel gossip");
  EXPECT_FALSE(s.speech.channel_spoken("Gossip"));
  EXPECT_EQ(s.told.back(), "Channel gossip is no longer spoken.");

  s.speech.command("off");
  EXPECT_FALSE(s.speech.speaking());
  const size_t count = s.service.spoken().size();
  s.speech.output_line("not said");
  s.speech.tick(now_ms());
  EXPECT_EQ(s.service.spoken().size(), count);
}

TEST(speech_service, without_a_service_speech_is_unavailable_with_one_message)
{
  temp_dir nowhere;
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + nowhere.path() + "/none.sock").c_str(), 1);
  RConfig::forget_all();
  tesk_speech speech(tesk_speech_engine_create());
  std::vector<std::string> told;
  speech.tell = [&](const char* text) { told.push_back(text); };
  RConfig::SetSpeechEnable(1);
  speech.start();
  speech.output_line("lost words");
  speech.tick(now_ms());
  speech.start();
  unsetenv("SPEECHD_ADDRESS");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Speech is unavailable: ", 0), 0u) << told[0];
  EXPECT_FALSE(speech.speaking());
  speech.command("");
  EXPECT_EQ(told.back().rfind("Speech is on but unavailable", 0), 0u) << told.back();
  RConfig::forget_all();
}

TEST(speech_service, bad_commands_tell_the_usage)
{
  RConfig::forget_all();
  tesk_speech speech(tesk_speech_engine_create());
  std::vector<std::string> told;
  speech.tell = [&](const char* text) { told.push_back(text); };
  for (const char* words : {"loud", "rate", "rate fast", "rate -101", "channel"}) {
    told.clear();
    speech.command(words);
    ASSERT_EQ(told.size(), 1u) << words;
    EXPECT_EQ(told[0].rfind("Usage: //speech", 0), 0u) << words << ": " << told[0];
  }
  EXPECT_EQ(RConfig::GetSpeechRate(), 0);
  speech.command("");
  EXPECT_EQ(told.back(), "Speech is off.");
}

}  // namespace
