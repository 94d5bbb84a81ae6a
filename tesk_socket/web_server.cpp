#include "tesk_socket/web_server.h"

#include "tesk_core/notify.h"

#include <cstdlib>
#include <cstring>

int tesk_parse_web_address(const char* text, tesk_web_address* address)
{
  if (!text || !address)
    return 0;
  const char* colon = strrchr(text, ':');
  if (!colon || colon == text || colon - text > tesk_web_host_max)
    return 0;
  for (const char* p = text; p < colon; p++)
    if ((unsigned char)*p <= 32 || *p == 127)
      return 0;
  const char* digit = colon + 1;
  if (!*digit)
    return 0;
  long port = 0;
  for (; *digit; digit++) {
    if (*digit < '0' || *digit > '9')
      return 0;
    port = port * 10 + (*digit - '0');
    if (port > 65535)
      return 0;
  }
  if (port < 1)
    return 0;
  memcpy(address->host, text, colon - text);
  address->host[colon - text] = 0;
  address->port = (int)port;
  return 1;
}

tesk_web_address tesk_web_server_address()
{
  tesk_web_address address;
  strcpy(address.host, tesk_web_host);
  address.port = tesk_web_port;
  const char* override_text = getenv("RUVANE_WEB");
  if (override_text && !tesk_parse_web_address(override_text, &address)) {
    library_code_notify("Warning in tesk_web_server_address(), ignoring RUVANE_WEB: expected host:port.",
                        TESK_NOTIFY_WARNING, TESK_SOURCE_SOCKET);
  }
  return address;
}
