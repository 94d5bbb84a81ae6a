#include "support/log_capture.h"
#include "tesk_core/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

struct is_int_case
{
  const char* text;
  int result;
  int value;  // expected value when result is 1
};

TEST(IsInt, TableOfTexts)
{
  const is_int_case cases[] = {
      {"007", 1, 7},
      {"-5", 1, -5},
      {"12abc", 1, 12},
      {"+", 1, 0},
      {"+abc", 1, 0},
      {"+42", 1, 42},
      {"0", 1, 0},
      {"2147483647", 1, INT_MAX},
      {"-2147483648", 1, INT_MIN},
      {"2147483648", 0, 0},
      {"-2147483649", 0, 0},
      {"99999999999999999999999", 0, 0},
      {"+2147483648", 0, 0},
      {"- 5", 0, 0},
      {"-x", 0, 0},
      {"-", 0, 0},
      {"abc", 0, 0},
      {" 5", 0, 0},
      {"", 0, 0},
  };
  for (const is_int_case& c : cases) {
    SCOPED_TRACE(c.text);
    int value = 12345;
    EXPECT_EQ(c.result, is_int(c.text, &value));
    EXPECT_EQ(c.result ? c.value : 12345, value);
    EXPECT_EQ(c.result, is_int(c.text, nullptr));
  }
  EXPECT_EQ(0, is_int(nullptr, nullptr));
}

TEST(Atoi, ClampsInsteadOfOverflowing)
{
  const struct
  {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},
      {"  \t-17xyz", -17},
      {"+8", 8},
      {"abc", 0},
      {"", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"123456789012345678901234567890", INT_MAX},
      {"-000000000000000000000000000012", -12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value, tesk_atoi(c.text));
  }
  EXPECT_EQ(0, tesk_atoi(nullptr));
}

TEST(NextArg, TableOfTexts)
{
  const struct
  {
    const char* text;
    const char* rest;  // null: no second word
  } cases[] = {
      {"  look   at  me ", "at  me "},
      {"look", nullptr},
      {"   ", nullptr},
      {"", nullptr},
      {"look ", nullptr},
      {"a\tb", "b"},
      {"a\nb", "b"},
      {"a\rb c", "c"},          // carriage return belongs to the word
      {"\xe9t\xe9 x", "x"},     // so do bytes above 127
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* got = next_arg(c.text);
    if (!c.rest)
      EXPECT_EQ(nullptr, got);
    else
      EXPECT_STREQ(c.rest, got);
  }
}

TEST(NextArg, NullIsLoggedOnlyAtVerboseLevel)
{
  {
    log_capture log(2);
    EXPECT_EQ(nullptr, next_arg(nullptr));
    EXPECT_EQ("", log.text());
  }
  log_capture log(3);
  EXPECT_EQ(nullptr, next_arg(nullptr));
  EXPECT_EQ("Error in next_arg(), NULL pointer passed in.\n", log.text());
}

TEST(Wordcmp, TableOfPairs)
{
  std::string long_word(500, 'x');
  std::string long_other = long_word;
  long_other[450] = 'y';
  const struct
  {
    const char* a;
    const char* b;
    int equal;
  } cases[] = {
      {"on", "ON\n", 1},
      {"on", "one", 0},
      {"one", "on", 0},
      {"flash now", "FLASH", 1},
      {"a\tb", "A c", 1},
      {"", "", 1},
      {"", "x", 0},
      {"\xc9", "\xe9", 0},   // only ASCII letters fold
      {"[", "{", 0},
      {long_word.c_str(), long_other.c_str(), 0},
      {long_word.c_str(), long_word.c_str(), 0},  // 400 characters agree: different
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a).substr(0, 20) + " / " + std::string(c.b).substr(0, 20));
    EXPECT_EQ(c.equal, wordcmp(c.a, c.b));
  }
  EXPECT_EQ(0, wordcmp(nullptr, "x"));
  EXPECT_EQ(0, wordcmp("x", nullptr));
}

TEST(Wordcmp, WordsJustUnderTheLimitStillCompare)
{
  std::string word(399, 'q');
  EXPECT_EQ(1, wordcmp(word.c_str(), (word + " tail").c_str()));
}

