#include "tools/practice_server/handshake.h"

#include <gtest/gtest.h>

#include <string>

TEST(Handshake, AcceptsTheClientLine)
{
  struct good_case
  {
    const char* line;
    const char* id;
    const char* version;
  } cases[] = {
      {"_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6",
       "0123456789abcdef0123456789abcdef", "1.096.03-mac-rc6"},
      {"_Ruvane abc 1.0\r", "abc", "1.0"},
      {"_Ruvane\tid  v", "id", "v"},
  };
  for (const good_case& row : cases) {
    SCOPED_TRACE(row.line);
    practice_handshake parsed;
    ASSERT_EQ(1, practice_parse_handshake(row.line, &parsed));
    EXPECT_STREQ(row.id, parsed.client_id);
    EXPECT_STREQ(row.version, parsed.version);
  }
}

TEST(Handshake, RefusesAnythingElse)
{
  const std::string long_id(65, 'a');
  const std::string longest_id(64, 'a');
  const std::string cases[] = {
      "",
      "hello",
      "GET / HTTP/1.1",
      "_Ruvane",
      "_Ruvane id",
      "_ruvane id 1.0",
      "Ruvane id 1.0",
      "_Ruvane id 1.0 extra",
      "_Ruvane " + long_id + " 1.0",
      "_Ruvane id\x01 1.0",
      "_Ruvane id 1.0\x7f",
      "_Ruvane id \xc3\xa9",
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line);
    practice_handshake parsed;
    EXPECT_EQ(0, practice_parse_handshake(line.c_str(), &parsed));
  }
  practice_handshake parsed;
  EXPECT_EQ(1, practice_parse_handshake(("_Ruvane " + longest_id + " 1.0").c_str(), &parsed));
  EXPECT_EQ(0, practice_parse_handshake(nullptr, &parsed));
}
