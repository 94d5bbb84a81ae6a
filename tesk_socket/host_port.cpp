#include "tesk_socket/host_port.h"

#include "tesk_core/buffer.h"
#include "tesk_core/notify.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int tesk_parse_host_port(const char* text, tesk_host_port* result)
{
  if (!text || !result)
    return 0;
  const char* colon = strrchr(text, ':');
  if (!colon || colon == text || colon - text > tesk_host_name_max)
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
  memcpy(result->host, text, colon - text);
  result->host[colon - text] = 0;
  result->port = (int)port;
  return 1;
}

tesk_host_port tesk_host_port_from_environment(const char* variable, const char* host, int port)
{
  tesk_host_port address;
  snprintf(address.host, sizeof address.host, "%s", host);
  address.port = port;
  const char* override_text = getenv(variable);
  if (override_text && !tesk_parse_host_port(override_text, &address)) {
    Buffer text("Warning in tesk_host_port_from_environment(), ignoring ");
    text.append(variable);
    text.append(": expected host:port.");
    library_code_notify(text.text(), TESK_NOTIFY_WARNING, TESK_SOURCE_SOCKET);
  }
  return address;
}

tesk_host_port tesk_web_server_address()
{
  return tesk_host_port_from_environment("RUVANE_WEB", tesk_web_host, tesk_web_port);
}
