#include "client/config/character_config.h"

#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/atomic_file.h"
#include "tesk_core/xml_reader.h"
#include "tesk_core/xml_writer.h"

#include <cstdlib>
#include <cstring>

namespace {

char* copy_text(const char* text)
{
  return text ? strdup(text) : nullptr;
}

void replace_text(char*& field, const char* text)
{
  char* copy = copy_text(text);
  free(field);
  field = copy;
}

struct font_defaults
{
  Buffer font;
  int font_size = 10;
  Buffer button_font;
  int button_font_size = 7;
};

font_defaults& default_fonts()
{
  static font_defaults fonts;
  return fonts;
}

struct int_setting
{
  const char* element;
  int character_config::*field;
  int default_value;
};

// The int settings in the order they are written to the file, with their defaults.
const int_setting int_settings[] = {
    {"keypad_walking", &character_config::keypad_walking, 1},
    {"url_hotlinking", &character_config::url_hotlinking, 1},
    {"compact_mode", &character_config::compact_mode, 0},
    {"local_echo", &character_config::local_echo, 1},
    {"cmd_separator", &character_config::cmd_separator, 1},
    {"cmd_pushthrough", &character_config::cmd_pushthrough, 0},
    {"hint_button_enable", &character_config::hint_button_enable, 1},
    {"direction_button_enable", &character_config::direction_button_enable, 0},
    {"fkey_button_display", &character_config::fkey_button_display, 0},
    {"button_tooltips", &character_config::button_tooltips, 0},
    {"status_bar", &character_config::status_bar, 1},
    {"sky_bar", &character_config::sky_bar, 1},
    {"exp_display", &character_config::exp_display, 1},
    {"hpbar_enable", &character_config::hpbar_enable, 1},
    {"hp_display", &character_config::hp_display, 0},
    {"enemy_hpbar_enable", &character_config::enemy_hpbar_enable, 1},
    {"enemy_hp_display", &character_config::enemy_hp_display, 1},
    {"group_status_display", &character_config::group_status_display, 1},
    {"group_status_inverted_bars", &character_config::group_status_inverted_bars, 1},
    {"popup_display", &character_config::popup_display, 1},
    {"locking_scrollback_enable", &character_config::locking_scrollback_enable, 0},
    {"mw_scrollbar_enable", &character_config::mw_scrollbar_enable, 1},
    {"current_layout", &character_config::current_layout, 2},
    {"current_theme", &character_config::current_theme, 1},
    {"current_background_theme", &character_config::current_background_theme, 2},
    {"font_colors_setting", &character_config::font_colors_setting, 0},
    {"theme_bg_setting", &character_config::theme_bg_setting, 3},
    {"automap_docked", &character_config::automap_docked, 1},
    {"automap_display", &character_config::automap_display, 1},
    {"automap_size", &character_config::automap_size, 11},
    {"input_height", &character_config::input_height, 48},
    {"channel_window_enable", &character_config::channel_window_enable, 0},
    {"channel_window_height", &character_config::channel_window_height, 25},
    {"channel_window_dupe", &character_config::channel_window_dupe, 1},
    {"colorflash_enable", &character_config::colorflash_enable, 1},
};

// On/off settings: a file can only bring in their lowest bit.
int character_config::* const flag_settings[] = {
    &character_config::keypad_walking,        &character_config::url_hotlinking,
    &character_config::compact_mode,          &character_config::cmd_pushthrough,
    &character_config::local_echo,            &character_config::cmd_separator,
    &character_config::button_tooltips,       &character_config::direction_button_enable,
    &character_config::hint_button_enable,    &character_config::fkey_button_display,
    &character_config::status_bar,            &character_config::sky_bar,
    &character_config::exp_display,           &character_config::hp_display,
    &character_config::hpbar_enable,          &character_config::enemy_hp_display,
    &character_config::enemy_hpbar_enable,    &character_config::popup_display,
    &character_config::mw_scrollbar_enable,   &character_config::locking_scrollback_enable,
    &character_config::group_status_inverted_bars, &character_config::automap_docked,
    &character_config::automap_display,       &character_config::channel_window_enable,
    &character_config::channel_window_dupe,   &character_config::colorflash_enable,
};

int outside(int value, int low, int high)
{
  return value < low || value > high;
}

}  // namespace

void popup_data::reset(const char* popup_name)
{
  memset(this, 0, sizeof *this);
  if (popup_name) {
    strncpy(name, popup_name, name_capacity - 1);
    name[name_capacity - 1] = 0;
  }
  x = new_position;
  y = new_position;
}

