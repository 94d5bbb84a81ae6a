#pragma once
// The game server to connect to: RUVANE_SERVER=host:port, else the built-in one.

#include "tesk_socket/host_port.h"

constexpr const char* connect_address = tesk_game_host;
constexpr int connect_port = tesk_game_port;

inline tesk_host_port tesk_game_server_address()
{
  return tesk_host_port_from_environment("RUVANE_SERVER", connect_address, connect_port);
}
