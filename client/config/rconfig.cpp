#include "client/config/rconfig.h"

#include "client/layout/mw_layout.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/atomic_file.h"
#include "tesk_core/file_backup.h"
#include "tesk_core/files.h"
#include "tesk_core/random.h"
#include "tesk_core/xml_reader.h"
#include "tesk_core/xml_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

char global_uuid[tesk_uuid_capacity];
int global_uuid_create_time = 0;
int global_last_voting_time = 0;
int global_last_voting_reminder_time = 0;
int global_voting_reminder_enable = 1;
tesk_voting_url voting_urls[tesk_voting_url_count];

namespace {

const char* const system_file_name = "/gloamreach.cfg";
const char* const system_file_stem = "gloamreach";

character_config* cur()
{
  return RConfig::Instance()->current();
}

int now()
{
  return (int)time(nullptr);
}

void replace_text(char*& field, const char* text)
{
  char* copy = text ? strdup(text) : nullptr;
  free(field);
  field = copy;
}

void reset_install_values()
{
  global_uuid[0] = 0;
  global_uuid_create_time = 0;
  global_last_voting_time = 0;
  global_last_voting_reminder_time = 0;
  global_voting_reminder_enable = 1;
  for (tesk_voting_url& v : voting_urls) {
    replace_text(v.name, nullptr);
    replace_text(v.url, nullptr);
  }
}

// Index of a "vote_menuN_name" / "vote_menuN_url" tag, or -1.
int vote_index(const char* tag, const char* suffix)
{
  const char* prefix = "vote_menu";
  size_t prefix_length = strlen(prefix);
  if (strncasecmp(tag, prefix, prefix_length) != 0)
    return -1;
  const char* p = tag + prefix_length;
  int index = 0;
  int digits = 0;
  while (*p >= '0' && *p <= '9' && digits < 3) {
    index = index * 10 + (*p - '0');
    p++;
    digits++;
  }
  if (digits == 0 || index >= tesk_voting_url_count || !tesk_xml_tag_is(p, suffix))
    return -1;
  return index;
}

}  // namespace

// ---- the store itself ------------------------------------------------------

RConfig* RConfig::Instance()
{
  static RConfig* instance = new RConfig();
  return instance;
}

void RConfig::set_listener(tesk_config_listener* listener)
{
  Instance()->listener_ = listener;
}

tesk_config_listener* RConfig::listener()
{
  return Instance()->listener_;
}

void RConfig::set_font_hook(tesk_config_font_hook hook)
{
  Instance()->font_hook_ = hook;
}

void RConfig::forget_all()
{
  RConfig* s = Instance();
  s->records_.clear();
  s->current_ = nullptr;
  s->system_audio_ = 1;
  s->reset_speech();
  s->listener_ = nullptr;
  s->font_hook_ = nullptr;
  reset_install_values();
}

int RConfig::system_file_path(Buffer& out)
{
  const char* directory = tesk_client_get_config_directory_path();
  if (!directory)
    return 0;
  out.append(directory);
  out.append(system_file_name);
  return 1;
}

FILE* RConfig::open_settings_file(const char* path, int* too_large)
{
  *too_large = 0;
  FILE* file = fopen(path, "rb");
  if (!file)
    return nullptr;
  struct stat info;
  if (fstat(fileno(file), &info) == 0 && info.st_size > max_file_size) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig, settings file '%s' holds %lld bytes, more than the %lld a "
                             "settings file may have.\n",
                             path, (long long)info.st_size, max_file_size);
    fclose(file);
    *too_large = 1;
    return nullptr;
  }
  return file;
}

int RConfig::keep_unreadable(const char* path, const char* what)
{
  Buffer backup;
  if (tesk_keep_unreadable_file(path, &backup)) {
    tesk_log(TESK_LOG_ERROR, "Warning in RConfig, unreadable %s file '%s' kept as '%s'; using defaults.\n", what,
                             path, backup.text());
    return 1;
  }
  tesk_log(TESK_LOG_ERROR, "Warning in RConfig, unreadable %s file '%s' could not be kept aside; using defaults.\n",
                           what, path);
  return 0;
}

