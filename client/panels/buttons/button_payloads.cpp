#include "client/panels/buttons/button_payloads.h"

#include "tesk_core/words.h"

#include <cctype>
#include <cstring>

namespace {

// Where tesk_atoi stops reading prefix's number in tag.
const char* after_number(const char* text)
{
  while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
    text++;
  if (*text == '+' || *text == '-')
    text++;
  while (isdigit((unsigned char)*text))
    text++;
  return text;
}

void append_line(Buffer& out, const char* text)
{
  const char* end = text;
  while (*end && *end != '\n' && *end != '\r')
    end++;
  out.append(text, (int)(end - text));
}

}  // namespace

int tesk_fkey_tag_number(const char* tag, int* number)
{
  *number = tag && strlen(tag) >= 2 ? tesk_atoi(tag + 2) : 0;
  if (*number >= 1 && *number <= tesk_fkey_count)
    return TESK_BUTTON_TAG_SELECT;
  if (*number > tesk_fkey_count && *number <= tesk_fkey_tag_max)
    return TESK_BUTTON_TAG_IGNORE;
  return TESK_BUTTON_TAG_BOGUS;
}

int tesk_hint_tag_number(const char* tag, int* number)
{
  *number = tag && tag[0] ? tesk_atoi(tag + 1) : 0;
  if (tag && tag[0] && *after_number(tag + 1) == 't')
    return TESK_BUTTON_TAG_IGNORE;
  if (*number >= 1 && *number <= tesk_hint_count)
    return TESK_BUTTON_TAG_SELECT;
  return TESK_BUTTON_TAG_BOGUS;
}

int tesk_parse_fkey_payload(const char* data, Buffer& text)
{
  text.clear();
  if (!data)
    return 0;
  while (*data == '\n')
    data++;
  if (!*data)
    return 0;
  const char* end = strchr(data, '\n');
  text.append(data, end ? (int)(end - data) : (int)strlen(data));
  return 1;
}

int tesk_parse_hint_payload(const char* data, Buffer& label, Buffer& command)
{
  label.clear();
  command.clear();
  if (!data)
    return 0;
  const char* end = strchr(data, '\n');
  if (!end)
    return 0;
  label.append(data, (int)(end - data));
  append_line(command, end + 1);
  if (command.length() == 0) {
    label.clear();
    return 0;
  }
  return 1;
}
