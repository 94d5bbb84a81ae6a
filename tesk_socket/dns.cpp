#include "tesk_socket/dns.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

namespace {

constexpr int dotted_parts = 4;
constexpr int dotted_min_digits = 4;
constexpr int dotted_max_digits = 12;
constexpr int dotted_part_max = 255;

}  // namespace

int tesk_dns_parse_dotted_address(const char* name, in_addr* result)
{
  if (!name)
    return 0;
  unsigned parts[dotted_parts];
  int part = 0;
  int digits = 0;
  const char* p = name;
  for (;;) {
    // Each part is a decimal number; leading zeros keep their decimal meaning.
    if (*p < '0' || *p > '9')
      return 0;
    unsigned value = 0;
    while (*p >= '0' && *p <= '9') {
      if (++digits > dotted_max_digits)
        return 0;
      value = value * 10 + (unsigned)(*p - '0');
      p++;
    }
    if (value > dotted_part_max)
      return 0;
    parts[part++] = value;
    if (*p == 0)
      break;
    if (*p != '.' || part == dotted_parts)
      return 0;
    p++;
  }
  if (part != dotted_parts || digits < dotted_min_digits)
    return 0;
  uint32_t host_order = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
  result->s_addr = htonl(host_order);
  return 1;
}

int tesk_dns_blocking_lookup(const char* name, sockaddr_in* address)
{
  if (!name || !address)
    return 0;
  in_addr direct;
  if (tesk_dns_parse_dotted_address(name, &direct)) {
    address->sin_family = AF_INET;
    address->sin_addr = direct;
    return 1;
  }
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
    return 0;
  const sockaddr_in* first = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  address->sin_family = AF_INET;
  address->sin_addr = first->sin_addr;
  freeaddrinfo(found);
  return 1;
}