int RConfig::load_system_config_file()
{
  const char* directory = tesk_client_get_config_directory_path();
  if (!directory) {
    tesk_log(TESK_LOG_ERROR, "Unable to load system config - no config file directory.\n");
    return 0;
  }
  Buffer stale(directory);
  stale.append("/sound_version.cfg");
  unlink(stale.text());

  Buffer path;
  system_file_path(path);
  tesk_log(TESK_LOG_VERBOSE, "load_system_config_file() - using core config file name '%s'.\n", path.text());
  Buffer curr_config;
  int used = 0;
  int too_large = 0;
  FILE* file = open_settings_file(path.text(), &too_large);
  int present = file || too_large;
  if (!present) {
    tesk_log(TESK_LOG_ERROR, "Unable to load system config - cannot open config file '%s'.\n", path.text());
  } else if (file) {
    tesk_xml_file_reader reader(file);
    char* line = (char*)malloc(header_line_capacity);
    int readable = 0;
    if (!line || !fget_line(file, line, header_line_capacity) || !reader.check_xml_header_string(line)) {
      tesk_log(TESK_LOG_ERROR, "Warning in load_system_config_file() - bad XML header, bailing.\n");
    } else {
      char tag[tesk_xml_reader::tag_capacity];
      while (!reader.end_of_input()) {
        if (!reader.read_tag(tag, sizeof tag))
          continue;
        if (tesk_xml_tag_is(tag, "system_config_list")) {
          readable = load_xml_system_config(&reader, curr_config);
        } else {
          tesk_log(TESK_LOG_ERROR, "RConfig::load_system_config_file() got unknown tag '%s'\n", tag);
          reader.skip_data();
        }
      }
    }
    free(line);
    fclose(file);
    used = readable;
  }
  if (present && !used) {
    // Nothing half-read is trusted; the file stays beside for the player.
    keep_unreadable(path.text(), "system config");
    records_.clear();
    current_ = nullptr;
    system_audio_ = 1;
    reset_speech();
    reset_install_values();
    curr_config.clear();
  }
  if (!global_uuid[0]) {
    create_default_uuid();
    tesk_log(TESK_LOG_VERBOSE, "load_system_config_file() - created default uuid '%s'.\n", global_uuid);
  }
  setup_default_config(curr_config.text());
  apply_font();
  return used;
}

int RConfig::load_xml_system_config(tesk_xml_reader* reader, Buffer& curr_config)
{
  char text[name_capacity];
  return tesk_xml_read_children(reader, [&](const char* tag) {
    int ignored = 0;
    int index;
    if (tesk_xml_tag_is(tag, "curr_config")) {
      if (reader->read_data(text, sizeof text)) {
        curr_config.clear();
        curr_config.append(text);
      }
    } else if (tesk_xml_tag_is(tag, "system_audio_enable")) {
      reader->read_data(&system_audio_);
    } else if (tesk_xml_tag_is(tag, "speech_enable")) {
      reader->read_data(&speech_enable_);
    } else if (tesk_xml_tag_is(tag, "speech_rate")) {
      if (reader->read_data(&index))
        SetSpeechRate(index);
    } else if (tesk_xml_tag_is(tag, "speech_voice")) {
      if (reader->read_data(text, sizeof text))
        SetSpeechVoice(text);
    } else if (tesk_xml_tag_is(tag, "speech_channels")) {
      if (reader->read_data(text, sizeof text))
        SetSpeechChannels(text);
    } else if (tesk_xml_tag_is(tag, "bootloader_version")) {
      reader->read_data(text, sizeof text);
    } else if (tesk_xml_tag_is(tag, "autoupdate_executable1_state") ||
               tesk_xml_tag_is(tag, "autoupdate_executable2_state")) {
      reader->read_data(&ignored);
    } else if (tesk_xml_tag_is(tag, "single_config")) {
      load_xml_single_system_config(reader, nullptr);
    } else if (tesk_xml_tag_is(tag, "uuid")) {
      if (reader->read_data(text, sizeof text)) {
        if (is_valid_uuid(text)) {
          strcpy(global_uuid, text);
          tesk_log(TESK_LOG_VERBOSE, "load_xml_system_config() - loaded uuid '%s'.\n", global_uuid);
        } else {
          tesk_log(TESK_LOG_ERROR, "Warning in load_xml_system_config(), refused invalid uuid '%s'.\n",
                                   tesk_escaped(text).text());
        }
      }
    } else if (tesk_xml_tag_is(tag, "uuid_create_time")) {
      reader->read_data(&global_uuid_create_time);
    } else if (tesk_xml_tag_is(tag, "last_voting_time")) {
      reader->read_data(&global_last_voting_time);
    } else if (tesk_xml_tag_is(tag, "last_voting_reminder_time")) {
      reader->read_data(&global_last_voting_reminder_time);
    } else if (tesk_xml_tag_is(tag, "voting_reminders")) {
      reader->read_data(&global_voting_reminder_enable);
    } else if ((index = vote_index(tag, "_name")) >= 0) {
      if (reader->read_data(text, sizeof text))
        replace_text(voting_urls[index].name, text);
    } else if ((index = vote_index(tag, "_url")) >= 0) {
      if (reader->read_data(text, sizeof text))
        replace_text(voting_urls[index].url, text);
    } else {
      reader->skip_data();
    }
  });
}

character_config* RConfig::load_xml_single_system_config(tesk_xml_reader* reader,
                                                         const char* expected_name)
{
  character_config loaded;
  if (!loaded.load_config_xml(reader)) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::load_xml_single_system_config(), config cut short.  Ignoring.\n");
    return nullptr;
  }
  if (!loaded.has_name()) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::load_xml_single_system_config(), missing name for loaded config.  "
                             "Ignoring.\n");
    return nullptr;
  }
  if (expected_name && !loaded.is_name(expected_name)) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::load_xml_single_system_config(), got bad name '%s' for loaded "
                             "config '%s'.\n",
                             tesk_escaped(loaded.name).text(), tesk_escaped(expected_name).text());
    return nullptr;
  }
  character_config* stored = add(loaded);
  tesk_log(TESK_LOG_VERBOSE, "RConfig::load_xml_single_system_config() - Font size %d, '%s'.\n", stored->font_size,
                             tesk_escaped(stored->font).text());
  tesk_log(TESK_LOG_VERBOSE, "RConfig::load_xml_single_system_config() - Button font size %d, '%s'.\n",
                             stored->button_font_size, tesk_escaped(stored->button_font).text());
  return stored;
}

