#include "client/server_address.h"

#include "tesk_client_core/debug_log.h"

#include <cstdlib>
#include <cstring>

int tesk_parse_host_port(const char* text, tesk_host_port* result)
{
  if (!text || !result)
    return 0;
  const char* colon = strrchr(text, ':');
  if (!colon || colon == text || colon - text > max_host_name_length)
    return 0;
  long port = 0;
  const char* digit = colon + 1;
  if (!*digit)
    return 0;
  for (; *digit; digit++) {
    if (*digit < '0' || *digit > '9')
      return 0;
    port = port * 10 + (*digit - '0');
    if (port > 65535)
      return 0;
  }
  if (port < 1)
    return 0;
  memcpy(result->host, text, colon - text);
  result->host[colon - text] = 0;
  result->port = (int)port;
  return 1;
}

tesk_host_port tesk_game_server_address()
{
  tesk_host_port address;
  strcpy(address.host, connect_address);
  address.port = connect_port;
  const char* override_text = getenv("RUVANE_SERVER");
  if (override_text && !tesk_parse_host_port(override_text, &address)) {
    char escaped[600];
    tesk_client_debug_log_function("Warning in tesk_game_server_address(), ignoring RUVANE_SERVER '%s': "
                                   "expected host:port.\n",
                                   tesk_log_escape(override_text, escaped, sizeof escaped));
  }
  return address;
}
