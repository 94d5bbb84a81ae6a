#include "tesk_client_core/log_repeat_limiter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> reports;

void record(const char* label, int count)
{
  reports.push_back(std::string(label) + " x" + std::to_string(count));
}

constexpr int64_t second = tesk_log_repeat_limiter::window_us;

class LogRepeatLimiter : public testing::Test
{
protected:
  void SetUp() override { reports.clear(); }
  tesk_log_repeat_limiter limiter;
};

}  // namespace

TEST_F(LogRepeatLimiter, AFewOfAKindPassAndTheRestAreCountedOnce)
{
  int passed = 0;
  for (int i = 0; i < 1000; i++)
    passed += limiter.admit(1, "semicolon", 10 + i, record);
  EXPECT_EQ(tesk_log_repeat_limiter::allowance, passed);
  EXPECT_TRUE(reports.empty()) << "the summary waits for the window to end";

  // The next message after the window ends brings the summary, then passes itself.
  EXPECT_EQ(1, limiter.admit(1, "semicolon", 10 + second, record));
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("semicolon x" + std::to_string(1000 - tesk_log_repeat_limiter::allowance), reports[0]);
}

TEST_F(LogRepeatLimiter, KindsAreCountedApart)
{
  for (int i = 0; i < 100; i++)
    limiter.admit(1, "one", i, record);
  EXPECT_EQ(1, limiter.admit(2, "two", 200, record));
  // Any later message summarises ended windows, whatever its own kind.
  limiter.admit(3, "three", 5 * second, record);
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("one x" + std::to_string(100 - tesk_log_repeat_limiter::allowance), reports[0]);
}

TEST_F(LogRepeatLimiter, ManyKindsReuseSlotsAndStillSummarise)
{
  for (int kind = 1; kind <= 3 * tesk_log_repeat_limiter::slots; kind++) {
    for (int i = 0; i < tesk_log_repeat_limiter::allowance + 2; i++)
      limiter.admit(kind, ("kind " + std::to_string(kind)).c_str(), kind, record);
  }
  limiter.flush(10 * second, record);
  // Every kind left two out; each is reported exactly once, when evicted or flushed.
  EXPECT_EQ((size_t)(3 * tesk_log_repeat_limiter::slots), reports.size());
  for (const std::string& r : reports)
    EXPECT_NE(std::string::npos, r.find(" x2")) << r;
}

TEST_F(LogRepeatLimiter, ResetForgetsWithoutReporting)
{
  for (int i = 0; i < 100; i++)
    limiter.admit(1, "one", i, record);
  limiter.reset();
  EXPECT_EQ(1, limiter.admit(1, "one", 200, record));
  limiter.flush(10 * second, record);
  EXPECT_TRUE(reports.empty());
}
