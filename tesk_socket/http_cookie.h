#pragma once
// One HTTP cookie and the list operations the message processor keeps them with.

constexpr int tesk_http_cookie_key_max = 63;
constexpr int tesk_http_cookie_domain_max = 63;
constexpr int tesk_http_cookie_value_max = 255;

struct tesk_http_cookie
{
  tesk_http_cookie* next = nullptr;
  int secure = 1;
  int max_age = 300;
  char key[tesk_http_cookie_key_max + 1] = {0};
  char domain[tesk_http_cookie_domain_max + 1] = {0};
  char value[tesk_http_cookie_value_max + 1] = {0};

  int set_key(const char* text);      // 1, or 0 with a notice when too long
  int set_domain(const char* text);   // 1, or 0 with a notice when too long
  int set_value(const char* text);    // 1, or 0 with a notice when too long
};

// The cookie whose key matches (ASCII case ignored), or null.
tesk_http_cookie* tesk_http_cookie_find(tesk_http_cookie* list, const char* key);
// Unlinks and frees the cookie with that key; 1 when there was one.
int tesk_http_cookie_remove(tesk_http_cookie** list, const char* key);
// Frees every cookie of the list and empties it.
void tesk_http_cookie_free_all(tesk_http_cookie** list);
// Number of cookies in the list.
int tesk_http_cookie_count(const tesk_http_cookie* list);
