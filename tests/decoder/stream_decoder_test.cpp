#include "client/decoder/stream_decoder.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Records everything the decoder asks for, in order.
class recording_executor : public tesk_stream_executor
{
public:
  std::vector<std::string> events;   // "text:...", "tag:name|data|length", "bell", "echo on", "echo off"
  std::vector<int> run_lengths;
  int chunks_begun = 0;
  int chunks_ended = 0;
  int bad_runs = 0;                  // runs outside 1..2560 bytes
  std::function<void(const char* name)> on_tag;

  void clear_all_displays_changed_flag() override { chunks_begun++; }
  void update_all_displays_changed_flag() override { chunks_ended++; }
  void display_socket_data(const char* text, int length) override
  {
    if (length < 1 || length > tesk_stream_decoder::max_text_run)
      bad_runs++;
    run_lengths.push_back(length);
    events.push_back("text:" + std::string(text, length));
  }
  void process_tagged_data(const char* name, const char* data, int length) override
  {
    events.push_back(std::string("tag:") + name + "|" + data + "|" + std::to_string(length));
    if (on_tag)
      on_tag(name);
  }
  void ring_bell() override { events.push_back("bell"); }
  void enable_local_echo() override { events.push_back("echo on"); }
  void disable_local_echo() override { events.push_back("echo off"); }

  // What a player would see whatever the chunking: adjacent text joined, and bells
  // counted apart (a bell rings as it arrives, before the run around it is shown).
  std::vector<std::string> joined(int* bells) const
  {
    std::vector<std::string> out;
    *bells = 0;
    for (const std::string& e : events) {
      if (e == "bell") {
        (*bells)++;
        continue;
      }
      if (e.rfind("text:", 0) == 0 && !out.empty() && out.back().rfind("text:", 0) == 0)
        out.back() += e.substr(5);
      else
        out.push_back(e);
    }
    return out;
  }
};

std::vector<std::string> decode_whole(const std::string& stream)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  decoder.process_socket_data(stream.data(), (int)stream.size());
  return executor.events;
}

std::string text(const std::string& t)
{
  return "text:" + t;
}

std::string tag(const std::string& name, const std::string& data)
{
  return "tag:" + name + "|" + data + "|" + std::to_string(data.size());
}

// Protocol-heavy noise from a fixed seed: escapes, tag letters, telnet bytes,
// bells, carriage returns and ordinary text, in any order.
std::string protocol_soup(unsigned seed, int pieces)
{
  static const char* const tokens[] = {";", ";;", ";s", ";t", ";e", "hp", "map", "10 20", "\r",
                                       "\x07", "\xff", "\xfb", "\xfc", "\xfd", "\xfe", "\x01",
                                       "\n", "x", "", "abc def "};
  const int token_count = (int)(sizeof tokens / sizeof tokens[0]);
  std::mt19937 random(seed);
  std::string out;
  for (int i = 0; i < pieces; i++) {
    int t = (int)(random() % token_count);
    if (!tokens[t][0])
      out.push_back('\0');  // the empty token stands for a NUL byte
    else
      out += tokens[t];
  }
  return out;
}

struct stream_case
{
  std::string name;
  std::string bytes;
};

std::vector<stream_case> stream_table()
{
  std::string long_text;
  for (int i = 0; i < 120; i++)
    long_text += "\x1b[1m\x1b[31mLine " + std::to_string(i) + " of coloured text;; with a semicolon.\n";
  return {
      {"plain text", "Hello there.\nYou see a road.\n"},
      {"doubled semicolons", "a;;b;;;;c"},
      {"tag with data", "before ;shp;10 20 30 40 50 60;ehp; after"},
      {"data-less tag", "x;tbclear;y"},
      {"carriage returns in data", ";smap;row1\r\nrow2\r\n;emap;"},
      {"semicolon and other byte", "odd;x text;"},
      {"telnet echo", "pass: \xff\xfb\x01\xff\xfe\x01secret\xff\xfd\x01ok"},
      {"telnet other commands", "a\xff\xff" "b\xff\xf1" "c\xff\xfd\x03" "d"},
      {"bells", "ding\x07" "dong\x07\x07"},
      {"nul bytes in text", std::string("a\0b\0", 4)},
      {"over-long name", ";s" + std::string(70, 'n') + ";data;e" + std::string(70, 'n') + ";tail"},
      {"mismatched end", ";sa;1;eb;text"},
      {"text longer than a run with tags", long_text + ";tbclear;" + long_text},
      {"soup seed 1", protocol_soup(1, 400)},
      {"soup seed 2", protocol_soup(2, 400)},
      {"soup seed 3", protocol_soup(3, 2000)},
  };
}

