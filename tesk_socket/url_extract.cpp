#include "tesk_socket/url_extract.h"

#include "tesk_core/buffer.h"

#include <cstring>
#include <strings.h>

namespace {

const char* const schemes[] = {"http://", "https://", "ftp://"};

int is_address_char(unsigned char c)
{
  if (c < 0x21 || c > 0x7E)
    return 0;
  return strchr("!\"'*<>`", c) == nullptr;
}

int has_scheme(const char* text)
{
  for (const char* scheme : schemes)
    if (strncmp(text, scheme, strlen(scheme)) == 0)
      return 1;
  return 0;
}

const char openers[] = "({[";
const char closers[] = ")}]";

int is_lower(char c)
{
  return c >= 'a' && c <= 'z';
}

int is_nonzero_digit(char c)
{
  return c >= '1' && c <= '9';
}

// A "." followed by 2..4 lower-case letters ending the text, or before "/", or before
// ":" and a port that ends the text or comes before "/".
int looks_like_host(const char* text)
{
  if (strstr(text, ".."))
    return 0;
  for (const char* p = strchr(text, ':'); p; p = strchr(p + 1, ':'))
    if (!is_nonzero_digit(p[1]))
      return 0;
  for (const char* dot = strchr(text, '.'); dot; dot = strchr(dot + 1, '.')) {
    int letters = 0;
    while (is_lower(dot[1 + letters]))
      letters++;
    if (letters < 2 || letters > 4)
      continue;
    const char* after = dot + 1 + letters;
    if (*after == 0 || *after == '/')
      return 1;
    if (*after == ':' && is_nonzero_digit(after[1])) {
      const char* q = after + 2;
      while (*q >= '0' && *q <= '9')
        q++;
      if (*q == 0 || *q == '/')
        return 1;
    }
  }
  return 0;
}

}  // namespace

int tesk_extract_url_from_string(Buffer& url, const char* line, int offset, int* start, int* end)
{
  if (!line || offset < 0)
    return 0;
  int length = (int)strlen(line);
  if (offset >= length || !is_address_char((unsigned char)line[offset]))
    return 0;

  int first = offset;
  while (first > 0 && is_address_char((unsigned char)line[first - 1]))
    first--;
  int s = -1;
  for (int p = offset; p >= first; p--)
    if (has_scheme(line + p)) {
      s = p;
      break;
    }
  if (s < 0)
    s = first;
  int e = offset;
  while (e + 1 < length && is_address_char((unsigned char)line[e + 1]))
    e++;

  while (s < e && strchr("(),.?[]{}", line[s]))
    s++;
  while (s < e && strchr(",.?", line[e]))
    e--;

  int scan = -1;
  for (int p = s; p <= e; p++) {
    if (line[p] != '/')
      continue;
    int opens_scheme = p > s && line[p - 1] == ':' && p + 1 <= e && line[p + 1] == '/';
    if (!opens_scheme) {
      scan = p + 1;
      break;
    }
  }
  if (scan < 0)
    scan = line[s] == '/' ? s + 1 : s;
  int depth[3] = {0, 0, 0};
  for (int p = scan; p <= e; p++) {
    const char* opening = strchr(openers, line[p]);
    if (opening) {
      depth[opening - openers]++;
      continue;
    }
    const char* closing = strchr(closers, line[p]);
    if (!closing)
      continue;
    int k = (int)(closing - closers);
    if (depth[k] == 0) {
      e = p - 1 > s ? p - 1 : s;
      break;
    }
    depth[k]--;
  }

  if (s > offset || e < offset)
    return 0;
  int scheme = has_scheme(line + s);
  if (!scheme)
    for (int p = s; p < e; p++)
      if (line[p] == '@')
        return 0;
  url.append(line + s, e - s + 1);
  if (!memchr(line + s, '.', e - s + 1))
    return 0;
  const char* text = url.text();
  if (!scheme && strncmp(text, "www.", 4) != 0 && !looks_like_host(text))
    return 0;
  *start = s;
  *end = e;
  return 1;
}

int tesk_url_for_browser(const char* url, Buffer& out)
{
  if (!url || !*url)
    return 0;
  for (const unsigned char* p = (const unsigned char*)url; *p; p++)
    if (*p < 0x21 || *p > 0x7E)
      return 0;
  for (const char* scheme : schemes)
    if (strncasecmp(url, scheme, strlen(scheme)) == 0) {
      out.append(url);
      return 1;
    }
  // Without a scheme the host part may carry only a numeric port after ":"; anything
  // else there ("mailto:", "file:", "javascript:") names a scheme we never open.
  size_t host_length = strcspn(url, "/?#");
  const char* colon = (const char*)memchr(url, ':', host_length);
  if (colon) {
    const char* port = colon + 1;
    const char* host_end = url + host_length;
    if (port == host_end)
      return 0;
    for (const char* p = port; p < host_end; p++)
      if (*p < '0' || *p > '9')
        return 0;
  }
  if (strstr(url, "://"))
    return 0;
  out.append("http://");
  out.append(url);
  return 1;
}
