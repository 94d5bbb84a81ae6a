#include "tesk_client_core/timing_trace.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct trace_line
{
  long long time = 0;
  std::string event;
  long long value = 0;
};

std::vector<trace_line> read_trace(const std::string& text)
{
  std::vector<trace_line> lines;
  std::istringstream in(text);
  trace_line line;
  while (in >> line.time >> line.event >> line.value)
    lines.push_back(line);
  return lines;
}

}  // namespace

TEST(timing_trace, off_without_the_environment)
{
  unsetenv("RUVANE_TRACE");
  EXPECT_EQ(tesk_trace_start_from_environment(), 0);
  EXPECT_EQ(tesk_trace_on, 0);
  EXPECT_EQ(tesk_trace_mark_index("x", 1), -1);
  tesk_trace("paint", 1);
}

TEST(timing_trace, events_and_marks_in_time_order)
{
  temp_dir dir;
  const std::string path = dir.path() + "/trace.txt";
  setenv("RUVANE_TRACE", path.c_str(), 1);
  setenv("RUVANE_TRACE_MARK", "Welcome!|End of the flood.", 1);
  ASSERT_EQ(tesk_trace_start_from_environment(), 1);
  EXPECT_EQ(tesk_trace_mark_index("Welcome!", 8), 0);
  EXPECT_EQ(tesk_trace_mark_index("End of the flood.", 17), 1);
  EXPECT_EQ(tesk_trace_mark_index("End of the flood", 16), -1);
  EXPECT_EQ(tesk_trace_mark_index("End of the flood..", 18), -1);
  tesk_trace("key", 13);
  tesk_trace("paint", 0);
  tesk_trace("mark", 1);
  tesk_trace_stop();
  tesk_trace("after_stop", 0);
  unsetenv("RUVANE_TRACE");
  unsetenv("RUVANE_TRACE_MARK");

  std::vector<trace_line> lines = read_trace(dir.read_file("trace.txt"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].event, "trace_start");
  EXPECT_EQ(lines[1].event, "key");
  EXPECT_EQ(lines[1].value, 13);
  EXPECT_EQ(lines[2].event, "paint");
  EXPECT_EQ(lines[3].event, "mark");
  EXPECT_EQ(lines[3].value, 1);
  for (size_t i = 1; i < lines.size(); i++)
    EXPECT_GE(lines[i].time, lines[i - 1].time);
  EXPECT_GT(lines[0].time, 0);
}
