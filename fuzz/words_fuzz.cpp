// Fuzz entry for the command-word helpers: the input is split at its first NUL
// into two texts, which are walked and compared every way the helpers allow.
#include "tesk_client_core/debug_log.h"
#include "tesk_core/words.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void fail(const char* what)
{
  fprintf(stderr, "word helper check failed: %s\n", what);
  abort();
}

int clamped_reference(const char* text)
{
  errno = 0;
  long long value = strtoll(text, nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return (int)value;
}

void check_text(const std::string& text, const std::string& other)
{
  const char* begin = text.c_str();
  const char* end = begin + strlen(begin);
  int words = 0;
  for (const char* p = next_arg(begin); p; p = next_arg(p)) {
    if (p <= begin || p >= end || is_word_separator(p[-1]) == 0 || is_word_separator(*p))
      fail("next_arg points outside a word start");
    if (++words > (int)text.size())
      fail("next_arg does not advance");
  }
  if (wordcmp(begin, other.c_str()) != wordcmp(other.c_str(), begin))
    fail("wordcmp is not symmetric");
  int abbrev = is_abbrev(begin, other.c_str(), 0);
  if (abbrev < 0 || abbrev > tesk_word_compare_limit || abbrev > (int)text.size())
    fail("is_abbrev length out of range");
  if (abbrev && strncasecmp(begin, other.c_str(), abbrev) != 0)
    fail("is_abbrev matched different letters");
  multiword_wordcmp(begin, other.c_str());
  int value = 0;
  if (is_int(begin, &value) && value != clamped_reference(begin))
    fail("is_int value differs from the decimal reading");
  if (tesk_atoi(begin) != clamped_reference(begin))
    fail("tesk_atoi differs from the clamped decimal reading");
  char small[16];
  int fits = safe_strcpy(small, begin, sizeof small);
  if (strlen(small) >= sizeof small || fits != (strlen(begin) < sizeof small))
    fail("safe_strcpy result or bound wrong");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  tesk_client_debug_log_level = 3;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string input((const char*)data, size);
  size_t cut = input.find('\0');
  std::string first = input.substr(0, cut);
  std::string second = cut == std::string::npos ? std::string() : input.substr(cut + 1);
  second = second.substr(0, second.find('\0'));
  check_text(first, second);
  check_text(second, first);
  return 0;
}