void character_config_set_default_fonts(const char* font, int font_size, const char* button_font,
                                        int button_font_size)
{
  font_defaults& fonts = default_fonts();
  fonts.font.clear();
  fonts.font.append(font);
  fonts.font_size = font_size;
  fonts.button_font.clear();
  fonts.button_font.append(button_font);
  fonts.button_font_size = button_font_size;
}

character_config::character_config()
{
  const font_defaults& fonts = default_fonts();
  font = copy_text(fonts.font.text());
  font_size = fonts.font_size;
  button_font = copy_text(fonts.button_font.text());
  button_font_size = fonts.button_font_size;
  load_defaults();
}

character_config::character_config(const character_config& other) : character_config()
{
  *this = other;
}

character_config::~character_config()
{
  free(name);
  free(font);
  free(button_font);
  free_popups();
}

character_config& character_config::operator=(const character_config& other)
{
  if (this == &other)
    return *this;
  replace_text(name, other.name);
  replace_text(font, other.font);
  replace_text(button_font, other.button_font);
  font_size = other.font_size;
  button_font_size = other.button_font_size;
  for (const int_setting& s : int_settings)
    this->*s.field = other.*s.field;
  // Copies go in front of the existing entries, keeping the source's order.
  popup_node* first = nullptr;
  popup_node** tail = &first;
  for (popup_node* n = other.popups_; n; n = n->next) {
    popup_node* copy = new popup_node{n->data, nullptr};
    *tail = copy;
    tail = &copy->next;
  }
  *tail = popups_;
  popups_ = first;
  return *this;
}

void character_config::free_popups()
{
  while (popups_) {
    popup_node* next = popups_->next;
    delete popups_;
    popups_ = next;
  }
}

void character_config::load_defaults()
{
  for (const int_setting& s : int_settings)
    this->*s.field = s.default_value;
}

void character_config::sanity_check_system_config()
{
  if (outside(font_size, min_font_size, max_font_size))
    font_size = fallback_font_size;
  for (int character_config::*field : flag_settings)
    this->*field &= 1;
  if (current_layout < 0)
    current_layout = 0;
  if (current_layout > max_layout)
    current_layout = max_layout;
  if (outside(group_status_display, 0, max_group_status))
    group_status_display = 0;
  if (outside(font_colors_setting, 0, max_font_colors))
    font_colors_setting = 0;
  if (outside(theme_bg_setting, 0, max_background_style))
    theme_bg_setting = 3;
  if (outside(automap_size, min_automap_size, max_automap_size))
    automap_size = 11;
  if (outside(input_height, min_input_height, max_input_height))
    input_height = 48;
  if (outside(channel_window_height, min_channel_height, max_channel_height))
    channel_window_height = 25;
}

void character_config::set_name(const char* new_name)
{
  replace_text(name, new_name);
}

int character_config::is_name(const char* other) const
{
  return strcmp(name ? name : "", other ? other : "") == 0;
}

void character_config::set_font(const char* description, int size)
{
  replace_text(font, description);
  font_size = size;
}

void character_config::set_button_font(const char* description, int size)
{
  replace_text(button_font, description);
  button_font_size = size;
}

popup_data* character_config::find_popup(const char* popup_name) const
{
  popup_data probe;
  probe.reset(popup_name);   // compare as stored: cut to the field's size
  for (popup_node* n = popups_; n; n = n->next)
    if (strcmp(n->data.name, probe.name) == 0)
      return &n->data;
  return nullptr;
}

popup_data* character_config::add_popup(const char* popup_name)
{
  popup_node* node = new popup_node;
  node->data.reset(popup_name);
  node->next = popups_;
  popups_ = node;
  return &node->data;
}

int character_config::popup_count() const
{
  int count = 0;
  for (popup_node* n = popups_; n; n = n->next)
    count++;
  return count;
}

const popup_data* character_config::popup_at(int index) const
{
  popup_node* n = popups_;
  for (int i = 0; n && i < index; i++)
    n = n->next;
  return (n && index >= 0) ? &n->data : nullptr;
}

void character_config::save_config_xml(tesk_xml_writer* writer) const
{
  writer->start_tag("single_config", 1, nullptr);
  writer->write_leaf("name", name ? name : "");
  writer->write_leaf("font", font ? font : "");
  writer->write_leaf("font_size", font_size);
  writer->write_leaf("button_font", button_font ? button_font : "");
  writer->write_leaf("button_font_size", button_font_size);
  for (const int_setting& s : int_settings)
    writer->write_leaf(s.element, this->*s.field);
  writer->start_tag("popup_window_list", 1, nullptr);
  for (popup_node* n = popups_; n; n = n->next) {
    writer->start_tag("single_popup_window", 1, nullptr);
    writer->write_leaf("name", n->data.name);
    writer->write_leaf("x", n->data.x);
    writer->write_leaf("y", n->data.y);
    writer->write_leaf("width", n->data.width);
    writer->write_leaf("height", n->data.height);
    writer->end_tag("single_popup_window", 1);
  }
  writer->end_tag("popup_window_list", 1);
  writer->end_tag("single_config", 1);
}

