// The practice server's side of the settings lines: which reports it accepts
// and the config tag it sends on request.
#include "tools/practice_server/output.h"
#include "tools/practice_server/settings_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PracticeSettingsReport, AcceptsOnlyTheReportShape)
{
  struct row
  {
    const char* report;
    int valid;
  };
  const row rows[] = {
    {"00000000000000000000  1  2  3", 1},
    {"10101010101210101091 90 40  5", 1},
    {"00000000000000000000 -1  2 123", 1},
    {"00000000000000000000 1 2 3", 0},
    {"0000000000000000000  1  2  3", 0},
    {"000000000000000000000  1  2  3", 0},
    {"0000000000000000000a  1  2  3", 0},
    {"00000000000000000000  1  2", 0},
    {"00000000000000000000  1  2  3  4", 0},
    {"00000000000000000000  1  2  3 ", 0},
    {"00000000000000000000  1  2  x", 0},
    {"", 0},
    {nullptr, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.report ? r.report : "(null)");
    EXPECT_EQ(practice_settings_report_valid(r.report), r.valid);
  }
}

std::string answer(const char* line, int* handled)
{
  practice_output out;
  *handled = practice_settings_line(out, 1, "Wanderer", line);
  return std::string(out.data(), out.length());
}

TEST(PracticeSettingsLines, ReportsConfigAndOthers)
{
  int handled = 0;
  EXPECT_EQ(answer("rvlstatus 00000000000000000000  1  2  3", &handled), "");
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(answer("rvlstatus garbage", &handled), "");
  EXPECT_EQ(handled, 1);
  answer("quit -check", &handled);
  EXPECT_EQ(handled, 0);
  EXPECT_NE(answer("config hint_buttons flash", &handled).find(";sconfig;hint_buttons flash;econfig;"),
            std::string::npos);
  EXPECT_EQ(handled, 1);
  EXPECT_NE(answer("config", &handled).find("Usage: config"), std::string::npos);
  EXPECT_NE(answer("config a;b", &handled).find("Usage: config"), std::string::npos);
  answer("quit", &handled);
  EXPECT_EQ(handled, 0);
  answer("configure", &handled);
  EXPECT_EQ(handled, 0);
  answer("look", &handled);
  EXPECT_EQ(handled, 0);
}

}  // namespace
