#include "tools/practice_server/options.h"

#include "tesk_core/buffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

static int parse(std::vector<const char*> words, practice_options* options, Buffer* error)
{
  words.insert(words.begin(), "ruvane-practice-server");
  return practice_parse_options((int)words.size(), words.data(), options, error);
}

TEST(Options, DefaultsWithoutArguments)
{
  practice_options options;
  Buffer error;
  ASSERT_EQ(1, parse({}, &options, &error));
  EXPECT_EQ(3102, options.port);
  EXPECT_EQ(nullptr, options.port_file);
  EXPECT_EQ(nullptr, options.cert_file);
  EXPECT_EQ(practice_default_max_clients, options.max_clients);
  EXPECT_EQ(practice_default_idle_seconds, options.idle_seconds);
}

TEST(Options, ReadsEveryOption)
{
  practice_options options;
  Buffer error;
  ASSERT_EQ(1, parse({"--port", "0", "--port-file", "p", "--cert", "c.pem", "--key", "k.pem",
                      "--cert-out", "o.pem", "--max-clients", "5", "--idle-timeout", "7", "--flood",
                      "20000000", "--flood-seed", "9"},
                     &options, &error))
      << error.text();
  EXPECT_EQ(0, options.port);
  EXPECT_STREQ("p", options.port_file);
  EXPECT_STREQ("c.pem", options.cert_file);
  EXPECT_STREQ("k.pem", options.key_file);
  EXPECT_STREQ("o.pem", options.cert_out);
  EXPECT_EQ(5, options.max_clients);
  EXPECT_EQ(7, options.idle_seconds);
  EXPECT_EQ(20000000, options.modes.flood_bytes);
  EXPECT_EQ(9u, options.modes.flood_seed);
}

TEST(Options, RefusesMistakes)
{
  struct bad_case
  {
    const char* name;
    std::vector<const char*> words;
  } cases[] = {
      {"unknown", {"--verbose"}},
      {"port_missing", {"--port"}},
      {"port_negative", {"--port", "-1"}},
      {"port_too_big", {"--port", "65536"}},
      {"port_with_junk", {"--port", "31o2"}},
      {"port_empty", {"--port", ""}},
      {"cert_without_key", {"--cert", "c.pem"}},
      {"key_without_cert", {"--key", "k.pem"}},
      {"no_clients", {"--max-clients", "0"}},
      {"flood_zero", {"--flood", "0"}},
      {"flood_too_big", {"--flood", "2000000001"}},
      {"flood_seed_zero", {"--flood-seed", "0"}},
      {"too_many_clients", {"--max-clients", "65"}},
      {"idle_zero", {"--idle-timeout", "0"}},
      {"port_file_missing", {"--port-file"}},
      {"hostile_zero", {"--hostile", "0"}},
      {"hostile_past_a_day", {"--hostile", "86401"}},
      {"hostile_missing", {"--hostile"}},
      {"seed_negative", {"--seed", "-5"}},
      {"seed_too_big", {"--seed", "2147483648"}},
      {"soak_zero", {"--soak", "0"}},
      {"soak_too_fast", {"--soak", "1001"}},
  };
  for (const bad_case& row : cases) {
    SCOPED_TRACE(row.name);
    practice_options options;
    options.port = 1234;
    Buffer error;
    EXPECT_EQ(0, parse(row.words, &options, &error));
    EXPECT_NE(0, error.length());
    EXPECT_EQ(1234, options.port) << "a refused command line changes nothing";
  }
}

TEST(Options, ReadsTheHostileAndSoakModes)
{
  practice_options options;
  Buffer error;
  ASSERT_EQ(1, parse({}, &options, &error));
  EXPECT_EQ(0, options.modes.hostile_seconds) << "off unless asked for";
  EXPECT_EQ(0, options.modes.soak_rate);
  EXPECT_EQ(0, options.modes.flood_bytes);
  ASSERT_EQ(1, parse({"--hostile", "30", "--seed", "4242", "--soak", "20"}, &options, &error))
      << error.text();
  EXPECT_EQ(30, options.modes.hostile_seconds);
  EXPECT_EQ(4242u, options.modes.hostile_seed);
  EXPECT_EQ(20, options.modes.soak_rate);
}

TEST(Options, HelpIsNotAnError)
{
  practice_options options;
  Buffer error;
  ASSERT_EQ(1, parse({"--help"}, &options, &error));
  EXPECT_EQ(1, options.help);
}

// The options a text names: every "--word", with the manual page's "\\-" read as "-".
static std::set<std::string> options_named(std::string text)
{
  for (size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
    text.erase(at, 1);
  std::set<std::string> named;
  for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    size_t end = at + 2;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-'))
      end++;
    named.insert(text.substr(at, end - at));
    at = end - 2;
  }
  return named;
}

TEST(Options, UsageAndManualPageNameEveryOptionAndNoOther)
{
  const std::set<std::string> taken(practice_option_names, practice_option_names + practice_option_count);
  EXPECT_EQ(taken, options_named(practice_usage()));
  std::ifstream page(RUVANE_SOURCE_DIR "/docs/man/ruvane-practice-server.6");
  ASSERT_TRUE(page.good());
  std::ostringstream text;
  text << page.rdbuf();
  EXPECT_EQ(taken, options_named(text.str()));
}