int character_config::save_config_xml() const
{
  const char* directory = tesk_client_get_config_directory_path();
  Buffer folder(directory);
  folder.append("/char_configs");
  if (!directory || !tesk_client_verify_config_directory_path(folder.text())) {
    tesk_log(TESK_LOG_DEBUG, "Unable to create directory for config file '%s'.\n", folder.text());
    return 0;
  }
  Buffer path;
  character_config_file_path(name, 0, path);
  tesk_atomic_file file;
  if (!file.open(path.text())) {
    tesk_log(TESK_LOG_ERROR, "Unable to save config file '%s'.\n", path.text());
    return 0;
  }
  tesk_xml_file_writer writer(file.file());
  save_config_xml(&writer);
  if (writer.write_failed() || !file.commit()) {
    tesk_log(TESK_LOG_ERROR, "Error in character_config::save_config_xml(), unable to write config file '%s', "
                             "the previous file is kept.\n",
                             path.text());
    return 0;
  }
  return 1;
}

int character_config::load_one_popup(tesk_xml_reader* reader)
{
  popup_data* entry = add_popup("");
  return tesk_xml_read_children(reader, [&](const char* tag) {
    if (tesk_xml_tag_is(tag, "name"))
      reader->read_data(entry->name, popup_data::name_capacity);
    else if (tesk_xml_tag_is(tag, "x"))
      reader->read_data(&entry->x);
    else if (tesk_xml_tag_is(tag, "y"))
      reader->read_data(&entry->y);
    else if (tesk_xml_tag_is(tag, "width"))
      reader->read_data(&entry->width);
    else if (tesk_xml_tag_is(tag, "height"))
      reader->read_data(&entry->height);
    else
      reader->skip_data();
  });
}

int character_config::load_popup_list(tesk_xml_reader* reader)
{
  int whole = 1;
  int ended = tesk_xml_read_children(reader, [&](const char* tag) {
    if (tesk_xml_tag_is(tag, "single_popup_window"))
      whole = load_one_popup(reader) && whole;
    else
      reader->skip_data();
  });
  return ended && whole;
}

int character_config::load_config_xml(tesk_xml_reader* reader)
{
  int whole = 1;
  int ended = tesk_xml_read_children(reader, [&](const char* tag) {
    if (tesk_xml_tag_is(tag, "name") || tesk_xml_tag_is(tag, "font") ||
        tesk_xml_tag_is(tag, "button_font")) {
      char* text = (char*)malloc(text_capacity);
      if (!text) {
        reader->skip_data();
        return;
      }
      if (reader->read_data(text, text_capacity)) {
        if (tesk_xml_tag_is(tag, "name"))
          set_name(text);
        else if (tesk_xml_tag_is(tag, "font"))
          replace_text(font, text);
        else
          replace_text(button_font, text);
      }
      free(text);
      return;
    }
    if (tesk_xml_tag_is(tag, "font_size")) {
      reader->read_data(&font_size);
      return;
    }
    if (tesk_xml_tag_is(tag, "button_font_size")) {
      reader->read_data(&button_font_size);
      return;
    }
    for (const int_setting& s : int_settings) {
      if (tesk_xml_tag_is(tag, s.element)) {
        reader->read_data(&(this->*s.field));
        return;
      }
    }
    if (tesk_xml_tag_is(tag, "use_new_layout")) {
      int value = 0;
      if (reader->read_data(&value))
        current_layout = value ? 1 : 0;
      return;
    }
    static const char* const old_palettes[] = {"bright_color_display", "zmud_color_display",
                                               "gmud_color_display"};
    for (int i = 0; i < 3; i++) {
      if (tesk_xml_tag_is(tag, old_palettes[i])) {
        int value = 0;
        if (reader->read_data(&value) && value)
          font_colors_setting = i + 1;
        return;
      }
    }
    if (tesk_xml_tag_is(tag, "popup_window_list")) {
      whole = load_popup_list(reader) && whole;
      return;
    }
    reader->skip_data();
  });
  sanity_check_system_config();
  return ended && whole;
}

int character_config_file_path(const char* name, int old_style, Buffer& out)
{
  const char* directory = tesk_client_get_config_directory_path();
  if (!directory)
    return 0;
  out.append(directory);
  out.append(old_style ? "/" : "/char_configs/");
  character_config_file_stem(name, out);
  out.append(".cfg");
  return 1;
}
