#pragma once
// The game's web server: a built-in host on port 80, which the environment
// variable RUVANE_WEB=host:port replaces (for tests and the practice setup).

constexpr const char* tesk_web_host = "www.gloamreach.net";
constexpr int tesk_web_port = 80;
constexpr int tesk_web_host_max = 255;

struct tesk_web_address
{
  char host[tesk_web_host_max + 1];
  int port;
};

// Splits "host:port" (port 1..65535); 1 on success, 0 leaves address untouched.
int tesk_parse_web_address(const char* text, tesk_web_address* address);
// The web server to use: RUVANE_WEB when it parses, else the built-in one.
tesk_web_address tesk_web_server_address();
