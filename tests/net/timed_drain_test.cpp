#include "client/net/timed_drain.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

constexpr int64_t budget_us = 10000;
constexpr int chunk_size = 1000;

// A stream of numbered lines, so a lost, doubled or reordered piece shows.
std::string numbered_lines(int count)
{
  std::string s;
  for (int i = 0; i < count; i++)
    s += "line " + std::to_string(i) + " of the flood\n";
  return s;
}

// Serves a string in reads of at most `largest` bytes; -1 once `end_after` is reached
// (when set), 0 while nothing is left.
struct string_source
{
  std::string bytes;
  size_t at = 0;
  int largest = chunk_size;
  int end_after_all = 0;

  int read(char* buffer, int size)
  {
    if (at == bytes.size())
      return end_after_all ? -1 : 0;
    int n = (int)std::min<size_t>({(size_t)size, (size_t)largest, bytes.size() - at});
    bytes.copy(buffer, n, at);
    at += n;
    return n;
  }
};

}  // namespace

TEST(TimedDrain, AStreamLargerThanOnePassArrivesWholeAndInOrderWithPaintsBetweenPasses)
{
  string_source source{numbered_lines(5000)};
  int64_t now = 0;
  std::string shown;          // what reached the display, with a mark at every paint
  std::string delivered;      // the same without the marks
  tesk_timed_drain drain([&] { return now; }, budget_us);
  auto read = [&](char* b, int n) { return source.read(b, n); };
  auto deliver = [&](const char* b, int n) {
    shown.append(b, n);
    delivered.append(b, n);
    now += 1000;   // handling a chunk costs a millisecond
  };
  char chunk[chunk_size];

  int passes = 0;
  int result = tesk_timed_drain::pass_out_of_time;
  while (result == tesk_timed_drain::pass_out_of_time && passes < 1000) {
    size_t before = delivered.size();
    result = drain.run(read, deliver, chunk, sizeof chunk);
    passes++;
    // The budget bounds a pass: ten chunks of a millisecond each, never more.
    EXPECT_LE(delivered.size() - before, (size_t)(budget_us / 1000) * chunk_size) << "pass " << passes;
    EXPECT_EQ(drain.more_waiting(), result == tesk_timed_drain::pass_out_of_time ? 1 : 0);
    shown += "<paint>";
  }
  EXPECT_EQ(result, tesk_timed_drain::pass_drained);
  EXPECT_EQ(delivered, source.bytes);
  EXPECT_GT(passes, 10) << "the stream should have needed many passes";
  // Every pass but the last ended with a paint after a full budget's worth of text.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '<'), passes);
  EXPECT_EQ(shown.find("<paint>"), (size_t)(budget_us / 1000) * chunk_size);
}

TEST(TimedDrain, EveryPassMovesAtLeastOneChunkHoweverSlowTheHandling)
{
  string_source source{numbered_lines(50)};
  int64_t now = 0;
  std::string delivered;
  tesk_timed_drain drain([&] { return now; }, budget_us);
  char chunk[chunk_size];
  int passes = 0;
  while (delivered.size() < source.bytes.size() && passes < 100) {
    size_t before = delivered.size();
    drain.run([&](char* b, int n) { return source.read(b, n); },
              [&](const char* b, int n) {
                delivered.append(b, n);
                now += 5 * budget_us;   // one chunk overruns the whole budget
              },
              chunk, sizeof chunk);
    passes++;
    EXPECT_EQ(delivered.size() - before, std::min<size_t>(chunk_size, source.bytes.size() - before));
  }
  EXPECT_EQ(delivered, source.bytes);
}

TEST(TimedDrain, PassEndsAsTheSourceSays)
{
  struct row
  {
    const char* name;
    const char* bytes;
    int ends;
    int result;
  } rows[] = {
    {"quiet source", "", 0, tesk_timed_drain::pass_drained},
    {"bytes then quiet", "abc", 0, tesk_timed_drain::pass_drained},
    {"bytes then end of stream", "abc", 1, tesk_timed_drain::pass_ended},
    {"end of stream at once", "", 1, tesk_timed_drain::pass_ended},
  };
  for (const row& r : rows) {
    string_source source{r.bytes};
    source.end_after_all = r.ends;
    source.largest = 2;
    int64_t now = 0;
    std::string delivered;
    tesk_timed_drain drain([&] { return now; }, budget_us);
    char chunk[chunk_size];
    EXPECT_EQ(drain.run([&](char* b, int n) { return source.read(b, n); },
                        [&](const char* b, int n) { delivered.append(b, n); }, chunk, sizeof chunk),
              r.result)
        << r.name;
    // What came before the end is handed on, in order, before the pass stops.
    EXPECT_EQ(delivered, r.bytes) << r.name;
    EXPECT_EQ(drain.more_waiting(), 0) << r.name;
  }
}
