// Fuzz entry for the payload parsers the panels and the server's "config" tag own
// (the dispatcher hands them the data untouched): the first byte picks the parser,
// the rest up to a NUL is the payload, as the stream decoder delivers it. Each
// result is checked against what the parser promises its caller.
#include "client/panels/buttons/button_payloads.h"
#include "client/panels/buttons/fkey_description.h"
#include "client/panels/group/group_members.h"
#include "client/panels/popups/popup_definition.h"
#include "client/panels/status/status_bar_payloads.h"
#include "client/server_config/config_command.h"
#include "tesk_client_core/debug_log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

enum parser_pick
{
  pick_skystate,
  pick_icons,
  pick_group,
  pick_fkey_tag,
  pick_hint_tag,
  pick_fkey_payload,
  pick_hint_payload,
  pick_fkey_description,
  pick_window_create,
  pick_config,
  pick_count,
};

void require(bool condition)
{
  if (!condition)
    abort();
}

int has_byte(const char* text, const char* bytes)
{
  return strpbrk(text, bytes) != nullptr;
}

class null_host : public tesk_server_config_host
{
public:
  int automap_enabled() override { return automap; }
  void set_automap_display_enable(int on) override { automap = on; }
  void flash_automap() override {}
  void flash_hint_buttons() override {}
  void flash_status_display() override {}
  void flash_popup_buttons() override {}
  void flash_main_display() override {}
  void flash_input_window() override {}
  int automap = 0;
};

void check_skystate(const char* payload)
{
  tesk_sky_view view;
  static char text[tesk_time_text_capacity];
  int result = tesk_parse_skystate(payload, &view, text);
  require(result == TESK_SKYSTATE_OK || result == TESK_SKYSTATE_BAD_TERRAIN || result == TESK_SKYSTATE_BAD_MINUTE);
  if (result == TESK_SKYSTATE_OK) {
    require(memchr(text, '\0', sizeof text) != nullptr);
    require(view.outside == 0 || view.outside == 1);
    require(view.sky_visible == 0 || view.sky_visible == 1);
    require(view.overcast == 0 || view.overcast == 1);
  }
}

void check_icons(const char* payload)
{
  int icons[tesk_icon_count];
  memset(icons, 0x55, sizeof icons);
  tesk_parse_icons(payload, icons);
  for (int on : icons)
    require(on == 0 || on == 1);
}

void check_group(const char* payload)
{
  tesk_group_members members;
  members.parse(payload);
  require(members.count() >= 0 && members.count() <= tesk_group_members::max_members);
  int seen = 0;
  for (const hpbar_display_data* m = members.first(); m; m = m->next) {
    require(memchr(m->name, '\0', sizeof m->name) != nullptr);
    require(!strchr(m->name, '\n'));
    require(m->kind == TESK_MEMBER_FULL || m->kind == TESK_MEMBER_DOT || m->kind == TESK_MEMBER_DASH);
    seen++;
  }
  require(seen == members.count());
  tesk_group_rows rows;
  for (int y = -1; y <= tesk_group_height(members, rows); y += 7)
    tesk_group_member_at(members, rows, y);
}

void check_fkey_tag(const char* payload)
{
  std::string tag = std::string("bf") + payload;
  int number = -1;
  int result = tesk_fkey_tag_number(tag.c_str(), &number);
  require(result == TESK_BUTTON_TAG_BOGUS || result == TESK_BUTTON_TAG_SELECT || result == TESK_BUTTON_TAG_IGNORE);
  if (result == TESK_BUTTON_TAG_SELECT)
    require(number >= 1 && number <= tesk_fkey_count);
}

void check_hint_tag(const char* payload)
{
  std::string tag = std::string("b") + payload;
  int number = -1;
  int result = tesk_hint_tag_number(tag.c_str(), &number);
  require(result == TESK_BUTTON_TAG_BOGUS || result == TESK_BUTTON_TAG_SELECT || result == TESK_BUTTON_TAG_IGNORE);
  if (result == TESK_BUTTON_TAG_SELECT)
    require(number >= 1 && number <= tesk_hint_count);
}

void check_fkey_payload(const char* payload)
{
  Buffer text;
  if (tesk_parse_fkey_payload(payload, text) == 1)
    require(text.length() > 0 && !strchr(text.text(), '\n'));
  else
    require(text.length() == 0);
}

void check_hint_payload(const char* payload)
{
  Buffer label;
  Buffer command;
  if (tesk_parse_hint_payload(payload, label, command) == 1) {
    require(command.length() > 0);
    require(!has_byte(command.text(), "\r\n") && !strchr(label.text(), '\n'));
  } else {
    require(label.length() == 0 && command.length() == 0);
  }
}

// The button's width in characters comes from the payload's first byte.
void check_fkey_description(const char* payload)
{
  int width = payload[0] ? (unsigned char)payload[0] % 40 : 0;
  const char* text = payload[0] ? payload + 1 : payload;
  tesk_fkey_description description;
  description.build(text, [width](const char* s) { return std::min(width, (int)strlen(s)); });
  require(description.line1.length() <= (int)strlen(text));
  require(description.line2.length() <= tesk_fkey_line2_max);
}

void check_window_create(const char* payload)
{
  tesk_popup_definition d;
  if (tesk_parse_popup_definition(payload, &d) != 1)
    return;
  require(!d.name.empty() && (int)d.name.size() <= tesk_popup_definition::name_max);
  for (unsigned char c : d.name)
    require(c >= 0x20 && c != 0x7f);
  require((int)d.title.size() <= tesk_popup_definition::title_max);
  require((int)d.command.size() <= tesk_popup_definition::command_max);
  require(d.columns >= 1 && d.columns <= tesk_popup_definition::max_columns);
  require(d.rows >= 1 && d.rows <= tesk_popup_definition::max_rows);
}

void check_config(const char* payload)
{
  null_host host;
  int result = tesk_config_cmd_process(payload, host);
  require(result == TESK_CONFIG_CMD_IGNORED || result == TESK_CONFIG_CMD_DONE);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  tesk_client_debug_log_level = 0;
  // As the decoder delivers it: the data ends at the first NUL, at most 14999 bytes.
  std::string payload((const char*)data + 1, size - 1);
  payload = payload.substr(0, strlen(payload.c_str())).substr(0, 14999);
  const char* p = payload.c_str();
  switch (data[0] % pick_count) {
  case pick_skystate: check_skystate(p); break;
  case pick_icons: check_icons(p); break;
  case pick_group: check_group(p); break;
  case pick_fkey_tag: check_fkey_tag(p); break;
  case pick_hint_tag: check_hint_tag(p); break;
  case pick_fkey_payload: check_fkey_payload(p); break;
  case pick_hint_payload: check_hint_payload(p); break;
  case pick_fkey_description: check_fkey_description(p); break;
  case pick_window_create: check_window_create(p); break;
  case pick_config: check_config(p); break;
  }
  return 0;
}
