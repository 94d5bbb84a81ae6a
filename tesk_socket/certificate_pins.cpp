#include "tesk_socket/certificate_pins.h"

#include "tesk_core/atomic_file.h"
#include "tesk_core/files.h"
#include "tesk_core/hex_digit.h"
#include "tesk_core/notify.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

constexpr int fingerprint_bytes = 32;
constexpr int max_port = 65535;
constexpr int message_capacity = TESK_PIN_PATH_CAPACITY + 128;

void report(const char* format, const char* path, int number, int kind)
{
  char text[message_capacity];
  snprintf(text, sizeof text, format, path, number);
  library_code_notify(text, kind, TESK_SOURCE_SOCKET);
}

}  // namespace

int tesk_certificate_pins::normalize_fingerprint(const char* fingerprint, char* out)
{
  if (!fingerprint || !out)
    return 0;
  static const char digits[] = "0123456789ABCDEF";
  int nibbles = 0;
  int length = 0;
  for (const char* p = fingerprint; *p; p++) {
    if (*p == ':')
      continue;
    int value = tesk_hex_digit_value(*p);
    if (value < 0 || nibbles == fingerprint_bytes * 2)
      return 0;
    if (nibbles > 0 && nibbles % 2 == 0)
      out[length++] = ':';
    out[length++] = digits[value];
    nibbles++;
  }
  out[length] = 0;
  return nibbles == fingerprint_bytes * 2;
}

int tesk_certificate_pins::normalize_pin(const char* value, char* out)
{
  if (value && out && strcasecmp(value, TESK_PIN_AUTHORITY) == 0) {
    snprintf(out, TESK_FINGERPRINT_CAPACITY, "%s", TESK_PIN_AUTHORITY);
    return 1;
  }
  return normalize_fingerprint(value, out);
}

int tesk_certificate_pins::make_key(const char* host, int port, char* out)
{
  if (!host || !*host || port < 1 || port > max_port)
    return 0;
  if ((int)strlen(host) >= TESK_PIN_HOST_CAPACITY)
    return 0;
  for (const char* p = host; *p; p++) {
    if ((unsigned char)*p <= ' ' || (unsigned char)*p >= 127)
      return 0;
  }
  snprintf(out, TESK_PIN_KEY_CAPACITY, "%s:%d", host, port);
  return 1;
}

// A line is "host:port" and a fingerprint, separated by blanks.
int tesk_certificate_pins::parse_line(const char* line, pin* result) const
{
  const char* blank = strpbrk(line, " \t");
  if (!blank)
    return 0;
  int key_length = (int)(blank - line);
  char host[TESK_PIN_HOST_CAPACITY];
  const char* colon = nullptr;
  for (const char* p = line; p < blank; p++) {
    if (*p == ':')
      colon = p;
  }
  if (!colon || colon == line || colon - line >= TESK_PIN_HOST_CAPACITY)
    return 0;
  memcpy(host, line, (size_t)(colon - line));
  host[colon - line] = 0;
  int port = 0;
  for (const char* p = colon + 1; p < blank; p++) {
    if (*p < '0' || *p > '9' || port > max_port)
      return 0;
    port = port * 10 + (*p - '0');
  }
  if (colon + 1 == blank || !make_key(host, port, result->key) ||
      (int)strlen(result->key) != key_length)
    return 0;
  const char* start = blank;
  while (*start == ' ' || *start == '\t')
    start++;
  char fingerprint[TESK_PIN_LINE_CAPACITY];
  snprintf(fingerprint, sizeof fingerprint, "%s", start);
  int end = (int)strlen(fingerprint);
  while (end > 0 && (fingerprint[end - 1] == ' ' || fingerprint[end - 1] == '\t'))
    fingerprint[--end] = 0;
  return normalize_pin(fingerprint, result->fingerprint);
}

