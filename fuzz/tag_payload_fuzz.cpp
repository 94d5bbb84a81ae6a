// Fuzz entry for the tag dispatcher's payload parsers: the first byte picks a tag
// name (or, past the table, the rest up to a NUL is the name), the remaining bytes are
// its data, as the stream decoder would deliver them. The frame's side only checks
// that every value that reaches a panel is in range.
#include "client/tags/output_routing.h"
#include "client/tags/output_sink.h"
#include "client/tags/tag_dispatcher.h"
#include "tesk_client_core/debug_log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const tag_names[] = {"login",   "map",    "walkfail", "dirs",     "areaname", "combat", "ncombat",
                                 "uuid",    "enemyhp", "group",   "xpp",      "event",    "hp",     "sound",
                                 "bclear",  "window_create", "append", "unappend", "chdiv", "chudiv", "divert",
                                 "undivert", "config", "skystate", "icons",   "b3",       "bf12",   "b0"};
constexpr int tag_name_count = sizeof tag_names / sizeof tag_names[0];

void check_value(int value)
{
  if (value > tesk_tag_dispatcher::max_status_value || value < -tesk_tag_dispatcher::max_status_value)
    abort();
}

class null_sink : public tesk_output_sink
{
public:
  void write_text(const char*, int length) override
  {
    if (length < 0)
      abort();
  }
  void refresh() override {}
  void suspend_updates() override {}
  void resume_updates() override {}
  void clear_scrollback() override {}
  int scroll_position() override { return 0; }
  void disable_and_set_scroll_position(int) override {}
  void scroll_to_bottom() override {}
  void reset_colors() override {}
  void parse_colorflash(const char*) override {}
};

class checking_target : public tesk_tag_target,
                        public tesk_status_display_panel,
                        public tesk_status_bar_panel,
                        public tesk_group_panel,
                        public tesk_direction_panel,
                        public tesk_button_panels,
                        public tesk_popup_panel,
                        public tesk_automap_panel
{
public:
  tesk_tag_settings tag_settings() override { return settings; }
  void set_login_state(int state) override
  {
    if (state < 0 || state > 3)
      abort();
  }
  void set_config_update_pending() override {}
  int64_t ping_sent_time() override { return ping; }
  void set_ping_sent_time(int64_t microseconds) override { ping = microseconds; }
  void set_frame_title(const char* title) override
  {
    if (strlen(title) >= strlen(tesk_tag_dispatcher::title_prefix) + tesk_tag_dispatcher::player_name_capacity)
      abort();
  }
  void use_player_config(const char* name) override
  {
    if (strchr(name, '\n') || strlen(name) >= tesk_tag_dispatcher::player_name_capacity)
      abort();
  }
  void swap_history(int) override {}
  void enable_automap() override {}
  void enable_echo() override {}
  void relayout() override {}
  void set_uuid(const char*) override {}
  void play_sound_tag(const char*) override {}
  void config_cmd_process(const char*) override {}
  tesk_status_display_panel& status_display() override { return *this; }
  tesk_status_bar_panel& status_bar() override { return *this; }
  tesk_group_panel& group_display() override { return *this; }
  tesk_direction_panel& direction_buttons() override { return *this; }
  tesk_button_panels& buttons() override { return *this; }
  tesk_popup_panel& popups() override { return *this; }
  tesk_automap_panel& automap() override { return *this; }

  // Status display: every stored number within range.
  tesk_status_values& values() override { return values_; }
  void repaint_values() override
  {
    for (int v : values_.health)
      check_value(v);
    for (int v : values_.exp)
      check_value(v);
    check_value(values_.enemy_health);
    if (strlen(values_.enemy_name) >= (size_t)tesk_status_values::enemy_name_capacity)
      abort();
  }
  void show_panel(int) override {}

  void update_sky_display(const char*) override {}
  void update_icon_display(const char*) override {}
  void record_ping_time(int milliseconds) override
  {
    if (milliseconds < 0)
      abort();
  }
  void repaint_bar() override {}
  void show_sky_bar(int) override {}

  void update(const char*) override {}

  void enable() override {}
  void disable() override {}
  void enable_exits(int exits) override
  {
    if (exits < 0 || exits >= 1 << 10)
      abort();
  }

  void clear_hint_buttons() override {}
  void setup_hint_button(const char*, const char*) override {}
  void setup_fkey_button(const char*, const char*) override {}
  void enable_fkey_buttons(int) override {}

  void create_window(const char*) override {}
  tesk_output_sink* find_display(const char* name) override { return name[0] == 'p' ? &popup : nullptr; }

  void map_data(const char* data, int length) override
  {
    if (length < 0 || (int)strlen(data) > length)
      abort();
  }
  void walk_fail(const char*, int) override {}
  void set_area_name(const char*) override {}
  void set_combat_mode(const char*) override {}
  void clear_combat_mode(const char*) override {}
  void set_exit_mask(int exits) override { enable_exits(exits); }

  tesk_tag_settings settings;
  int64_t ping = 0;
  tesk_status_values values_;
  null_sink popup;
};

int64_t fixed_clock()
{
  return 5000000;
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
  checking_target target;
  target.settings.hpbar = data[0] & 1;
  target.settings.exp_display = (data[0] >> 1) & 1;
  target.settings.enemy_hpbar = (data[0] >> 2) & 1;
  target.settings.color_flash = 1;
  null_sink main_output;
  tesk_output_routing routing(main_output);
  tesk_tag_dispatcher dispatcher(target, routing, fixed_clock);

  // Several tags per input, separated by 0xFF bytes, each led by its name byte.
  std::string rest((const char*)data + 1, size - 1);
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('\xff', start);
    if (end == std::string::npos)
      end = rest.size();
    std::string tag = rest.substr(start, end - start);
    start = end + 1;
    if (tag.empty())
      continue;
    std::string name;
    std::string payload;
    unsigned char pick = (unsigned char)tag[0];
    if (pick < tag_name_count) {
      name = tag_names[pick];
      payload = tag.substr(1);
    } else {
      size_t nul = tag.find('\0');
      name = tag.substr(1, nul == std::string::npos ? std::string::npos : nul - 1);
      payload = nul == std::string::npos ? "" : tag.substr(nul + 1);
    }
    // As the decoder delivers it: no NUL inside the data it counts, at most 14999 bytes.
    payload = payload.substr(0, strlen(payload.c_str())).substr(0, 14999);
    dispatcher.process_tagged_data(name.c_str(), payload.c_str(), (int)payload.size());
  }
  return 0;
}
