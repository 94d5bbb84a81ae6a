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

std::string config_answer(const char* line, int* handled)
{
  practice_output out;
  *handled = practice_settings_config(out, line);
  return std::string(out.data(), out.length());
}

TEST(PracticeSettingsLines, ReportsAreTakenSilently)
{
  EXPECT_EQ(practice_settings_report(1, "Wanderer", "rvlstatus 00000000000000000000  1  2  3"), 1);
  EXPECT_EQ(practice_settings_report(1, "Wanderer", "rvlstatus garbage"), 1);
  EXPECT_EQ(practice_settings_report(1, "Wanderer", "RVLSTATUS"), 1);
  EXPECT_EQ(practice_settings_report(1, "Wanderer", "rvlstatuses 1"), 0);
  EXPECT_EQ(practice_settings_report(1, "Wanderer", "quit -check"), 0);
}

TEST(PracticeSettingsLines, ConfigSendsTheTagOrTheUsage)
{
  int handled = 0;
  EXPECT_NE(config_answer("config hint_buttons flash", &handled).find(";sconfig;hint_buttons flash;econfig;"),
            std::string::npos);
  EXPECT_EQ(handled, 1);
  EXPECT_NE(config_answer("config", &handled).find("Usage: config"), std::string::npos);
  EXPECT_NE(config_answer("config a;b", &handled).find("Usage: config"), std::string::npos);
  EXPECT_EQ(handled, 1);
  for (const char* other : {"quit", "configure", "look", "rvlstatus 00000000000000000000  1  2  3"}) {
    EXPECT_EQ(config_answer(other, &handled), "") << other;
    EXPECT_EQ(handled, 0) << other;
  }
}

}  // namespace
