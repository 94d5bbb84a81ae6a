#include "tools/practice_server/options.h"

#include "tools/practice_server/flood.h"
#include "tools/practice_server/hostile.h"
#include "tools/practice_server/soak.h"

#include "tesk_core/buffer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* const practice_option_names[] = {
  "--port",  "--port-file", "--cert", "--key",  "--cert-out", "--max-clients", "--idle-timeout",
  "--flood", "--flood-seed", "--hostile", "--seed", "--soak", "--help",
};
const int practice_option_count = sizeof practice_option_names / sizeof practice_option_names[0];

// 1 when option is one that takes a value (all but "--help").
static int takes_value(const char* option)
{
  for (int i = 0; i < practice_option_count - 1; i++)
    if (strcmp(option, practice_option_names[i]) == 0)
      return 1;
  return 0;
}

// A whole decimal number in min..max; 1 and *value set when it is one.
static int parse_number(const char* text, int min, int max, int* value)
{
  if (!text || *text < '0' || *text > '9')
    return 0;
  errno = 0;
  char* end = nullptr;
  long number = strtol(text, &end, 10);
  if (errno != 0 || *end != 0 || number < min || number > max)
    return 0;
  *value = (int)number;
  return 1;
}

static int complain(Buffer* error, const char* what, const char* option)
{
  if (error) {
    error->append(what);
    error->append(option);
  }
  return 0;
}

int practice_parse_options(int argc, const char* const* argv, practice_options* options,
                           Buffer* error)
{
  practice_options parsed;
  for (int i = 1; i < argc; i++) {
    const char* option = argv[i];
    if (strcmp(option, "--help") == 0 || strcmp(option, "-h") == 0) {
      parsed.help = 1;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!takes_value(option))
      return complain(error, "unknown option ", option);
    if (!value || !*value)
      return complain(error, "missing value after ", option);
    i++;
    if (strcmp(option, "--port") == 0) {
      if (!parse_number(value, 0, 65535, &parsed.port))
        return complain(error, "a port is 0..65535: ", value);
    } else if (strcmp(option, "--max-clients") == 0) {
      if (!parse_number(value, 1, practice_max_clients_limit, &parsed.max_clients))
        return complain(error, "--max-clients takes 1..64: ", value);
    } else if (strcmp(option, "--idle-timeout") == 0) {
      if (!parse_number(value, 1, practice_max_idle_seconds, &parsed.idle_seconds))
        return complain(error, "--idle-timeout takes 1..86400 seconds: ", value);
    } else if (strcmp(option, "--flood") == 0) {
      int bytes = 0;
      if (!parse_number(value, 1, (int)practice_flood_max_bytes, &bytes))
        return complain(error, "--flood takes 1..2000000000 bytes: ", value);
      parsed.modes.flood_bytes = bytes;
    } else if (strcmp(option, "--flood-seed") == 0) {
      int seed = 0;
      if (!parse_number(value, 1, 2147483647, &seed))
        return complain(error, "--flood-seed takes 1..2147483647: ", value);
      parsed.modes.flood_seed = (uint32_t)seed;
    } else if (strcmp(option, "--hostile") == 0) {
      if (!parse_number(value, 1, practice_hostile_max_seconds, &parsed.modes.hostile_seconds))
        return complain(error, "--hostile takes 1..86400 seconds: ", value);
    } else if (strcmp(option, "--seed") == 0) {
      int seed = 0;
      if (!parse_number(value, 0, 2147483647, &seed))
        return complain(error, "--seed takes 0..2147483647: ", value);
      parsed.modes.hostile_seed = (uint32_t)seed;
    } else if (strcmp(option, "--soak") == 0) {
      if (!parse_number(value, 1, practice_soak_max_rate, &parsed.modes.soak_rate))
        return complain(error, "--soak takes 1..1000 commands a second: ", value);
    } else if (strcmp(option, "--port-file") == 0) {
      parsed.port_file = value;
    } else if (strcmp(option, "--cert") == 0) {
      parsed.cert_file = value;
    } else if (strcmp(option, "--key") == 0) {
      parsed.key_file = value;
    } else {
      parsed.cert_out = value;
    }
  }
  if ((parsed.cert_file == nullptr) != (parsed.key_file == nullptr))
    return complain(error, "--cert and --key go together", "");
  *options = parsed;
  return 1;
}

const char* practice_usage()
{
  return "usage: ruvane-practice-server [options]\n"
         "  --port N            listen on 127.0.0.1 port N (default 3102; 0 picks a free port)\n"
         "  --port-file FILE    write the port number to FILE once listening\n"
         "  --cert FILE --key FILE\n"
         "                      use this PEM certificate and key instead of making one\n"
         "  --cert-out FILE     write the certificate in use to FILE (PEM)\n"
         "  --max-clients N     serve at most N players at once (1..64, default 32)\n"
         "  --idle-timeout S    close a connection silent for S seconds (default 900)\n"
         "  --flood BYTES       after log-in, send BYTES of coloured game text as fast as\n"
         "                      the client reads it, ending with \"End of the flood.\"\n"
         "  --flood-seed N      which stream the flood sends (default 1)\n"
         "  --hostile S         for S seconds send every session malformed streams\n"
         "                      and cut connections mid-tag, then play normally\n"
         "  --seed N            seed of the hostile streams (default 1)\n"
         "  --soak R            each logged-in session plays R commands a second by itself\n"
         "  --help              this text\n";
}