int RConfig::save_system_config_file()
{
  Buffer path;
  if (!system_file_path(path)) {
    tesk_log(TESK_LOG_ERROR, "Unable to save system config - no config file directory.\n");
    return 0;
  }
  tesk_atomic_file file;
  if (!file.open(path.text())) {
    tesk_log(TESK_LOG_ERROR, "Unable to save system config - cannot open config file '%s'.\n", path.text());
    return 0;
  }
  tesk_xml_file_writer writer(file.file());
  if (writer.print_standard_header() <= 0) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::save_system_config_file(), unable to write to system config file "
                             "'%s'.\n",
                             path.text());
    return 0;
  }
  int records_saved = save_xml_system_config(&writer);
  if (writer.write_failed() || !file.commit()) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::save_system_config_file(), unable to write to system config file "
                             "'%s'; the previous file is kept.\n",
                             path.text());
    return 0;
  }
  return records_saved;
}

int RConfig::save_xml_system_config(tesk_xml_writer* writer)
{
  writer->start_tag("system_config_list", 1, nullptr);
  writer->write_leaf("uuid", global_uuid);
  writer->write_leaf("uuid_create_time", global_uuid_create_time);
  if (current_ && current_->has_name())
    writer->write_leaf("curr_config", current_->name);
  writer->write_leaf("system_audio_enable", system_audio_);
  writer->write_leaf("speech_enable", speech_enable_);
  writer->write_leaf("speech_rate", speech_rate_);
  writer->write_leaf("speech_voice", speech_voice_);
  writer->write_leaf("speech_channels", speech_channels_);
  writer->write_leaf("last_voting_time", global_last_voting_time);
  writer->write_leaf("last_voting_reminder_time", global_last_voting_reminder_time);
  writer->write_leaf("voting_reminders", global_voting_reminder_enable);
  for (int i = 0; i < tesk_voting_url_count; i++) {
    if (!voting_urls[i].name)
      continue;
    char tag[32];
    snprintf(tag, sizeof tag, "vote_menu%d_name", i);
    writer->write_leaf(tag, voting_urls[i].name);
    snprintf(tag, sizeof tag, "vote_menu%d_url", i);
    writer->write_leaf(tag, voting_urls[i].url ? voting_urls[i].url : "");
  }
  writer->end_tag("system_config_list", 1);
  writer->print_blank_line();

  int all_saved = 1;
  for (const auto& record : records_)
    if (record->has_name() && !record->save_config_xml())
      all_saved = 0;
  return all_saved;
}

character_config* RConfig::add(const character_config& config)
{
  character_config* existing = get_only(config.name);
  if (existing) {
    tesk_log(TESK_LOG_VERBOSE, "RConfig::add(), replacing config for %s.\n",
             tesk_escaped(config.name).text());
    *existing = config;
    return existing;
  }
  records_.push_back(std::make_unique<character_config>(config));
  return records_.back().get();
}

character_config* RConfig::get_only(const char* name)
{
  for (const auto& record : records_)
    if (record->is_name(name))
      return record.get();
  return nullptr;
}

character_config* RConfig::get_or_load(const char* name)
{
  character_config* found = get_only(name);
  if (found || !name || !name[0])
    return found;
  tesk_escaped shown(name);
  tesk_log(TESK_LOG_DEBUG, "RConfig::get_or_load() - trying load of config '%s'.\n", shown.text());

  Buffer stem;
  character_config_file_stem(name, stem);
  Buffer old_path;
  Buffer path;
  FILE* file = nullptr;
  int old_style = 0;
  // The system file sits where an old-style file of that name would: never read it as one.
  int too_large = 0;
  if (strcasecmp(stem.text(), system_file_stem) != 0 && character_config_file_path(name, 1, old_path))
    file = open_settings_file(old_path.text(), &too_large);
  if (file || too_large) {
    old_style = 1;
    path.append(old_path.text());
    tesk_log(TESK_LOG_ERROR, "RConfig::get_or_load() - got old style per-char config file '%s'.\n",
             path.text());
  } else if (character_config_file_path(name, 0, path)) {
    file = open_settings_file(path.text(), &too_large);
  }
  if (too_large) {
    keep_unreadable(path.text(), "character config");
    return nullptr;
  }
  if (!file) {
    tesk_log(TESK_LOG_DEBUG, "RConfig::get_or_load() - no config file for '%s'.\n", shown.text());
    return nullptr;
  }
  {
    tesk_xml_file_reader reader(file);
    char tag[tesk_xml_reader::tag_capacity];
    while (!reader.end_of_input()) {
      if (!reader.read_tag(tag, sizeof tag))
        continue;
      if (tesk_xml_tag_is(tag, "single_config"))
        load_xml_single_system_config(&reader, name);
      else
        reader.skip_data();
    }
  }
  fclose(file);

  found = get_only(name);
  if (!found) {
    keep_unreadable(path.text(), "character config");
  } else if (old_style) {
    // The old file goes only once its contents are safely in the new place.
    if (found->save_config_xml())
      unlink(old_path.text());
    else
      tesk_log(TESK_LOG_ERROR, "Warning in RConfig::get_or_load(), could not move '%s'; it is kept.\n",
                               old_path.text());
  }
  tesk_log(TESK_LOG_DEBUG, "RConfig::get_or_load() - load of config '%s' success.\n", shown.text());
  return found;
}

