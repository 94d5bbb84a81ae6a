#include "tesk_core/words.h"

#include "tesk_core/buffer.h"
#include "tesk_core/log_escape.h"
#include "tesk_core/notify.h"

#include <climits>
#include <cstring>

namespace {

int is_digit(char c)
{
  return c >= '0' && c <= '9';
}

char fold(char c)
{
  return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

int is_word_end(char c)
{
  return c == 0 || is_word_separator(c);
}

// Reads an optional sign and the digits after it. 1 with *value set when the
// number fits in an int; 0 when it does not (value untouched). Stops at the first
// non-digit, so a sign alone reads as 0.
int read_decimal(const char* p, int* value)
{
  int negative = 0;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    p++;
  }
  long long limit = negative ? -(long long)INT_MIN : INT_MAX;
  long long magnitude = 0;
  for (; is_digit(*p); p++) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > limit)
      return 0;
  }
  *value = (int)(negative ? -magnitude : magnitude);
  return 1;
}

}  // namespace

int is_int(const char* text, int* value)
{
  if (!text)
    return 0;
  int counts = text[0] == '+' || (text[0] == '-' && is_digit(text[1])) || is_digit(text[0]);
  if (!counts)
    return 0;
  int number = 0;
  if (!read_decimal(text, &number))
    return 0;
  if (value)
    *value = number;
  return 1;
}

const char* next_arg(const char* text)
{
  if (!text) {
    library_code_notify("Error in next_arg(), NULL pointer passed in.", TESK_NOTIFY_INFO,
                        TESK_SOURCE_CORE);
    return nullptr;
  }
  const char* p = text;
  while (is_word_separator(*p))
    p++;
  if (!*p)
    return nullptr;
  while (!is_word_end(*p))
    p++;
  while (is_word_separator(*p))
    p++;
  return *p ? p : nullptr;
}

int is_abbrev(const char* input, const char* word, int minimum)
{
  if (!input || !word)
    return 0;
  for (int i = 0; i < tesk_word_compare_limit; i++) {
    if (is_word_end(input[i])) {
      if (i == 0)
        return 0;
      int whole = is_word_end(word[i]);
      return (minimum <= 0 || i >= minimum || whole) ? i : 0;
    }
    if (is_word_end(word[i]) || fold(input[i]) != fold(word[i]))
      return 0;
  }
  return 0;
}

int is_abbrev(const char* input, const char* word)
{
  return is_abbrev(input, word, 1);
}

int wordcmp(const char* a, const char* b)
{
  if (!a || !b)
    return 0;
  for (int i = 0; i < tesk_word_compare_limit; i++) {
    int a_end = is_word_end(a[i]);
    int b_end = is_word_end(b[i]);
    if (a_end || b_end)
      return a_end && b_end;
    if (fold(a[i]) != fold(b[i]))
      return 0;
  }
  return 0;
}

int multiword_wordcmp(const char* word, const char* list)
{
  if (!word || !list)
    return 0;
  const char* candidate = list;
  while (is_word_separator(*candidate))
    candidate++;
  if (!*candidate)
    return 0;
  for (; candidate; candidate = next_arg(candidate))
    if (wordcmp(word, candidate))
      return 1;
  return 0;
}

int safe_strcpy(char* dest, const char* src, int size)
{
  if (!dest) {
    library_code_notify("Error in safe_strcpy(), NULL dest.", TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
    return 0;
  }
  if (size < 1) {
    library_code_notify("Error in safe_strcpy(), dest too short.", TESK_NOTIFY_BAD_CALL,
                        TESK_SOURCE_CORE);
    return 0;
  }
  if (!src) {
    dest[0] = 0;
    library_code_notify("Error in safe_strcpy(), NULL src.", TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
    return 0;
  }
  size_t length = strnlen(src, (size_t)size);
  if (length < (size_t)size) {
    memcpy(dest, src, length + 1);
    return 1;
  }
  memcpy(dest, src, (size_t)size - 1);
  dest[size - 1] = 0;
  // The source is often network text: escape it so it cannot forge log lines.
  char escaped[Buffer::capacity];
  Buffer message("Error in safe_strcpy(), src overflow. String was: ->");
  message.append(tesk_log_escape(src, escaped, (int)sizeof escaped));
  message.append("<-");
  library_code_notify(message.text(), TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
  return 0;
}

int tesk_atoi(const char* text)
{
  if (!text)
    return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
    p++;
  int negative = *p == '-';
  if (*p == '+' || *p == '-')
    p++;
  long long magnitude = 0;
  for (; is_digit(*p); p++) {
    if (magnitude <= INT_MAX)
      magnitude = magnitude * 10 + (*p - '0');
  }
  if (negative)
    return magnitude > -(long long)INT_MIN ? INT_MIN : (int)-magnitude;
  return magnitude > INT_MAX ? INT_MAX : (int)magnitude;
}
