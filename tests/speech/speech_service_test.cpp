#include "client/config/rconfig.h"
#include "client/speech/speech.h"
#include "support/log_capture.h"
#include "support/poll_until.h"
#include "support/speech_service.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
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
  // Turns speech on and waits for the worker's answer.
  bool usable()
  {
    if (!service.running())
      return false;
    speech.command("on");
    return pump_until([&] { return speech.link() != TESK_SPEECH_OPENING; }) && speech.speaking() != 0;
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
    return pump_until([&] { return speech.queue().waiting() == 0 && !speech.busy(); });
  }
};

#define SKIP_WITHOUT_SERVICE()                                                                         \
  if (!tesk_speech_built_in())                                                                        \
    GTEST_SKIP() << "built without speech (RUVANE_SPEECH off or no libspeechd-dev)";                   \
  if (!speech_service::installed())                                                                   \
    GTEST_SKIP() << "speech-dispatcher is not installed (scripts/deps test installs it)"

#define REQUIRE_SERVICE(s)                                                                             \
  SKIP_WITHOUT_SERVICE();                                                                              \
  ASSERT_TRUE((s).usable()) << "the private speech service did not start:\n" << (s).service.log()

// Runs call on a thread of its own while the service is paused, and polls for its return
// for at most returns_limit_ms: true when it returned. A call still held is let go by
// resuming the service and then waited for, so a failing test leaves nothing behind.
constexpr int returns_limit_ms = 3000;

bool returns_while_paused(speaker& s, const std::function<void()>& call)
{
  std::atomic<int> finished{0};
  std::thread caller([&] {
    call();
    finished = 1;
  });
  const bool returned = poll_until([] {}, [&] { return finished.load() != 0; }, returns_limit_ms, 5);
  if (!returned)
    s.service.resume();
  caller.join();
  return returned;
}

// Entries of what the service said without those for text.
std::vector<std::string> without(std::vector<std::string> spoken, const std::string& text)
{
  std::vector<std::string> kept;
  for (const std::string& entry : spoken)
    if (entry.rfind(text + "|", 0) != 0)
      kept.push_back(entry);
  return kept;
}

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
    ASSERT_TRUE(s.speech.busy()) << "the first message is still being spoken";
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
  ASSERT_TRUE(s.pump_until([&] { return s.told.back().rfind("Voices", 0) == 0; })) << s.told.back();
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
  auto answered = [&] {
    return poll_until([&] { speech.tick(now_ms()); }, [&] { return speech.link() != TESK_SPEECH_OPENING; },
                      limit_ms, 10);
  };
  speech.start();
  ASSERT_TRUE(answered());
  speech.output_line("lost words");
  speech.tick(now_ms());
  speech.start();
  ASSERT_TRUE(answered());
  unsetenv("SPEECHD_ADDRESS");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Speech is unavailable: ", 0), 0u) << told[0];
  EXPECT_FALSE(speech.speaking());
  speech.command("");
  EXPECT_EQ(told.back().rfind("Speech is on but unavailable", 0), 0u) << told.back();
  RConfig::forget_all();
}

TEST(speech_service, a_stopped_service_holds_no_call_and_only_the_newest_is_heard_after)
{
  speaker s(50);
  REQUIRE_SERVICE(s);
  ASSERT_TRUE(s.idle());
  const size_t before = s.service.spoken().size();
  ASSERT_TRUE(s.service.pause());
  // The first message goes to the worker, which the frozen service then holds.
  EXPECT_TRUE(returns_while_paused(s, [&] {
    s.speech.output_line("in flight");
    s.speech.tick(now_ms());
  })) << "speaking";
  EXPECT_TRUE(returns_while_paused(s, [&] {
    for (int i = 1; i <= 6; i++) {
      s.speech.output_line(("stale " + std::to_string(i)).c_str());
      s.speech.tick(now_ms());
    }
  })) << "more lines";
  EXPECT_TRUE(returns_while_paused(s, [&] { s.speech.stop(); })) << "stopping";
  EXPECT_TRUE(returns_while_paused(s, [&] { s.speech.command("rate 40"); })) << "changing the rate";
  EXPECT_TRUE(returns_while_paused(s, [&] { s.speech.command("voice"); })) << "asking for the voices";
  EXPECT_TRUE(returns_while_paused(s, [&] {
    s.speech.output_line("the newest");
    s.speech.tick(now_ms());
  })) << "speaking again";
  EXPECT_TRUE(s.speech.busy());
  EXPECT_FALSE(s.speech.tick_needed()) << "the tick rests while the service holds the worker";
  EXPECT_EQ(s.service.spoken().size(), before);

  ASSERT_TRUE(s.service.resume());
  ASSERT_TRUE(s.pump_until([&] { return s.said_since(before).find("the newest") != std::string::npos; }))
      << s.said_since(before);
  ASSERT_TRUE(s.idle());
  std::vector<std::string> spoken = s.service.spoken();
  spoken.erase(spoken.begin(), spoken.begin() + (long)before);
  // The message handed over before the stop may have begun; nothing that waited behind it is heard.
  EXPECT_EQ(without(spoken, "in flight"), std::vector<std::string>{"the newest|40|alpha"});
  EXPECT_EQ(s.told.back(), "Voices: alpha beta");
  EXPECT_FALSE(s.speech.tick_needed()) << "all done: the tick may stop";
}