character_config* RConfig::create_new_config(const char* name, character_config* current_config)
{
  if (!current_config) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::create_new_config(), NULL old config?  Creating new.\n");
    character_config fresh;
    fresh.set_name(name);
    return add(fresh);
  }
  if (!current_config->has_name()) {
    tesk_log(TESK_LOG_VERBOSE, "RConfig::create_new_config() - attaching name '%s' to current blank config.\n",
                               tesk_escaped(name).text());
    current_config->set_name(name);
    return current_config;
  }
  if ((int)records_.size() >= max_character_records) {
    // Each record is kept for the whole run and saved to a file of its own: a server
    // sending endless new names must not fill memory and the folder.
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::create_new_config(), already %d characters; '%s' goes on with the "
                             "settings of '%s'.\n",
                             max_character_records, tesk_escaped(name).text(), tesk_escaped(current_config->name).text());
    return current_config;
  }
  tesk_log(TESK_LOG_VERBOSE, "RConfig::create_new_config() - making a copy of current config '%s' to create config "
                             "'%s'.\n",
                             tesk_escaped(current_config->name).text(), tesk_escaped(name).text());
  character_config copy(*current_config);
  copy.set_name(name);
  return add(copy);
}

void RConfig::setup_default_config(const char* name)
{
  if (name && name[0]) {
    tesk_log(TESK_LOG_VERBOSE, "RConfig::setup_default_config() - trying to use previous config '%s'.\n",
                               tesk_escaped(name).text());
    character_config* found = get_or_load(name);
    if (found) {
      current_ = found;
      return;
    }
    tesk_log(TESK_LOG_VERBOSE, "RConfig::setup_default_config() - unable to load or find previous config, using "
                               "default.\n");
  } else {
    tesk_log(TESK_LOG_VERBOSE, "RConfig::setup_default_config() - no previous config specified, using default.\n");
  }
  current_ = add(character_config());
}

void RConfig::UseConfig(const char* name)
{
  RConfig* s = Instance();
  // A repeated log-in as the character already in use changes nothing: the server may
  // repeat the tag, and refreshing every panel and font for each would stall the window.
  if (s->current_ && s->current_->has_name() && s->current_->is_name(name))
    return;
  character_config* chosen = s->get_or_load(name);
  if (!chosen)
    chosen = s->create_new_config(name, s->current_);
  s->current_ = chosen;
  RefreshThemes();
  RefreshPrefs();
  apply_font();
  if (s->listener_) {
    s->listener_->global_font_resync();
    s->listener_->button_font_resync();
  }
}

void RConfig::apply_font()
{
  character_config* c = cur();
  if (!c) {
    tesk_log(TESK_LOG_ERROR, "Error in RConfig::apply_font(), null current_char_cfg.\n");
    return;
  }
  tesk_config_font_hook hook = Instance()->font_hook_;
  if (hook)
    hook(c->font ? c->font : "", c->font_size, c->button_font ? c->button_font : "",
         c->button_font_size);
}

// ---- identifier --------------------------------------------------------------

int RConfig::is_valid_uuid(const char* text)
{
  if (!text)
    return 0;
  int length = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++, length++)
    if (*p <= ' ' || *p > '~' || length >= uuid_length)
      return 0;
  return length >= 1;
}

void RConfig::create_default_uuid()
{
  static const char digits[] = "0123456789abcdef";
  char made[tesk_uuid_capacity];
  for (int i = 0; i < uuid_length; i++)
    made[i] = digits[xrand(16)];
  memcpy(made, "DFLT", 4);
  made[uuid_length] = 0;
  strcpy(global_uuid, made);
  tesk_log(TESK_LOG_VERBOSE, "create_default_uuid() - created default uuid '%s'.\n", global_uuid);
}

int RConfig::set_uuid(const char* text)
{
  if (!text || !text[0]) {
    tesk_log(TESK_LOG_ERROR, "Error in set_uuid(), null string?\n");
    create_default_uuid();
    return 0;
  }
  if (!is_valid_uuid(text)) {
    tesk_log(TESK_LOG_ERROR, "Warning in set_uuid(), refused uuid '%s': 1 to 32 printable characters without "
                             "spaces are allowed.\n",
                             tesk_escaped(text).text());
    return 0;
  }
  // The server may repeat the tag at will: only a new value is worth a save (which
  // rewrites the system file and every character file).
  if (strcmp(global_uuid, text) == 0)
    return 1;
  strcpy(global_uuid, text);
  tesk_log(TESK_LOG_VERBOSE, "Changed uuid to '%s'.\n", global_uuid);
  global_uuid_create_time = now();
  global_last_voting_reminder_time = global_uuid_create_time;
  global_last_voting_time = global_uuid_create_time;
  save_system_config();
  return 1;
}

