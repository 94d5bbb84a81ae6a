#pragma once
// Shared pieces of the socket tests: loopback addresses and ports, test data and
// reading from a connected socket.

#include "support/loopback.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_socket/tcp_socket.h"

#include <cstdint>
#include <string>

// Bytes that differ along the way, so a lost, doubled or reordered piece shows.
inline std::string counting_pattern(size_t length)
{
  std::string bytes(length, 0);
  for (size_t i = 0; i < length; i++)
    bytes[i] = (char)('a' + (i * 7 + i / 251) % 26);
  return bytes;
}

// Reads until count bytes arrived, the connection ended or limit_ms passed.
inline std::string read_bytes(tesk_tcp_socket& socket, size_t count, int limit_ms)
{
  std::string got;
  char buffer[4096];
  int64_t give_up = tesk_monotonic_useconds() + (int64_t)limit_ms * 1000;
  while (got.size() < count && tesk_monotonic_useconds() < give_up) {
    int n = socket.blocking_read(buffer, sizeof buffer, 100);
    if (n < 0)
      break;
    got.append(buffer, (size_t)n);
  }
  return got;
}
