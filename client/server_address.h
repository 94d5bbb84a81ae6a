#pragma once
// Where the game server is: a built-in host and port, which the environment
// variable RUVANE_SERVER=host:port replaces (for the practice server and tests).

constexpr const char* connect_address = "game.gloamreach.net";
constexpr int connect_port = 3102;
// The game's web site, shown on the backdrop and used for the sound pack.
constexpr const char* web_address = "www.gloamreach.net";

constexpr int max_host_name_length = 255;

struct tesk_host_port
{
  char host[max_host_name_length + 1];
  int port;
};

// Splits "host:port" (port 1..65535); 1 on success, 0 leaves result untouched.
int tesk_parse_host_port(const char* text, tesk_host_port* result);
// The game server to use: RUVANE_SERVER when it parses, else the built-in one.
tesk_host_port tesk_game_server_address();