// ---- popups ------------------------------------------------------------------

popup_data RConfig::GetPopupData(const char* name)
{
  popup_data result;
  result.reset(name);
  character_config* c = cur();
  const popup_data* stored = c ? c->find_popup(name) : nullptr;
  if (stored) {
    result.x = stored->x;
    result.y = stored->y;
    result.text_width = stored->text_width;
    result.text_height = stored->text_height;
    result.width = stored->width;
    result.height = stored->height;
  }
  return result;
}

void RConfig::SavePopupData(const popup_data& data)
{
  character_config* c = cur();
  if (!c)
    return;
  popup_data* stored = c->find_popup(data.name);
  if (!stored)
    stored = c->add_popup(data.name);
  stored->x = data.x;
  stored->y = data.y;
  stored->text_width = data.text_width;
  stored->text_height = data.text_height;
  stored->width = data.width;
  stored->height = data.height;
}

// ---- refreshing the windows ----------------------------------------------------

int RConfig::button_theme_menu_item(int theme)
{
  switch (theme) {
    case 0: return TESK_MENU_BUTTON_YELLOW;
    case 1: return TESK_MENU_BUTTON_BLUE;
    case 2: return TESK_MENU_BUTTON_RED;
    case 40: return TESK_MENU_BUTTON_BROWN;
    case 50: return TESK_MENU_BUTTON_YGREEN;
    case 60: return TESK_MENU_BUTTON_GREEN;
    case 70: return TESK_MENU_BUTTON_CYAN;
    case 80: return TESK_MENU_BUTTON_PURPLE;
    case 90: return TESK_MENU_BUTTON_GREY;
    default: return 0;
  }
}

int RConfig::background_color_menu_item(int theme)
{
  switch (theme) {
    case 0: return TESK_MENU_BACKGROUND_YELLOW;
    case 1: return TESK_MENU_BACKGROUND_BLUE;
    case 2: return TESK_MENU_BACKGROUND_RED;
    case 40: return TESK_MENU_BACKGROUND_BROWN;
    case 50: return TESK_MENU_BACKGROUND_YGREEN;
    case 60: return TESK_MENU_BACKGROUND_GREEN;
    case 70: return TESK_MENU_BACKGROUND_CYAN;
    case 80: return TESK_MENU_BACKGROUND_PURPLE;
    case 90: return TESK_MENU_BACKGROUND_GREY;
    default: return 0;
  }
}

int RConfig::background_style_menu_item(int style)
{
  static const int items[] = {TESK_MENU_STYLE_NONE,  TESK_MENU_STYLE_SOLID,   TESK_MENU_STYLE_MAZE1,
                              TESK_MENU_STYLE_MAZE2, TESK_MENU_STYLE_BUBBLES, TESK_MENU_STYLE_MAZE3};
  return (style >= 0 && style <= 5) ? items[style] : 0;
}

namespace {

tesk_config_listener* listener_of_store()
{
  return RConfig::listener();
}

void check(int item, int on)
{
  if (tesk_config_listener* l = listener_of_store(); l && item)
    l->set_menu_check(item, on ? 1 : 0);
}

void changed()
{
  if (tesk_config_listener* l = listener_of_store())
    l->set_config_update_pending();
}

void relayout()
{
  if (tesk_config_listener* l = listener_of_store())
    l->relayout();
}

int logged_in()
{
  tesk_config_listener* l = listener_of_store();
  return l && l->is_logged_in();
}

void show(int panel, int shown)
{
  if (tesk_config_listener* l = listener_of_store())
    l->show_panel(panel, shown ? 1 : 0);
}

int layout_menu_item(int layout)
{
  return layout == TESK_LAYOUT_LEFT_BOTTOM ? TESK_MENU_LAYOUT_LEFT_BOTTOM
         : layout == TESK_LAYOUT_LEFT_TOP  ? TESK_MENU_LAYOUT_LEFT_TOP
         : layout == TESK_LAYOUT_EMBEDDED  ? TESK_MENU_LAYOUT_EMBEDDED
                                           : 0;
}

int group_menu_item(int status)
{
  return status == TESK_GROUP_HORIZONTAL ? TESK_MENU_GROUP_HORIZONTAL
         : status == TESK_GROUP_VERTICAL   ? TESK_MENU_GROUP_VERTICAL
         : status == TESK_GROUP_OFF        ? TESK_MENU_GROUP_OFF
                                           : 0;
}

// The status display is shown while any of its three parts is wanted.
void status_display_follows(const character_config* c)
{
  if (tesk_config_listener* l = listener_of_store())
    l->set_status_display_switches(c->exp_display, c->hpbar_enable, c->enemy_hpbar_enable);
  if (logged_in())
    show(TESK_PANEL_STATUS_DISPLAY, c->exp_display || c->hpbar_enable || c->enemy_hpbar_enable);
}

}  // namespace