int tesk_certificate_pins::index_of(const char* key) const
{
  for (int i = 0; i < (int)pins_.size(); i++) {
    if (strcmp(pins_[i].key, key) == 0)
      return i;
  }
  return -1;
}

int tesk_certificate_pins::load(const char* path)
{
  pins_.clear();
  kept_lines_.clear();
  too_many_lines_ = 0;
  path_[0] = 0;
  if (!path || (int)strlen(path) >= TESK_PIN_PATH_CAPACITY)
    return 0;
  snprintf(path_, sizeof path_, "%s", path);
  FILE* file = fopen(path, "re");
  if (!file)
    return errno == ENOENT;
  char line[TESK_PIN_LINE_CAPACITY];
  int number = 0;
  int length;
  while ((length = fget_line(file, line, sizeof line)) > 0) {
    number++;
    if (length == 1)
      continue;  // the empty line a "\r\n" ending leaves behind
    if (number > TESK_PIN_MAX_LINES) {
      too_many_lines_ = 1;
      report("Warning in tesk_certificate_pins::load(), '%s' has more than %d lines.", path,
             TESK_PIN_MAX_LINES, TESK_NOTIFY_WARNING);
      break;
    }
    pin parsed;
    if (line[0] != '#' && parse_line(line, &parsed) && index_of(parsed.key) < 0) {
      pins_.push_back(parsed);
      continue;
    }
    if (line[0] != '#')
      report("Warning in tesk_certificate_pins::load(), skipping unreadable line in '%s', line %d.",
             path, number, TESK_NOTIFY_WARNING);
    kept_lines_.push_back(line);
  }
  fclose(file);
  return 1;
}

const char* tesk_certificate_pins::find(const char* host, int port) const
{
  char key[TESK_PIN_KEY_CAPACITY];
  if (!make_key(host, port, key))
    return nullptr;
  int index = index_of(key);
  return index < 0 ? nullptr : pins_[index].fingerprint;
}

int tesk_certificate_pins::add(const char* host, int port, const char* fingerprint)
{
  pin added;
  if (!make_key(host, port, added.key) || !normalize_pin(fingerprint, added.fingerprint))
    return 0;
  int index = index_of(added.key);
  if (index < 0 && (int)(pins_.size() + kept_lines_.size()) >= TESK_PIN_MAX_LINES)
    return 0;
  pin previous = index >= 0 ? pins_[index] : added;
  if (index >= 0)
    pins_[index] = added;
  else
    pins_.push_back(added);
  if (save())
    return 1;
  if (index >= 0)
    pins_[index] = previous;
  else
    pins_.pop_back();
  return 0;
}

int tesk_certificate_pins::remove(const char* host, int port)
{
  char key[TESK_PIN_KEY_CAPACITY];
  if (!make_key(host, port, key))
    return 0;
  int index = index_of(key);
  if (index < 0)
    return 0;
  pin removed = pins_[index];
  pins_.erase(pins_.begin() + index);
  if (save())
    return 1;
  pins_.insert(pins_.begin() + index, removed);
  return 0;
}

int tesk_certificate_pins::save() const
{
  // Lines beyond those read would be lost by a rewrite.
  if (too_many_lines_ || !path_[0])
    return 0;
  std::string contents;
  for (const std::string& line : kept_lines_)
    contents += line + "\n";
  for (const pin& entry : pins_)
    contents += std::string(entry.key) + " " + entry.fingerprint + "\n";

  tesk_atomic_file file;
  if (!file.open(path_)) {
    report("Error in tesk_certificate_pins::save(), cannot create a file beside '%s' (errno %d).",
           path_, errno, TESK_NOTIFY_FAILURE);
    return 0;
  }
  if (fwrite(contents.data(), 1, contents.size(), file.file()) != contents.size() || !file.commit()) {
    report("Error in tesk_certificate_pins::save(), cannot write '%s' (errno %d).", path_, errno,
           TESK_NOTIFY_FAILURE);
    return 0;
  }
  return 1;
}
