#pragma once
// The process-wide configuration store: the per-character records with the
// current one, the install-wide values (client identifier, sound, voting
// reminders) and the system file "gloamreach.cfg" in the configuration
// directory. Every part of the client reads its settings through the static
// getters at the moment of use; the setters store a value and tell the windows
// through the installed tesk_config_listener (menu check marks, panels, layout,
// and config_update_pending so the server hears of the change).
//
// Entry points: load_system_config() once at start-up (after the configuration
// directory and the global fonts exist), save_system_config() from the save
// timer every 5 minutes and at shutdown, RConfig::UseConfig(name) at login.
// Saves are atomic: a failed save leaves the previous files whole and is logged.

#include "client/config/character_config.h"
#include "client/config/config_listener.h"
#include "tesk_core/buffer.h"

#include <cstdio>
#include <memory>
#include <vector>

class tesk_xml_reader;
class tesk_xml_writer;

constexpr int tesk_uuid_capacity = 33;     // 32 characters and the NUL
constexpr int tesk_voting_url_count = 16;

struct tesk_voting_url
{
  char* name;
  char* url;
};

// The client's identifier, sent in the handshake; empty until loaded or created.
extern char global_uuid[tesk_uuid_capacity];
extern int global_uuid_create_time;            // seconds since the epoch
extern int global_last_voting_time;
extern int global_last_voting_reminder_time;
extern int global_voting_reminder_enable;
// Kept and written back only; nothing else in the client reads them.
extern tesk_voting_url voting_urls[tesk_voting_url_count];

// Reads the store at start-up; also removes stale files of older versions.
void load_system_config();
// Writes the system file and every named character's file; 1 when all are whole on disk.
int save_system_config();

class RConfig
{
public:
  static constexpr int uuid_length = tesk_uuid_capacity - 1;
  static constexpr int header_line_capacity = 10000;
  static constexpr int name_capacity = 1000;      // bytes of a name read from the system file
  // A settings file is a few kilobytes; a larger one is damaged or hostile and is kept
  // aside as unreadable instead of being read.
  static constexpr long long max_file_size = 1024 * 1024;
  // Characters with settings of their own; a new name beyond this uses the current settings.
  static constexpr int max_character_records = 500;

  static RConfig* Instance();

  // Hooks into the windows and the fonts; null uninstalls.
  static void set_listener(tesk_config_listener* listener);
  static void set_font_hook(tesk_config_font_hook hook);
  // The installed listener, or null.
  static tesk_config_listener* listener();
  // Drops every record and install-wide value (a fresh process, for tests).
  static void forget_all();

  // The store's file: the configuration directory + "/gloamreach.cfg". 0 without a directory.
  static int system_file_path(Buffer& out);

  // 1 when the file could be used; 0 when it was missing or unreadable (an
  // unreadable file is kept beside as "<name>.bad" and defaults are used).
  int load_system_config_file();
  // 1 when the system file and every named character's file are whole on disk.
  int save_system_config_file();
  // Reads the children of "system_config_list"; 1 when its closing tag was reached.
  int load_xml_system_config(tesk_xml_reader* reader, Buffer& curr_config);
  // Writes the list and every named record's own file; 1 when every record file was saved.
  int save_xml_system_config(tesk_xml_writer* writer);
  // Reads one "single_config"; the stored record, or null when dropped.
  character_config* load_xml_single_system_config(tesk_xml_reader* reader, const char* expected_name);

  character_config* add(const character_config& config);
  character_config* get_only(const char* name);
  character_config* get_or_load(const char* name);
  character_config* create_new_config(const char* name, character_config* current_config);
  void setup_default_config(const char* name);
  character_config* current() const { return current_; }
  int record_count() const { return (int)records_.size(); }

  // Makes the character's record current at login (loaded, or made from the current one).
  static void UseConfig(const char* name);
  static void apply_font();
  static void RefreshPrefs();
  static void RefreshThemes();
  static void UseDefaultPrefs();

  static void create_default_uuid();
  // Adopts an identifier from the server and saves at once; an empty one makes
  // a default identifier, an invalid one is refused. 1 when text was adopted.
  static int set_uuid(const char* text);
  // 1 to 32 printable characters without spaces.
  static int is_valid_uuid(const char* text);

  static popup_data GetPopupData(const char* name);
  static void SavePopupData(const popup_data& data);

