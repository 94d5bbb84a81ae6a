#pragma once
// The server's command line.

#include "tools/practice_server/modes.h"

class Buffer;

constexpr int practice_default_port = 3102;
constexpr int practice_default_max_clients = 32;
constexpr int practice_max_clients_limit = 64;
constexpr int practice_default_idle_seconds = 900;
constexpr int practice_max_idle_seconds = 86400;

struct practice_options
{
  int port = practice_default_port;          // 0: any free port
  const char* port_file = nullptr;           // receives the port number once listening
  const char* cert_file = nullptr;           // with key_file: use this identity
  const char* key_file = nullptr;
  const char* cert_out = nullptr;            // receives the certificate in use, as PEM
  int max_clients = practice_default_max_clients;
  int idle_seconds = practice_default_idle_seconds;
  practice_modes modes;                      // --flood, --flood-seed, --hostile, --seed, --soak
  int help = 0;                              // --help was given
};

// Every option the command line takes, "--help" last; the usage text and the
// manual page name each of them.
extern const char* const practice_option_names[];
extern const int practice_option_count;

// Reads argv[1..argc-1] into options. 1 on success; 0 with a message in error for
// an unknown option, a missing or malformed value, or --cert without --key.
int practice_parse_options(int argc, const char* const* argv, practice_options* options,
                           Buffer* error);
// The usage text for --help and for mistakes.
const char* practice_usage();