// Feeds stream in the given chunk sizes (the last chunk takes the rest).
recording_executor* feed(recording_executor& executor, const std::string& stream,
                         const std::vector<int>& sizes)
{
  tesk_stream_decoder decoder(executor);
  size_t at = 0;
  for (int size : sizes) {
    if (at >= stream.size())
      break;
    int n = (int)std::min<size_t>(size, stream.size() - at);
    decoder.process_socket_data(stream.data() + at, n);
    at += n;
  }
  if (at < stream.size())
    decoder.process_socket_data(stream.data() + at, (int)(stream.size() - at));
  return &executor;
}

TEST(StreamDecoder, SameResultForEverySplit)
{
  for (const stream_case& c : stream_table()) {
    SCOPED_TRACE(c.name);
    recording_executor whole;
    feed(whole, c.bytes, {});
    int whole_bells = 0;
    std::vector<std::string> expected = whole.joined(&whole_bells);
    EXPECT_EQ(0, whole.bad_runs);

    std::vector<std::vector<int>> splits;
    splits.push_back(std::vector<int>(c.bytes.size(), 1));
    for (unsigned seed = 1; seed <= 20; seed++) {
      std::mt19937 random(seed);
      std::vector<int> sizes;
      for (size_t total = 0; total < c.bytes.size();) {
        int size = 1 + (int)(random() % (seed % 2 ? 7 : 300));
        sizes.push_back(size);
        total += size;
      }
      splits.push_back(sizes);
    }
    for (size_t s = 0; s < splits.size(); s++) {
      SCOPED_TRACE("split " + std::to_string(s));
      recording_executor split;
      feed(split, c.bytes, splits[s]);
      int bells = 0;
      EXPECT_EQ(expected, split.joined(&bells));
      EXPECT_EQ(whole_bells, bells);
      EXPECT_EQ(0, split.bad_runs);
      EXPECT_EQ(split.chunks_begun, split.chunks_ended);
    }
  }
}

TEST(StreamDecoder, DeliveredEventsInOrder)
{
  const struct
  {
    const char* name;
    std::string stream;
    std::vector<std::string> events;
  } cases[] = {
      {"two semicolons show as one", "a;;b", {text("a"), text(";b")}},
      {"tag with data between text",
       "before;shp;10 20 30 40 50 60;ehp;after",
       {text("before"), tag("hp", "10 20 30 40 50 60"), text("after")}},
      {"data-less tag", "x;tbclear;y", {text("x"), tag("bclear", ""), text("y")}},
      {"carriage return dropped from data", ";smap;1\r\n2\r;emap;", {tag("map", "1\n2")}},
      {"semicolon and a letter", "a;xb", {text("a"), text(";xb")}},
      {"semicolon at the end of the text then a letter", "a;", {text("a")}},
      {"empty tag name and data", ";s;;e;", {tag("", "")}},
      {"escape after the data shows a semicolon", ";sa;1;;z", {tag("a", "1"), text(";z")}},
      {"IAC WILL ECHO changes nothing", "a\xff\xfb\x01" "b", {text("a"), text("b")}},
      {"IAC WONT ECHO changes nothing", "a\xff\xfc\x01" "b", {text("a"), text("b")}},
      {"IAC DONT ECHO shows a line break", "a\xff\xfe\x01" "b",
       {text("a"), text("\n"), "echo off", text("b")}},
      {"IAC DO ECHO", "a\xff\xfd\x01" "b", {text("a"), "echo on", text("b")}},
      {"IAC IAC yields nothing", "a\xff\xff" "b", {text("a"), text("b")}},
      {"IAC DO another option", "a\xff\xfd\x03" "b", {text("a"), text("b")}},
      {"IAC with a plain verb", "a\xff\xf1" "b", {text("a"), text("b")}},
      {"bell rings and is not shown", "ab\x07" "cd", {"bell", text("abcd")}},
      {"63-byte name accepted",
       ";s" + std::string(63, 'n') + ";d;e" + std::string(63, 'n') + ";",
       {tag(std::string(63, 'n'), "d")}},
      {"64-byte name dropped, text goes on", ";s" + std::string(64, 'n') + "rest", {text("rest")}},
      {"64-byte data-less name dropped", ";t" + std::string(64, 'n') + "rest", {text("rest")}},
      {"64-byte end name dropped", ";sa;1;e" + std::string(64, 'n') + "rest",
       {tag("a", "1"), text("rest")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.events, decode_whole(c.stream));
  }
}

TEST(StreamDecoder, TagDataLimit)
{
  const struct
  {
    int data_bytes;
    std::vector<std::string> events;
  } cases[] = {
      {14999, {tag("big", std::string(14999, 'd'))}},
      {15000, {}},
      {15001, {text("d")}},  // the 15000th byte is swallowed, the next is text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data_bytes);
    log_capture log(2);
    EXPECT_EQ(c.events, decode_whole(";sbig;" + std::string(c.data_bytes, 'd') + ";ebig;"));
    bool discarded = c.data_bytes >= 15000;
    EXPECT_EQ(discarded ? "Warning in tesk_mw::process_socket_data(), tagged data was too long, "
                          "discarding.\n"
                        : "",
              log.text());
  }
}

TEST(StreamDecoder, CarriageReturnsDoNotCountTowardsTheDataLimit)
{
  std::string data;
  for (int i = 0; i < 14999; i++)
    data += "d\r";
  std::vector<std::string> events = decode_whole(";sbig;" + data + ";ebig;");
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(tag("big", std::string(14999, 'd')), events[0]);
}

TEST(StreamDecoder, TextRunsAreAtMost2560Bytes)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  std::string plain(6000, 'x');
  decoder.process_socket_data(plain.data(), (int)plain.size());
  EXPECT_EQ((std::vector<int>{2560, 2560, 880}), executor.run_lengths);

  // The run belongs to one call: what is left is shown at the end of each chunk.
  executor.run_lengths.clear();
  decoder.process_socket_data(plain.data(), 3000);
  decoder.process_socket_data(plain.data(), 3000);
  EXPECT_EQ((std::vector<int>{2560, 440, 2560, 440}), executor.run_lengths);

  // A semicolon escape and a bell inside a long run keep the bound exact.
  executor.run_lengths.clear();
  std::string mixed = std::string(2559, 'a') + ";;" + std::string(10, 'b') + "\x07" + std::string(2600, 'c');
  decoder.process_socket_data(mixed.data(), (int)mixed.size());
  EXPECT_EQ((std::vector<int>{2559, 2560, 51}), executor.run_lengths);
}

