#include "tools/practice_server/player_status.h"

#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <memory>

namespace {

const char* const chat_lines[] = {
  "[gossip] Warden: Welcome to the practice grounds.\n",
  "[gossip] Warden: Nothing here can hurt you.\n",
};

int encode(practice_output& out)
{
  int ok = 1;
  ok &= practice_wire_tag(out, "hp", practice_status_hp);
  ok &= practice_wire_tag(out, "xpp", practice_status_xpp);
  ok &= practice_wire_tag(out, "skystate", practice_status_sky);
  ok &= practice_wire_tag(out, "icons", practice_status_icons);
  ok &= practice_wire_tag(out, "dirs", practice_status_dirs);
  for (const char* line : chat_lines) {
    ok &= practice_wire_tag(out, "chdiv", practice_chat_channel);
    ok &= practice_wire_text(out, line);
    ok &= practice_wire_empty_tag(out, "chudiv");
  }
  return ok;
}

}  // namespace

int practice_send_player_status(practice_output& out)
{
  // Built apart first, so a full queue gets all of it or none.
  std::unique_ptr<practice_output> whole(new practice_output);
  if (!encode(*whole))
    return 0;
  return out.append(whole->data(), whole->length());
}