TEST(speech_service, turning_speech_on_against_a_stopped_service_is_told_and_answers_once_it_runs)
{
  SKIP_WITHOUT_SERVICE();
  speaker s(50);
  ASSERT_TRUE(s.service.running()) << s.service.log();
  ASSERT_TRUE(s.service.pause());
  EXPECT_TRUE(returns_while_paused(s, [&] {
    s.speech.command("on");
    s.speech.command("");
  }));
  EXPECT_EQ(s.told, std::vector<std::string>{"Speech is on; the speech service has not answered yet."});
  EXPECT_FALSE(s.speech.speaking());
  EXPECT_FALSE(s.speech.tick_needed()) << "the tick rests while the service holds the worker";
  // New text of the game is where a service that stays silent is noticed.
  const std::string silent = "Speech is unavailable: the speech service does not answer.";
  const int limit = (int)tesk_speech::answer_limit_ms + limit_ms;
  ASSERT_TRUE(poll_until([&] { s.speech.output_line("the game goes on"); },
                         [&] { return s.told.back() == silent; }, limit, 50))
      << s.told.back();
  for (int i = 0; i < 5; i++)
    s.speech.output_line("and on");
  ASSERT_TRUE(s.service.resume());
  ASSERT_TRUE(s.pump_until([&] { return s.speech.speaking() != 0; }));
  EXPECT_EQ(s.told, (std::vector<std::string>{"Speech is on; the speech service has not answered yet.", silent,
                                              "Speech on."}));
  s.speech.output_line("heard at last");
  ASSERT_TRUE(s.pump_until([&] { return s.said_since(0).find("heard at last") != std::string::npos; }));
  EXPECT_EQ(s.said_since(0).find("the game goes on"), std::string::npos) << "said before speech was on";
}

TEST(speech_service, destroying_speech_while_the_service_is_stopped_returns)
{
  SKIP_WITHOUT_SERVICE();
  log_capture log;
  speaker s(50);
  ASSERT_TRUE(s.service.running()) << s.service.log();
  auto speech = std::make_unique<tesk_speech>(tesk_speech_engine_create());
  speech->command("on");
  ASSERT_TRUE(poll_until([&] { speech->tick(now_ms()); }, [&] { return speech->speaking() != 0; }, limit_ms, 10));
  ASSERT_TRUE(s.service.pause());
  speech->output_line("never finished");
  speech->tick(now_ms());
  EXPECT_TRUE(returns_while_paused(s, [&] { speech.reset(); }));
  EXPECT_TRUE(log.contains("its connection is abandoned")) << log.text();
}

TEST(speech_service, a_service_that_goes_away_is_told_once_and_on_tries_again)
{
  speaker s(50);
  REQUIRE_SERVICE(s);
  s.service.end();
  // The library writes to a closed socket: that fails the message, it does not end the client.
  for (const char* line : {"into the void", "and again", "once more"}) {
    s.speech.output_line(line);
    ASSERT_TRUE(s.pump_until([&] { return !s.speech.busy() && s.speech.queue().waiting() == 0; }));
  }
  ASSERT_TRUE(s.pump_until([&] { return !s.speech.speaking(); }));
  EXPECT_EQ(s.told, (std::vector<std::string>{"Speech on.",
                                              "Speech stopped: the speech service did not take the message. "
                                              "Type //speech on to try again."}));
  s.speech.command("on");
  ASSERT_TRUE(s.pump_until([&] { return s.speech.link() == TESK_SPEECH_CLOSED; }));
  EXPECT_EQ(s.told.back().rfind("Speech is unavailable: ", 0), 0u) << s.told.back();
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
