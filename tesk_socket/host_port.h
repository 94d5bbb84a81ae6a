#pragma once
// Where the servers are: built-in hosts and ports, which environment variables
// replace for the practice server, tests and local set-ups:
// RUVANE_SERVER=host:port (the game server), RUVANE_WEB=host:port (the web server).

constexpr int tesk_host_name_max = 255;

constexpr const char* tesk_game_host = "game.gloamreach.net";
constexpr int tesk_game_port = 3102;
constexpr const char* tesk_web_host = "www.gloamreach.net";
constexpr int tesk_web_port = 80;

struct tesk_host_port
{
  char host[tesk_host_name_max + 1];
  int port;
};

// Splits "host:port" (no spaces or control bytes in host, port 1..65535);
// 1 on success, 0 leaves result untouched.
int tesk_parse_host_port(const char* text, tesk_host_port* result);
// The value of variable when it parses, else the built-in host and port
// (an unparsable value is reported and ignored).
tesk_host_port tesk_host_port_from_environment(const char* variable, const char* host, int port);
// The web server to use: RUVANE_WEB, else the built-in one.
tesk_host_port tesk_web_server_address();