  static const char* GetFontName();
  static int GetFontSize();
  static void SetFont(const char* description, int size);
  static const char* GetButtonFontName();
  static int GetButtonFontSize();
  static void SetButtonFont(const char* description, int size);

  static int GetKeypadWalking();
  static void SetKeypadWalking(int v);
  static int GetUrlHotlinking();
  static void SetUrlHotlinking(int v);
  static int GetCompactMode();
  static void SetCompactMode(int v);
  static int GetCommandPushthrough();
  static void SetCommandPushthrough(int v);
  static int GetLocalEcho();
  static void SetLocalEcho(int v);
  static int GetCommandSeparator();
  static void SetCommandSeparator(int v);
  static int GetButtonTooltips();
  static void SetButtonTooltips(int v);
  static int GetDirectionButton();
  static void SetDirectionButton(int v);
  static int GetHintButton();
  static void SetHintButton(int v);
  static int GetFkeyButton();
  static void SetFkeyButton(int v);
  static int GetStatusBar();
  static void SetStatusBar(int v);
  static int GetSkyBar();
  static void SetSkyBar(int v);
  static int GetExpDisplay();
  static void SetExpDisplay(int v);
  static int GetHpbarEnable();
  static void SetHpbarEnable(int v);
  static int GetEnemyHpbarEnable();
  static void SetEnemyHpbarEnable(int v);
  static int GetPopupDisplay();
  static void SetPopupDisplay(int v);
  static int GetMwScrollbar();
  static void SetMwScrollbar(int v);
  static int GetLockingScrollback();
  static void SetLockingScrollback(int v);
  static int GetGroupStatus();
  static void SetGroupStatus(int v);
  static int UseGroupStatusInvertedBars();
  static void SetGroupStatusInvertedBars(int v);
  static int GetLayout();
  static void SetLayout(int v);
  static int GetButtonTheme();
  static void SetButtonTheme(int v);
  static int GetBackgroundColor();
  static void SetBackgroundColor(int v);
  static int GetFontColors();
  static void SetFontColors(int v);
  static int GetBackgroundStyle();
  static void SetBackgroundStyle(int v);
  static int GetAutomapDocked();
  static void SetAutomapDocked(int v);
  static int GetAutomapEnable();
  static void SetAutomapEnable(int v);
  static int GetAutomapSize();
  static void SetAutomapSize(int v);
  static int GetInputHeight();
  static void SetInputHeight(int v);
  static int GetChannelWindow();
  static void SetChannelWindow(int v);
  static int GetChannelHeight();
  static void SetChannelHeight(int v);
  static int GetChannelDupe();
  static void SetChannelDupe(int v);
  static int GetColorFlash();
  static void SetColorFlash(int v);
  static int GetSystemAudio();
  static void SetSystemAudio(int v);

  // Speech, for the whole install: on or off, the rate (-100..100, 0 the service's own),
  // the voice ("" the service's own) and the chat channels spoken besides the main
  // output (names separated by spaces). Texts are cut at their capacity.
  static constexpr int speech_voice_capacity = 64;
  static constexpr int speech_channels_capacity = 512;
  static int GetSpeechEnable();
  static void SetSpeechEnable(int v);
  static int GetSpeechRate();
  static void SetSpeechRate(int v);               // clamped to -100..100
  static const char* GetSpeechVoice();
  static void SetSpeechVoice(const char* name);   // printable characters only
  static const char* GetSpeechChannels();
  static void SetSpeechChannels(const char* names);

  // Menu items of button themes, background colours and background styles; 0 for unknown values.
  static int button_theme_menu_item(int theme);
  static int background_color_menu_item(int theme);
  static int background_style_menu_item(int style);

private:
  RConfig() = default;

  int keep_unreadable(const char* path, const char* what);
  // Opens a settings file for reading; null when missing, or (with *too_large set,
  // logged) when it is larger than max_file_size.
  static FILE* open_settings_file(const char* path, int* too_large);

  std::vector<std::unique_ptr<character_config>> records_;
  character_config* current_ = nullptr;
  int system_audio_ = 1;
  void reset_speech();
  int speech_enable_ = 0;
  int speech_rate_ = 0;
  char speech_voice_[speech_voice_capacity] = "";
  char speech_channels_[speech_channels_capacity] = "";
  tesk_config_listener* listener_ = nullptr;
  tesk_config_font_hook font_hook_ = nullptr;
};