TEST(StreamDecoder, TagSplitInsideItsNameIsDeliveredOnce)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  decoder.process_socket_data("hi;sh", 5);
  EXPECT_EQ(tesk_stream_decoder::state_start_name, decoder.state());
  decoder.process_socket_data("p;1 2;ehp;", 10);
  EXPECT_EQ((std::vector<std::string>{text("hi"), tag("hp", "1 2")}), executor.events);
  EXPECT_EQ(tesk_stream_decoder::state_text, decoder.state());
}

TEST(StreamDecoder, ResetInsideATagShowsTheRestAsText)
{
  log_capture log(2);
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  decoder.process_socket_data(";shp;10 2", 9);
  decoder.reset();
  EXPECT_STREQ("", decoder.start_tag_name());
  decoder.process_socket_data("0;ehp;", 6);
  EXPECT_EQ((std::vector<std::string>{text("0")}), executor.events);
  EXPECT_EQ("Warning in tesk_mw::process_socket_data(), end tag 'hp' without start tag.\n"
            "Warning tesk_mw::process_socket_data(), rve tag 'hp' does not match rvs tag ''.\n",
            log.text());
}

TEST(StreamDecoder, ResumingTextKeepsTheNames)
{
  log_capture log(2);
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  decoder.process_socket_data(";shp;10", 7);
  decoder.resume_text();
  EXPECT_EQ(tesk_stream_decoder::state_text, decoder.state());
  EXPECT_STREQ("hp", decoder.start_tag_name());
  decoder.process_socket_data("x;ehp;", 6);
  EXPECT_EQ((std::vector<std::string>{text("x")}), executor.events);
  EXPECT_STREQ("", decoder.start_tag_name());
  EXPECT_EQ("", log.text());

  // An end name cut off by a resume is still pending when the next end tag starts.
  decoder.process_socket_data(";sa;1;ea", 8);
  decoder.resume_text();
  decoder.process_socket_data(";ea;", 4);
  EXPECT_EQ("Warning in tesk_mw::process_socket_data(), double end tags?  Previous was 'a'.\n",
            log.text());
}

TEST(StreamDecoder, HandlerThatResetsStillConsumesTheEndTag)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  executor.on_tag = [&decoder](const char*) { decoder.reset(); };
  std::string stream = ";sdivert;nowhere;edivert;after";
  decoder.process_socket_data(stream.data(), (int)stream.size());
  EXPECT_EQ((std::vector<std::string>{tag("divert", "nowhere"), text("after")}), executor.events);
}

TEST(StreamDecoder, HandlerSeesItsNameEvenIfItResets)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  std::string seen;
  executor.on_tag = [&](const char* name) {
    decoder.reset();
    seen = name;
  };
  decoder.process_socket_data(";tbclear;", 9);
  decoder.process_socket_data(";shp;1;ehp;", 11);
  EXPECT_EQ("hp", seen);
}