void RConfig::RefreshPrefs()
{
  character_config* c = cur();
  if (!c)
    return;
  check(layout_menu_item(c->current_layout), 1);
  check(group_menu_item(c->group_status_display), 1);
  check(TESK_MENU_STATUS_BAR, c->status_bar);
  check(TESK_MENU_SKY_BAR, c->sky_bar);
  check(TESK_MENU_HP_BAR, c->hpbar_enable);
  check(TESK_MENU_ENEMY_HP_BAR, c->enemy_hpbar_enable);
  check(TESK_MENU_EXP_BAR, c->exp_display);
  if (logged_in()) {
    show(TESK_PANEL_STATUS_DISPLAY, c->exp_display || c->hpbar_enable || c->enemy_hpbar_enable);
    show(TESK_PANEL_STATUS_BAR, c->status_bar);
  }
  check(TESK_MENU_COLOR_FLASH, c->colorflash_enable);
  check(TESK_MENU_CHANNEL_WINDOW, c->channel_window_enable);
  check(TESK_MENU_CHANNEL_DUPE, c->channel_window_dupe);
  show(TESK_PANEL_CHANNEL_WINDOW, c->channel_window_enable);
  check(TESK_MENU_POPUP_BUTTONS, c->popup_display);
  check(TESK_MENU_FKEY_BUTTONS, c->fkey_button_display);
  check(TESK_MENU_DIRECTION_BUTTONS, c->direction_button_enable);
  check(TESK_MENU_HINT_BUTTONS, c->hint_button_enable);
  check(TESK_MENU_MAIN_SCROLLBAR, c->mw_scrollbar_enable);
  check(TESK_MENU_COMPACT_FONT, c->compact_mode);
  check(TESK_MENU_AUTOMAP_DISPLAY, c->automap_display);
  check(TESK_MENU_AUTOMAP_DOCKED, c->automap_docked);
  if (tesk_config_listener* l = listener_of_store())
    l->refresh_frame(c->automap_size);
  changed();
}

void RConfig::RefreshThemes()
{
  character_config* c = cur();
  if (!c)
    return;
  check(button_theme_menu_item(c->current_theme), 1);
  check(background_color_menu_item(c->current_background_theme), 1);
  check(background_style_menu_item(c->theme_bg_setting), 1);
  if (tesk_config_listener* l = listener_of_store())
    l->change_theme(0);
  changed();
}

void RConfig::UseDefaultPrefs()
{
  character_config* c = cur();
  if (!c)
    return;
  c->load_defaults();
  SetCommandPushthrough(c->cmd_pushthrough);
  SetLocalEcho(c->local_echo);
  SetCommandSeparator(c->cmd_separator);
  SetKeypadWalking(c->keypad_walking);
  SetLockingScrollback(c->locking_scrollback_enable);
  SetUrlHotlinking(c->url_hotlinking);
  SetChannelDupe(c->channel_window_dupe);
  SetColorFlash(c->colorflash_enable);
  RefreshPrefs();
}

// ---- getters and setters -------------------------------------------------------

namespace {

int get(int character_config::*field)
{
  character_config* c = cur();
  return c ? c->*field : 0;
}

// Stores v; 1 when a record is current and the value differs from the stored one.
int store_if_different(int character_config::*field, int v)
{
  character_config* c = cur();
  if (!c || c->*field == v)
    return 0;
  c->*field = v;
  return 1;
}

// Stores v; 1 when a record is current.
int store(int character_config::*field, int v)
{
  character_config* c = cur();
  if (!c)
    return 0;
  c->*field = v;
  return 1;
}

}  // namespace

const char* RConfig::GetFontName()
{
  character_config* c = cur();
  return c ? (c->font ? c->font : "") : "junk";
}

int RConfig::GetFontSize() { return get(&character_config::font_size); }

void RConfig::SetFont(const char* description, int size)
{
  if (character_config* c = cur())
    c->set_font(description, size);
}

const char* RConfig::GetButtonFontName()
{
  character_config* c = cur();
  return c ? (c->button_font ? c->button_font : "") : "junk";
}

int RConfig::GetButtonFontSize() { return get(&character_config::button_font_size); }

void RConfig::SetButtonFont(const char* description, int size)
{
  if (character_config* c = cur())
    c->set_button_font(description, size);
}

int RConfig::GetKeypadWalking() { return get(&character_config::keypad_walking); }
void RConfig::SetKeypadWalking(int v)
{
  if (store(&character_config::keypad_walking, v))
    check(TESK_MENU_KEYPAD_WALKING, v);
}

int RConfig::GetUrlHotlinking() { return get(&character_config::url_hotlinking); }
void RConfig::SetUrlHotlinking(int v)
{
  if (store(&character_config::url_hotlinking, v))
    check(TESK_MENU_URL_LINKING, v);
}

