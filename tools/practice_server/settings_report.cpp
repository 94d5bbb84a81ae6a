#include "tools/practice_server/settings_report.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/log.h"
#include "tools/practice_server/wire.h"

#include "tesk_core/log_escape.h"

namespace {

constexpr int report_flags = 20;
constexpr int report_numbers = 3;

bool is_digit(char c)
{
  return c >= '0' && c <= '9';
}

// One " %2d" field: a space, then a space and a digit or two digits, or a
// wider number with a sign or more digits; at least two characters.
const char* number_field(const char* p)
{
  if (*p != ' ')
    return nullptr;
  p++;
  const char* start = p;
  while (*p == ' ')
    p++;
  if (*p == '-')
    p++;
  if (!is_digit(*p))
    return nullptr;
  while (is_digit(*p))
    p++;
  return p - start >= 2 ? p : nullptr;
}

}  // namespace

int practice_settings_report_valid(const char* report)
{
  if (!report)
    return 0;
  for (int i = 0; i < report_flags; i++)
    if (!is_digit(report[i]))
      return 0;
  const char* p = report + report_flags;
  for (int i = 0; i < report_numbers && p; i++)
    p = number_field(p);
  return p && *p == 0;
}

int practice_settings_report(int session_id, const char* name, const char* line)
{
  const char* report = practice_command_rest(line, "rvlstatus");
  if (!report)
    return 0;
  char escaped[200];
  if (practice_settings_report_valid(report))
    practice_log("session %d: %s reports settings '%s'", session_id, name,
                 tesk_log_escape(report, escaped, sizeof escaped));
  else
    practice_log("session %d: %s sent a malformed settings report '%s'", session_id, name,
                 tesk_log_escape(report, escaped, sizeof escaped));
  return 1;
}

int practice_settings_config(practice_output& out, const char* line)
{
  const char* command = practice_command_rest(line, "config");
  if (!command)
    return 0;
  if (!command[0] || !practice_wire_tag(out, "config", command))
    practice_wire_text(out, "Usage: config <target> <enable|disable|flash>\n");
  else
    practice_wire_text(out, "The server has sent your client a configuration command.\n");
  return 1;
}
