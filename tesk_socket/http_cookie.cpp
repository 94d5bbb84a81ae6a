#include "tesk_socket/http_cookie.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"

#include <cstring>
#include <strings.h>

static int set_field(char* field, int limit, const char* text, const char* setter)
{
  if (!text)
    text = "";
  if ((int)strlen(text) > limit) {
    Buffer message("Error in tesk_http_cookie::");
    message.append(setter);
    message.append("() - incoming string '");
    message.append(text);
    message.append("' too long.");
    library_code_notify(message.text(), TESK_NOTIFY_FAILURE, TESK_SOURCE_SOCKET);
    return 0;
  }
  strcpy(field, text);
  return 1;
}

int tesk_http_cookie::set_key(const char* text)
{
  return set_field(key, tesk_http_cookie_key_max, text, "set_key");
}

int tesk_http_cookie::set_domain(const char* text)
{
  return set_field(domain, tesk_http_cookie_domain_max, text, "set_domain");
}

int tesk_http_cookie::set_value(const char* text)
{
  return set_field(value, tesk_http_cookie_value_max, text, "set_value");
}

tesk_http_cookie* tesk_http_cookie_find(tesk_http_cookie* list, const char* key)
{
  if (!key)
    return nullptr;
  for (tesk_http_cookie* cookie = list; cookie; cookie = cookie->next)
    if (strcasecmp(cookie->key, key) == 0)
      return cookie;
  return nullptr;
}

int tesk_http_cookie_remove(tesk_http_cookie** list, const char* key)
{
  if (!key)
    return 0;
  for (tesk_http_cookie** link = list; *link; link = &(*link)->next) {
    if (strcasecmp((*link)->key, key) == 0) {
      tesk_http_cookie* gone = *link;
      *link = gone->next;
      delete gone;
      return 1;
    }
  }
  return 0;
}

void tesk_http_cookie_free_all(tesk_http_cookie** list)
{
  while (*list) {
    tesk_http_cookie* next = (*list)->next;
    delete *list;
    *list = next;
  }
}

int tesk_http_cookie_count(const tesk_http_cookie* list)
{
  int count = 0;
  for (; list; list = list->next)
    count++;
  return count;
}
