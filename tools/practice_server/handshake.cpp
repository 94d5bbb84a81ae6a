#include "tools/practice_server/handshake.h"

#include <cstring>

static bool is_blank(char c)
{
  return c == ' ' || c == '\t';
}

// Copies the next word into word (up to max bytes); 1 when a visible word of
// 1..max bytes was found. *cursor moves past it.
static int next_word(const char** cursor, char* word, int max)
{
  const char* p = *cursor;
  while (is_blank(*p))
    p++;
  int n = 0;
  for (; *p && !is_blank(*p); p++) {
    unsigned char c = (unsigned char)*p;
    if (c < 33 || c > 126 || n >= max)
      return 0;
    word[n++] = (char)c;
  }
  word[n] = 0;
  *cursor = p;
  return n > 0;
}

int practice_parse_handshake(const char* line, practice_handshake* result)
{
  if (!line || !result)
    return 0;
  char copy[3 * (practice_handshake_word_max + 1) + 8];
  size_t length = strlen(line);
  if (length > 0 && line[length - 1] == '\r')
    length--;
  if (length >= sizeof copy)
    return 0;
  memcpy(copy, line, length);
  copy[length] = 0;

  const char* cursor = copy;
  char magic[practice_handshake_word_max + 1];
  practice_handshake parsed;
  if (!next_word(&cursor, magic, practice_handshake_word_max) || strcmp(magic, "_Ruvane") != 0)
    return 0;
  if (!next_word(&cursor, parsed.client_id, practice_handshake_word_max))
    return 0;
  if (!next_word(&cursor, parsed.version, practice_handshake_word_max))
    return 0;
  while (is_blank(*cursor))
    cursor++;
  if (*cursor)
    return 0;
  *result = parsed;
  return 1;
}
