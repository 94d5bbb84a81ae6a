#include "client/speech/speech_requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One request as "kind" or "kind:value" (the text, rate or serial that matters for it).
tesk_speech_request request(const std::string& word)
{
  const std::string kind = word.substr(0, word.find(':'));
  const std::string value = word.find(':') == std::string::npos ? "" : word.substr(word.find(':') + 1);
  tesk_speech_request r;
  r.kind = kind == "open"     ? TESK_SPEECH_REQUEST_OPEN
           : kind == "close"  ? TESK_SPEECH_REQUEST_CLOSE
           : kind == "say"    ? TESK_SPEECH_REQUEST_SAY
           : kind == "stop"   ? TESK_SPEECH_REQUEST_STOP
           : kind == "rate"   ? TESK_SPEECH_REQUEST_RATE
           : kind == "voice"  ? TESK_SPEECH_REQUEST_VOICE
           : kind == "voices" ? TESK_SPEECH_REQUEST_VOICES
                              : TESK_SPEECH_REQUEST_QUIT;
  if (r.kind == TESK_SPEECH_REQUEST_RATE)
    r.rate = std::stoi(value);
  else if (r.kind == TESK_SPEECH_REQUEST_OPEN)
    r.serial = std::stoi(value);
  else
    r.text = value;
  return r;
}

std::string word(const tesk_speech_request& r)
{
  const char* names[] = {"?", "open", "close", "say", "stop", "rate", "voice", "voices", "quit"};
  std::string text = names[r.kind];
  if (r.kind == TESK_SPEECH_REQUEST_RATE)
    text += ":" + std::to_string(r.rate);
  else if (r.kind == TESK_SPEECH_REQUEST_OPEN)
    text += ":" + std::to_string(r.serial);
  else if (!r.text.empty())
    text += ":" + r.text;
  return text;
}

struct requests_row
{
  const char* name;
  std::vector<std::string> posted;
  std::vector<std::string> carried_out;    // what the worker takes, in order
};

const requests_row requests_table[] = {
    {"in order", {"open:1", "rate:20", "voice:beta", "say:hi"}, {"open:1", "rate:20", "voice:beta", "say:hi"}},
    {"a newer message replaces the one not yet said", {"say:old", "rate:5", "say:new"}, {"rate:5", "say:new"}},
    {"a stop drops every message not yet said", {"say:old", "rate:5", "stop", "say:new"},
     {"rate:5", "stop", "say:new"}},
    {"a newer rate takes the older's place", {"rate:10", "say:a", "rate:20"}, {"rate:20", "say:a"}},
    {"a newer voice takes the older's place", {"voice:alpha", "voices", "voice:beta"}, {"voice:beta", "voices"}},
    {"two stops in a row are one", {"stop", "stop"}, {"stop"}},
    {"two opens in a row are the newer", {"open:1", "open:2"}, {"open:2"}},
    {"off and on again keep their order", {"open:1", "close", "open:2"}, {"open:1", "close", "open:2"}},
    {"quit drops all that waits", {"open:1", "say:a", "rate:3", "quit"}, {"quit"}},
};

TEST(speech_requests, carried_out_by_table)
{
  for (const requests_row& row : requests_table) {
    tesk_speech_requests requests;
    for (const std::string& w : row.posted)
      EXPECT_EQ(requests.add(request(w)), 1) << row.name << ": " << w;
    std::vector<std::string> taken;
    tesk_speech_request r;
    while (requests.take(r))
      taken.push_back(word(r));
    EXPECT_EQ(taken, row.carried_out) << row.name;
    EXPECT_EQ(requests.size(), 0) << row.name;
  }
}

TEST(speech_requests, a_full_queue_refuses_all_but_quit)
{
  tesk_speech_requests requests;
  for (int i = 0; i < tesk_speech_requests::capacity; i++)
    ASSERT_EQ(requests.add(request(i % 2 ? "close" : "open:" + std::to_string(i))), 1) << i;
  EXPECT_EQ(requests.add(request("close")), 1) << "merged with the last one";
  EXPECT_EQ(requests.add(request("say:more")), 0);
  EXPECT_EQ(requests.add(request("open:99")), 0);
  EXPECT_EQ(requests.size(), tesk_speech_requests::capacity);
  EXPECT_EQ(requests.has(TESK_SPEECH_REQUEST_SAY), 0);
  EXPECT_EQ(requests.add(request("quit")), 1);
  tesk_speech_request r;
  ASSERT_EQ(requests.take(r), 1);
  EXPECT_EQ(word(r), "quit");
  EXPECT_EQ(requests.take(r), 0);
}

}  // namespace
