#pragma once
// The "config" tag: the server switches a panel on or off or makes it flash.
// The payload is "<target> <action>"; both words are compared ignoring case.
// Settings change through the store's setters (which report back to the server);
// the automap switch and the flashing go through tesk_server_config_host.

// What a config command acts on besides the settings store.
class tesk_server_config_host
{
public:
  virtual ~tesk_server_config_host() = default;
  virtual int automap_enabled() = 0;                       // 1 while the automap is switched on
  virtual void set_automap_display_enable(int on) = 0;     // stores, checks the item, lays out
  virtual void flash_automap() = 0;
  virtual void flash_hint_buttons() = 0;                   // all twelve
  virtual void flash_status_display() = 0;                 // the HP bars
  virtual void flash_popup_buttons() = 0;                  // every button on the bar
  virtual void flash_main_display() = 0;
  virtual void flash_input_window() = 0;
};

// Result of tesk_config_cmd_process.
enum tesk_config_cmd_result
{
  TESK_CONFIG_CMD_IGNORED = 0,     // null, empty, no action word, unknown target or action (logged)
  TESK_CONFIG_CMD_DONE = 1,        // the action ran (a setter may still find nothing to change)
};

// Runs one config payload; see the file comment. Never uses the payload as a format.
int tesk_config_cmd_process(const char* command, tesk_server_config_host& host);
