#include "client/config/launcher_flags.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

TEST(LauncherFlags, TableOfCommandLines)
{
  const std::string long_version(257, 'v');
  struct row { std::vector<const char*> args; std::string version; } rows[] = {
    {{"ruvane", "-l", "1.2"}, "1.2"},
    {{"ruvane", "-n"}, "(old style launcher)"},
    {{"ruvane", "-l"}, "before"},
    {{"ruvane", "-x", "1.2"}, "before"},
    {{"ruvane", "-l", "-n"}, "-n"},
    {{"ruvane", "-L", "2.0"}, "2.0"},
    {{"ruvane", "-l", long_version.c_str()}, std::string(256, 'v')},
  };
  for (const row& r : rows) {
    strcpy(bootloader_version, "before");
    tesk_parse_launcher_flags((int)r.args.size(), r.args.data());
    EXPECT_EQ(r.version, bootloader_version) << r.args.back();
  }
}