int RConfig::GetCompactMode() { return get(&character_config::compact_mode); }
void RConfig::SetCompactMode(int v)
{
  if (!store(&character_config::compact_mode, v))
    return;
  check(TESK_MENU_COMPACT_FONT, v);
  if (tesk_config_listener* l = listener_of_store())
    l->global_font_resync();
}

int RConfig::GetCommandPushthrough() { return get(&character_config::cmd_pushthrough); }
void RConfig::SetCommandPushthrough(int v)
{
  if (store(&character_config::cmd_pushthrough, v))
    check(TESK_MENU_COMMAND_PUSHTHROUGH, v);
}

int RConfig::GetLocalEcho() { return get(&character_config::local_echo); }
void RConfig::SetLocalEcho(int v)
{
  if (store(&character_config::local_echo, v))
    check(TESK_MENU_LOCAL_ECHO, v);
}

int RConfig::GetCommandSeparator() { return get(&character_config::cmd_separator); }
void RConfig::SetCommandSeparator(int v)
{
  if (!store(&character_config::cmd_separator, v))
    return;
  check(TESK_MENU_COMMAND_SEPARATOR, v);
  changed();
}

int RConfig::GetButtonTooltips() { return get(&character_config::button_tooltips); }
void RConfig::SetButtonTooltips(int v) { store(&character_config::button_tooltips, v); }

namespace {

// The button bars: check mark, new layout, report to the server.
void set_bar(int character_config::*field, int menu_item, int v)
{
  if (!store_if_different(field, v))
    return;
  check(menu_item, v);
  relayout();
  changed();
}

}  // namespace

int RConfig::GetDirectionButton() { return get(&character_config::direction_button_enable); }
void RConfig::SetDirectionButton(int v)
{
  set_bar(&character_config::direction_button_enable, TESK_MENU_DIRECTION_BUTTONS, v);
}

int RConfig::GetHintButton() { return get(&character_config::hint_button_enable); }
void RConfig::SetHintButton(int v)
{
  set_bar(&character_config::hint_button_enable, TESK_MENU_HINT_BUTTONS, v);
}

int RConfig::GetFkeyButton() { return get(&character_config::fkey_button_display); }
void RConfig::SetFkeyButton(int v)
{
  set_bar(&character_config::fkey_button_display, TESK_MENU_FKEY_BUTTONS, v);
}

int RConfig::GetPopupDisplay() { return get(&character_config::popup_display); }
void RConfig::SetPopupDisplay(int v)
{
  set_bar(&character_config::popup_display, TESK_MENU_POPUP_BUTTONS, v);
}

int RConfig::GetStatusBar() { return get(&character_config::status_bar); }
void RConfig::SetStatusBar(int v)
{
  if (!store_if_different(&character_config::status_bar, v))
    return;
  check(TESK_MENU_STATUS_BAR, v);
  if (logged_in())
    show(TESK_PANEL_STATUS_BAR, v);
  relayout();
  changed();
}

int RConfig::GetSkyBar() { return get(&character_config::sky_bar); }
void RConfig::SetSkyBar(int v)
{
  if (!store_if_different(&character_config::sky_bar, v))
    return;
  check(TESK_MENU_SKY_BAR, v);
  if (logged_in())
    show(TESK_PANEL_SKY_BAR, v);
  relayout();
  changed();
}

namespace {

void set_status_part(int character_config::*field, int menu_item, int v)
{
  if (!store_if_different(field, v))
    return;
  check(menu_item, v);
  status_display_follows(cur());
  relayout();
  changed();
}

}  // namespace

int RConfig::GetExpDisplay() { return get(&character_config::exp_display); }
void RConfig::SetExpDisplay(int v)
{
  set_status_part(&character_config::exp_display, TESK_MENU_EXP_BAR, v);
}

int RConfig::GetHpbarEnable() { return get(&character_config::hpbar_enable); }
void RConfig::SetHpbarEnable(int v)
{
  set_status_part(&character_config::hpbar_enable, TESK_MENU_HP_BAR, v);
}

int RConfig::GetEnemyHpbarEnable() { return get(&character_config::enemy_hpbar_enable); }
void RConfig::SetEnemyHpbarEnable(int v)
{
  set_status_part(&character_config::enemy_hpbar_enable, TESK_MENU_ENEMY_HP_BAR, v);
}

int RConfig::GetMwScrollbar() { return get(&character_config::mw_scrollbar_enable); }
void RConfig::SetMwScrollbar(int v)
{
  if (!store_if_different(&character_config::mw_scrollbar_enable, v))
    return;
  check(TESK_MENU_MAIN_SCROLLBAR, v);
  if (tesk_config_listener* l = listener_of_store())
    l->set_main_scrollbar(v ? 1 : 0);
}

int RConfig::GetLockingScrollback() { return get(&character_config::locking_scrollback_enable); }
void RConfig::SetLockingScrollback(int v)
{
  if (store(&character_config::locking_scrollback_enable, v))
    check(TESK_MENU_LOCKING_SCROLLBACK, v);
}