TEST(IsAbbrev, TableOfInputs)
{
  const struct
  {
    const char* input;
    const char* word;
    int minimum;
    int result;
  } cases[] = {
      {"//c", "//commands", 3, 3},
      {"//COMM", "//commands", 3, 6},
      {"//", "//commands", 3, 0},
      {"//commandsx", "//commands", 3, 0},
      {"//commands", "//commands", 3, 10},
      {"//commands more", "//commands", 3, 10},
      {"no", "no", 5, 2},       // whole word beats the minimum
      {"n", "north", 0, 1},
      {"n", "north", -2, 1},
      {" n", "north", 0, 0},
      {"", "north", 0, 0},
      {"nx", "north", 1, 0},
      {"NORTH", "north", 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " / " + c.word);
    EXPECT_EQ(c.result, is_abbrev(c.input, c.word, c.minimum));
  }
  EXPECT_EQ(0, is_abbrev(nullptr, "x", 1));
  EXPECT_EQ(0, is_abbrev("x", nullptr, 1));
}

TEST(IsAbbrev, DefaultMinimumIsOneCharacter)
{
  EXPECT_EQ(1, is_abbrev("n", "north"));
  EXPECT_EQ(0, is_abbrev("nx", "north"));
  EXPECT_EQ(0, is_abbrev("north", "n"));
  EXPECT_EQ(3, is_abbrev("NOR\tx", "north"));
}

TEST(MultiwordWordcmp, TableOfLists)
{
  const struct
  {
    const char* word;
    const char* list;
    int found;
  } cases[] = {
      {"red", "blue red green", 1},
      {"GREEN now", "blue red green", 1},
      {"blue", "  blue", 1},
      {"re", "blue red green", 0},
      {"yellow", "blue red green", 0},
      {"red", "", 0},
      {"red", " \t\n", 0},
      {"", "blue", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in " + c.list);
    EXPECT_EQ(c.found, multiword_wordcmp(c.word, c.list));
  }
  EXPECT_EQ(0, multiword_wordcmp(nullptr, "a"));
  EXPECT_EQ(0, multiword_wordcmp("a", nullptr));
}

TEST(SafeStrcpy, FitsExactlyAndTruncatesOneOver)
{
  char dest[8];
  memset(dest, 'z', sizeof dest);
  EXPECT_EQ(1, safe_strcpy(dest, "1234567", sizeof dest));
  EXPECT_STREQ("1234567", dest);
  log_capture log(1);
  memset(dest, 'z', sizeof dest);
  EXPECT_EQ(0, safe_strcpy(dest, "12345678", sizeof dest));
  EXPECT_STREQ("1234567", dest);
  EXPECT_EQ("Error in safe_strcpy(), src overflow. String was: ->12345678<-\n", log.text());
}

TEST(SafeStrcpy, TenCharactersIntoFiveBytesKeepsFour)
{
  log_capture log(1);
  char guarded[7] = {'#', 0, 0, 0, 0, 0, '#'};
  EXPECT_EQ(0, safe_strcpy(guarded + 1, "abcdefghij", 5));
  EXPECT_STREQ("abcd", guarded + 1);
  EXPECT_EQ('#', guarded[0]);
  EXPECT_EQ('#', guarded[6]);
}

TEST(SafeStrcpy, BadArgumentsAreLoggedAndRefused)
{
  log_capture log(1);
  char dest[4] = "abc";
  EXPECT_EQ(0, safe_strcpy(nullptr, "x", 4));
  EXPECT_EQ(0, safe_strcpy(dest, "x", 0));
  EXPECT_STREQ("abc", dest);
  EXPECT_EQ(0, safe_strcpy(dest, nullptr, 4));
  EXPECT_STREQ("", dest);
  EXPECT_EQ("Error in safe_strcpy(), NULL dest.\n"
            "Error in safe_strcpy(), dest too short.\n"
            "Error in safe_strcpy(), NULL src.\n",
            log.text());
}

TEST(SafeStrcpy, OverflowLogCannotBeForgedByTheSource)
{
  log_capture log(1);
  char dest[4];
  EXPECT_EQ(0, safe_strcpy(dest, "ab\nError in fake()\n", sizeof dest));
  EXPECT_EQ("Error in safe_strcpy(), src overflow. String was: ->ab\\x0aError in fake()\\x0a<-\n",
            log.text());
}

TEST(SafeStrcpy, HugeSourceMakesOneBoundedLogLine)
{
  log_capture log(1);
  std::string huge(20000, 'h');
  char dest[16];
  EXPECT_EQ(0, safe_strcpy(dest, huge.c_str(), sizeof dest));
  std::string text = log.text();
  EXPECT_LT(text.size(), 6001u);
  EXPECT_EQ(1, std::count(text.begin(), text.end(), '\n'));
}

}  // namespace