TEST(StreamDecoder, EveryWarningAtDebugLevelTwo)
{
  const std::string long_name(64, 'n');
  const struct
  {
    const char* name;
    std::string stream;
    std::string log;
  } cases[] = {
      {"double start", ";sa;1;sb;2;eb;",
       "Warning in tesk_mw::process_socket_data(), double start tags?  Previous was 'a'.\n"},
      {"double start by a data-less tag", ";sa;1;tb;",
       "Warning in tesk_mw::process_socket_data(), double start tags?  Previous was 'a'.\n"},
      {"end without start", ";ex;",
       "Warning in tesk_mw::process_socket_data(), end tag 'x' without start tag.\n"
       "Warning tesk_mw::process_socket_data(), rve tag 'x' does not match rvs tag ''.\n"},
      {"mismatched end", ";sa;1;eb;",
       "Warning tesk_mw::process_socket_data(), rve tag 'b' does not match rvs tag 'a'.\n"},
      {"semicolon found", "ab;x",
       "Warning in tesk_mw::process_socket_data(), semicolon found?\n"
       "Current string data ->ab;x<-\n"},
      {"start name too long", ";s" + long_name,
       "Warning in tesk_mw::process_socket_data(), rvs tag '" + long_name + "' too long?\n"},
      {"end name too long", ";sa;1;e" + long_name,
       "Warning in tesk_mw::process_socket_data(), rve tag '" + long_name + "' too long?\n"},
      {"data-less name too long", ";t" + long_name,
       "Warning in tesk_mw::process_socket_data(), rvt tag '" + long_name + "' too long?\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      log_capture log(2);
      decode_whole(c.stream);
      EXPECT_EQ(c.log, log.text());
    }
    log_capture quiet(1);
    decode_whole(c.stream);
    EXPECT_EQ("", quiet.text());
  }
}

TEST(StreamDecoder, NetworkTextCannotForgeLogLines)
{
  const struct
  {
    const char* name;
    std::string stream;
    const char* shown;  // how the hostile part must appear in the log
  } cases[] = {
      {"line feed in a start name", ";sev\nFORGED il;1;sb;2;eb;", "'ev\\x0aFORGED il'"},
      {"line feed in an end name", ";sa;1;e\nFORGED;", "'\\x0aFORGED'"},
      {"line feed in a long name", ";s\nFORGED" + std::string(60, 'x'), "'\\x0aFORGED"},
      {"line feed in the chunk of a stray semicolon", "a;x\nFORGED\r\n", "->a;x\\x0aFORGED\\x0d\\x0a<-"},
      {"format directives in a name", ";s%s%n%x;1;sb;2;eb;", "'%s%n%x'"},
      {"nul byte in the chunk of a stray semicolon", std::string("a;x\0\nFORGED", 11),
       "->a;x\\x00\\x0aFORGED<-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_capture log(2);
    decode_whole(c.stream);
    std::string text = log.text();
    EXPECT_NE(std::string::npos, text.find(c.shown)) << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.rfind("Warning", 0) == 0 || line.rfind("Current string data ->", 0) == 0)
          << line;
  }
}

// A stray semicolon shows a bounded excerpt of its chunk, not the whole chunk.
TEST(StreamDecoder, StrayChunkLogShowsABoundedExcerpt)
{
  log_capture log(2);
  std::string stream = "a;x" + std::string(9000, 'q');
  decode_whole(stream);
  std::string expected_chunk = stream.substr(0, 256);
  EXPECT_NE(std::string::npos, log.text().find("->" + expected_chunk + "<-\n"));
}

// A stream full of stray semicolons writes a few warnings and a count, not one per byte.
TEST(StreamDecoder, FloodOfStraySemicolonsIsSummarised)
{
  log_capture log(2);
  std::string stream;
  for (int i = 0; i < 5000; i++)
    stream += "a;x";
  decode_whole(stream);
  int written = log.count("semicolon found?");
  EXPECT_GE(written, 1);
  EXPECT_LE(written, 20);
  EXPECT_LT(log.text().size(), 20u * 1100u);
}

TEST(StreamDecoder, EmptyOrNullChunkDoesNothing)
{
  recording_executor executor;
  tesk_stream_decoder decoder(executor);
  decoder.process_socket_data(nullptr, 5);
  decoder.process_socket_data("abc", 0);
  decoder.process_socket_data("abc", -1);
  EXPECT_TRUE(executor.events.empty());
  EXPECT_EQ(0, executor.chunks_begun);
}

}  // namespace