int RConfig::GetGroupStatus() { return get(&character_config::group_status_display); }
void RConfig::SetGroupStatus(int v)
{
  if (!store_if_different(&character_config::group_status_display, v))
    return;
  check(group_menu_item(v), 1);
  if (v == 0)
    show(TESK_PANEL_GROUP_DISPLAY, 0);
  relayout();
  changed();
}

int RConfig::UseGroupStatusInvertedBars() { return get(&character_config::group_status_inverted_bars); }
void RConfig::SetGroupStatusInvertedBars(int v)
{
  if (store(&character_config::group_status_inverted_bars, v))
    check(TESK_MENU_GROUP_BAR_INVERT, v);
}

int RConfig::GetLayout() { return get(&character_config::current_layout); }
void RConfig::SetLayout(int v)
{
  if (!store_if_different(&character_config::current_layout, v))
    return;
  check(layout_menu_item(v), 1);
  if (tesk_config_listener* l = listener_of_store())
    l->change_layout(v);
  changed();
}

namespace {

void set_theme(int character_config::*field, int menu_item, int which, int v)
{
  if (!store_if_different(field, v))
    return;
  check(menu_item, 1);
  if (tesk_config_listener* l = listener_of_store())
    l->change_theme(which);
  changed();
}

}  // namespace

int RConfig::GetButtonTheme() { return get(&character_config::current_theme); }
void RConfig::SetButtonTheme(int v)
{
  set_theme(&character_config::current_theme, button_theme_menu_item(v), 0, v);
}

int RConfig::GetBackgroundColor() { return get(&character_config::current_background_theme); }
void RConfig::SetBackgroundColor(int v)
{
  set_theme(&character_config::current_background_theme, background_color_menu_item(v), 1, v);
}

int RConfig::GetBackgroundStyle() { return get(&character_config::theme_bg_setting); }
void RConfig::SetBackgroundStyle(int v)
{
  set_theme(&character_config::theme_bg_setting, background_style_menu_item(v), 1, v);
}

int RConfig::GetFontColors() { return get(&character_config::font_colors_setting); }
void RConfig::SetFontColors(int v)
{
  if (store(&character_config::font_colors_setting, v))
    changed();
}

int RConfig::GetAutomapDocked() { return get(&character_config::automap_docked); }
void RConfig::SetAutomapDocked(int v)
{
  if (store(&character_config::automap_docked, v))
    changed();
}

int RConfig::GetAutomapEnable() { return get(&character_config::automap_display); }
void RConfig::SetAutomapEnable(int v)
{
  if (store(&character_config::automap_display, v))
    changed();
}

int RConfig::GetAutomapSize() { return get(&character_config::automap_size); }
void RConfig::SetAutomapSize(int v) { store(&character_config::automap_size, v); }

int RConfig::GetInputHeight() { return get(&character_config::input_height); }
void RConfig::SetInputHeight(int v) { store(&character_config::input_height, v); }

int RConfig::GetChannelWindow() { return get(&character_config::channel_window_enable); }
void RConfig::SetChannelWindow(int v)
{
  if (!store_if_different(&character_config::channel_window_enable, v))
    return;
  show(TESK_PANEL_CHANNEL_WINDOW, v);
  relayout();
  changed();
}

int RConfig::GetChannelHeight() { return get(&character_config::channel_window_height); }
void RConfig::SetChannelHeight(int v) { store(&character_config::channel_window_height, v); }

int RConfig::GetChannelDupe() { return get(&character_config::channel_window_dupe); }
void RConfig::SetChannelDupe(int v)
{
  if (store(&character_config::channel_window_dupe, v))
    changed();
}

int RConfig::GetColorFlash() { return get(&character_config::colorflash_enable); }
void RConfig::SetColorFlash(int v)
{
  if (!store(&character_config::colorflash_enable, v))
    return;
  check(TESK_MENU_COLOR_FLASH, v);
  changed();
}

int RConfig::GetSystemAudio() { return Instance()->system_audio_; }
void RConfig::SetSystemAudio(int v)
{
  RConfig* s = Instance();
  if (s->system_audio_ == v)
    return;
  s->system_audio_ = v;
  tesk_config_listener* l = s->listener_;
  if (!l)
    return;
  l->set_config_update_pending();
  if (v == 0) {
    l->stop_audio();
  } else if (!l->start_audio()) {
    tesk_log(TESK_LOG_ERROR, "RConfig::SetSystemAudio() - unable to start audio.  Disabling.\n");
    s->system_audio_ = 0;
    l->set_config_update_pending();
    l->stop_audio();
  }
  l->set_menu_check(TESK_MENU_SOUND, s->system_audio_ ? 1 : 0);
}

// ---- start-up and saving ---------------------------------------------------------

void load_system_config()
{
  RConfig::Instance()->load_system_config_file();
  tesk_log(TESK_LOG_VERBOSE, "load_system_config() - finished\n");
  tesk_log(TESK_LOG_VERBOSE, "\n");
  const char* directory = tesk_client_get_config_directory_path();
  if (directory) {
    Buffer stale(directory);
    stale.append("/bootname.txt");
    unlink(stale.text());
  }
}

int save_system_config()
{
  return RConfig::Instance()->save_system_config_file();
}
