#pragma once
// The preferences of one game character: fonts, shown panels, layout, themes,
// colours, automap and channel window sizes and the places of popup windows,
// with their defaults, the repair of out-of-range values, and their own file.

#include "client/config/character_file_name.h"
#include "tesk_core/buffer.h"

class tesk_xml_file_reader;
class tesk_xml_file_writer;
class tesk_xml_reader;
class tesk_xml_writer;

// The remembered state of one named popup window.
struct popup_data
{
  static constexpr int name_capacity = 100;   // bytes, NUL included; longer names are cut
  static constexpr int new_position = 48;     // x and y of a window never seen before

  char name[name_capacity];
  int x;
  int y;
  int text_width;    // characters, as the server asked; not saved
  int text_height;
  int width;         // pixels; 0 while unknown
  int height;

  // A new entry: the name (cut to fit), position 48, 48 and all sizes 0.
  void reset(const char* popup_name);
};

class character_config
{
public:
  // Limits of the sanity rules.
  static constexpr int min_font_size = 2, max_font_size = 150, fallback_font_size = 10;
  static constexpr int max_layout = 2;
  static constexpr int max_group_status = 2, max_font_colors = 3, max_background_style = 5;
  static constexpr int min_automap_size = 1, max_automap_size = 400;
  static constexpr int min_input_height = 24, max_input_height = 800;
  static constexpr int min_channel_height = 10, max_channel_height = 80;
  static constexpr int text_capacity = 10000;   // bytes read for a name or font description

  character_config();
  character_config(const character_config& other);
  ~character_config();
  // Copies every field and puts copies of other's popup entries in front of this record's.
  character_config& operator=(const character_config& other);

  // Every int setting back to its default; name, fonts, sizes and popups stay.
  void load_defaults();
  // Repairs values a file may have brought in.
  void sanity_check_system_config();
  // Replaces the name with a copy (null: no name).
  void set_name(const char* new_name);
  // 1 when the names are equal; null counts as "".
  int is_name(const char* other) const;
  // 1 when the record has a non-empty name (only such records have files).
  int has_name() const { return name && name[0]; }
  // Store a font's native description and point size.
  void set_font(const char* description, int size);
  void set_button_font(const char* description, int size);

  // The entry for a popup window, or null.
  popup_data* find_popup(const char* popup_name) const;
  // A new entry at the front of the list.
  popup_data* add_popup(const char* popup_name);
  // Entries in list order (newest first); count and index for reading them.
  int popup_count() const;
  const popup_data* popup_at(int index) const;

  // Writes the record's file under "char_configs"; 1 when it is whole on disk.
  int save_config_xml() const;
  // Writes the "single_config" element.
  void save_config_xml(tesk_xml_writer* writer) const;
  // Reads the children of a "single_config" element whose opening tag was just
  // read, then applies the sanity rules. 1 when its closing tag was reached,
  // 0 when the input ended first (a truncated file).
  int load_config_xml(tesk_xml_reader* reader);

  char* name = nullptr;
  char* font = nullptr;
  int font_size;
  char* button_font = nullptr;
  int button_font_size;
  int keypad_walking;
  int url_hotlinking;
  int compact_mode;
  int cmd_pushthrough;
  int local_echo;
  int cmd_separator;
  int button_tooltips;
  int direction_button_enable;
  int hint_button_enable;
  int fkey_button_display;
  int status_bar;
  int sky_bar;
  int exp_display;
  int hp_display;
  int hpbar_enable;
  int enemy_hp_display;
  int enemy_hpbar_enable;
  int popup_display;
  int mw_scrollbar_enable;
  int locking_scrollback_enable;
  int group_status_display;
  int group_status_inverted_bars;
  int current_layout;
  int current_theme;
  int current_background_theme;
  int font_colors_setting;
  int theme_bg_setting;
  int automap_docked;
  int automap_display;
  int automap_size;
  int input_height;
  int channel_window_enable;
  int channel_window_height;
  int channel_window_dupe;
  int colorflash_enable;

private:
  struct popup_node
  {
    popup_data data;
    popup_node* next;
  };
  void free_popups();
  int load_popup_list(tesk_xml_reader* reader);
  int load_one_popup(tesk_xml_reader* reader);

  popup_node* popups_ = nullptr;   // newest first
};

// The fonts a new record starts with: the global fonts' native descriptions and
// point sizes. Start-up sets them once the global fonts exist; until then the
// descriptions are empty and the sizes 10 and 7.
void character_config_set_default_fonts(const char* font, int font_size, const char* button_font,
                                        int button_font_size);

// Where a character's file lives: the configuration directory + "/char_configs/"
// + stem + ".cfg", or for old_style the directory + "/" + stem + ".cfg".
// 0 when there is no configuration directory.
int character_config_file_path(const char* name, int old_style, Buffer& out);
