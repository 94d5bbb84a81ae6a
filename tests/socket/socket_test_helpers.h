#pragma once
// Shared set-up for the socket tests: loopback addresses, a started TLS context and
// a free port with nothing listening on it.

#include "tesk_socket/ssl_context.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

inline sockaddr_in loopback_address()
{
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A loopback port that was free a moment ago and has no listener.
inline int unused_loopback_port()
{
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback_address();
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// Bytes that differ along the way, so a lost, doubled or reordered piece shows.
inline std::string counting_pattern(size_t length)
{
  std::string bytes(length, 0);
  for (size_t i = 0; i < length; i++)
    bytes[i] = (char)('a' + (i * 7 + i / 251) % 26);
  return bytes;
}
