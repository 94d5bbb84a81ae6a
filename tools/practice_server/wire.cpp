#include "tools/practice_server/wire.h"

#include "tools/practice_server/output.h"

#include <cstdio>
#include <cstring>

int practice_wire_text(practice_output& out, const char* text, int length)
{
  if (length < 0 || (length > 0 && !text))
    return 0;
  int needed = 0;
  for (int i = 0; i < length; i++) {
    unsigned char c = (unsigned char)text[i];
    needed += c == ';' ? 2 : c == 0xFF ? 0 : 1;
  }
  if (needed > out.room())
    return 0;
  for (int i = 0; i < length; i++) {
    unsigned char c = (unsigned char)text[i];
    if (c == ';')
      out.append(";;", 2);
    else if (c != 0xFF)
      out.append(text + i, 1);
  }
  return 1;
}

int practice_wire_text(practice_output& out, const char* text)
{
  return text ? practice_wire_text(out, text, (int)strlen(text)) : 0;
}

int practice_wire_color(practice_output& out, int code)
{
  bool known = code == 0 || code == 1 || code == 2 || code == 5 || code == 7 || code == 22 ||
               (code >= 31 && code <= 37);
  if (!known)
    return 0;
  // One parameter per sequence: the client reads no ";"-separated lists, and a
  // bare ";" would start a tag anyway.
  char sequence[8];
  int n = snprintf(sequence, sizeof sequence, "\x1b[%dm", code);
  return out.append(sequence, n);
}

int practice_wire_echo_off(practice_output& out)
{
  return out.append((const char*)practice_echo_off_bytes, 3);
}

int practice_wire_echo_on(practice_output& out)
{
  return out.append((const char*)practice_echo_on_bytes, 3);
}

static int valid_tag_name(const char* name, int* length)
{
  if (!name)
    return 0;
  size_t n = strlen(name);
  if (n == 0 || n > (size_t)practice_tag_name_max || memchr(name, ';', n))
    return 0;
  *length = (int)n;
  return 1;
}

int practice_wire_tag(practice_output& out, const char* name, const char* data, int length)
{
  int name_length = 0;
  if (!valid_tag_name(name, &name_length))
    return 0;
  if (length < 0 || length > practice_tag_data_max || (length > 0 && !data))
    return 0;
  if (length > 0 && memchr(data, ';', length))
    return 0;
  int needed = 2 + name_length + 1 + length + 2 + name_length + 1;
  if (needed > out.room())
    return 0;
  out.append(";s", 2);
  out.append(name, name_length);
  out.append(";", 1);
  out.append(data, length);
  out.append(";e", 2);
  out.append(name, name_length);
  out.append(";", 1);
  return 1;
}

int practice_wire_tag(practice_output& out, const char* name, const char* data)
{
  if (!data)
    return 0;
  size_t length = strlen(data);
  if (length > (size_t)practice_tag_data_max)
    return 0;
  return practice_wire_tag(out, name, data, (int)length);
}

int practice_wire_empty_tag(practice_output& out, const char* name)
{
  int name_length = 0;
  if (!valid_tag_name(name, &name_length))
    return 0;
  if (3 + name_length > out.room())
    return 0;
  out.append(";t", 2);
  out.append(name, name_length);
  out.append(";", 1);
  return 1;
}

int practice_wire_event(practice_output& out, const char* word)
{
  return practice_wire_tag(out, "event", word);
}

int practice_wire_channel_line(practice_output& out, const char* channel, int colour, const char* text)
{
  if (!channel || !text)
    return 0;
  // Room for both tags, two colour sequences, the line feed and every ";" doubled.
  const size_t needed = 2 * strlen(channel) + 2 * strlen(text) + 40;
  if ((size_t)out.room() < needed || !practice_wire_tag(out, "chdiv", channel))
    return 0;
  practice_wire_color(out, colour);
  practice_wire_text(out, text);
  practice_wire_color(out, 0);
  practice_wire_text(out, "\n");
  return practice_wire_empty_tag(out, "chudiv");
}
