#include "client/config/character_config.h"
#include "support/config_home.h"
#include "tesk_core/xml_reader.h"
#include "tesk_core/xml_writer.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Loads a "single_config" element from text through a real FILE reader.
int load_from_text(character_config& record, const std::string& text)
{
  FILE* file = fmemopen((void*)text.data(), text.size(), "rb");
  if (!file)
    return -1;
  int result;
  {
    tesk_xml_file_reader reader(file);
    char tag[100];
    if (reader.read_tag(tag, sizeof tag) != 1 || !tesk_xml_tag_is(tag, "single_config"))
      result = -1;
    else
      result = record.load_config_xml(&reader);
  }
  fclose(file);
  return result;
}

std::string element(const std::string& inner)
{
  return "<single_config>\n  <name>x</name>\n" + inner + "</single_config>\n";
}

struct field_row
{
  const char* element;
  int character_config::*field;
};

// Every int setting with its element name; the file must carry each one.
const field_row fields[] = {
    {"font_size", &character_config::font_size},
    {"button_font_size", &character_config::button_font_size},
    {"keypad_walking", &character_config::keypad_walking},
    {"url_hotlinking", &character_config::url_hotlinking},
    {"compact_mode", &character_config::compact_mode},
    {"local_echo", &character_config::local_echo},
    {"cmd_separator", &character_config::cmd_separator},
    {"cmd_pushthrough", &character_config::cmd_pushthrough},
    {"hint_button_enable", &character_config::hint_button_enable},
    {"direction_button_enable", &character_config::direction_button_enable},
    {"fkey_button_display", &character_config::fkey_button_display},
    {"button_tooltips", &character_config::button_tooltips},
    {"status_bar", &character_config::status_bar},
    {"sky_bar", &character_config::sky_bar},
    {"exp_display", &character_config::exp_display},
    {"hpbar_enable", &character_config::hpbar_enable},
    {"hp_display", &character_config::hp_display},
    {"enemy_hpbar_enable", &character_config::enemy_hpbar_enable},
    {"enemy_hp_display", &character_config::enemy_hp_display},
    {"group_status_display", &character_config::group_status_display},
    {"group_status_inverted_bars", &character_config::group_status_inverted_bars},
    {"popup_display", &character_config::popup_display},
    {"locking_scrollback_enable", &character_config::locking_scrollback_enable},
    {"mw_scrollbar_enable", &character_config::mw_scrollbar_enable},
    {"current_layout", &character_config::current_layout},
    {"current_theme", &character_config::current_theme},
    {"current_background_theme", &character_config::current_background_theme},
    {"font_colors_setting", &character_config::font_colors_setting},
    {"theme_bg_setting", &character_config::theme_bg_setting},
    {"automap_docked", &character_config::automap_docked},
    {"automap_display", &character_config::automap_display},
    {"automap_size", &character_config::automap_size},
    {"input_height", &character_config::input_height},
    {"channel_window_enable", &character_config::channel_window_enable},
    {"channel_window_height", &character_config::channel_window_height},
    {"channel_window_dupe", &character_config::channel_window_dupe},
    {"colorflash_enable", &character_config::colorflash_enable},
};

// A valid value different from every default, per setting.
int other_value(int character_config::*field)
{
  character_config fresh;
  if (field == &character_config::font_size)
    return 17;
  if (field == &character_config::button_font_size)
    return 9;
  if (field == &character_config::group_status_display)
    return 2;
  if (field == &character_config::current_layout)
    return 0;
  if (field == &character_config::current_theme)
    return 70;
  if (field == &character_config::current_background_theme)
    return 90;
  if (field == &character_config::font_colors_setting)
    return 3;
  if (field == &character_config::theme_bg_setting)
    return 5;
  if (field == &character_config::automap_size)
    return 37;
  if (field == &character_config::input_height)
    return 99;
  if (field == &character_config::channel_window_height)
    return 60;
  return 1 - fresh.*field;   // on/off settings
}

}  // namespace

TEST(CharacterConfig, DefaultsOfANewRecord)
{
  character_config_set_default_fonts("Mono 10", 10, "Teletype 7", 7);
  character_config c;
  EXPECT_EQ(nullptr, c.name);
  EXPECT_STREQ("Mono 10", c.font);
  EXPECT_STREQ("Teletype 7", c.button_font);
  const std::pair<int character_config::*, int> defaults[] = {
      {&character_config::font_size, 10},          {&character_config::button_font_size, 7},
      {&character_config::keypad_walking, 1},      {&character_config::url_hotlinking, 1},
      {&character_config::compact_mode, 0},        {&character_config::cmd_pushthrough, 0},
      {&character_config::local_echo, 1},          {&character_config::cmd_separator, 1},
      {&character_config::button_tooltips, 0},     {&character_config::direction_button_enable, 0},
      {&character_config::hint_button_enable, 1},  {&character_config::fkey_button_display, 0},
      {&character_config::status_bar, 1},          {&character_config::sky_bar, 1},
      {&character_config::exp_display, 1},         {&character_config::hp_display, 0},
      {&character_config::hpbar_enable, 1},        {&character_config::enemy_hp_display, 1},
      {&character_config::enemy_hpbar_enable, 1},  {&character_config::popup_display, 1},
      {&character_config::mw_scrollbar_enable, 1}, {&character_config::locking_scrollback_enable, 0},
      {&character_config::group_status_display, 1}, {&character_config::group_status_inverted_bars, 1},
      {&character_config::current_layout, 2},      {&character_config::current_theme, 1},
      {&character_config::current_background_theme, 2}, {&character_config::font_colors_setting, 0},
      {&character_config::theme_bg_setting, 3},    {&character_config::automap_docked, 1},
      {&character_config::automap_display, 1},     {&character_config::automap_size, 11},
      {&character_config::input_height, 48},       {&character_config::channel_window_enable, 0},
      {&character_config::channel_window_height, 25}, {&character_config::channel_window_dupe, 1},
      {&character_config::colorflash_enable, 1},
  };
  for (size_t i = 0; i < sizeof defaults / sizeof defaults[0]; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(defaults[i].second, c.*defaults[i].first);
  }
  EXPECT_EQ(0, c.popup_count());
  character_config_set_default_fonts("", 10, "", 7);
}

TEST(CharacterConfig, LoadDefaultsKeepsNameFontsAndPopups)
{
  character_config c;
  c.set_name("Bob");
  c.set_font("Serif 20", 20);
  c.add_popup("who");
  c.automap_size = 99;
  c.keypad_walking = 0;
  c.load_defaults();
  EXPECT_STREQ("Bob", c.name);
  EXPECT_STREQ("Serif 20", c.font);
  EXPECT_EQ(20, c.font_size);
  EXPECT_EQ(1, c.popup_count());
  EXPECT_EQ(11, c.automap_size);
  EXPECT_EQ(1, c.keypad_walking);
}

struct sanity_row
{
  const char* element;
  int character_config::*field;
  int loaded;
  int expected;
};

TEST(CharacterConfig, SanityRulesRepairLoadedValues)
{
  const sanity_row rows[] = {
      {"font_size", &character_config::font_size, 200, 10},
      {"font_size", &character_config::font_size, 0, 10},
      {"font_size", &character_config::font_size, 2, 2},
      {"font_size", &character_config::font_size, 150, 150},
      {"font_size", &character_config::font_size, 151, 10},
      {"automap_size", &character_config::automap_size, 0, 11},
      {"automap_size", &character_config::automap_size, 400, 400},
      {"automap_size", &character_config::automap_size, 401, 11},
      {"input_height", &character_config::input_height, 900, 48},
      {"input_height", &character_config::input_height, 23, 48},
      {"input_height", &character_config::input_height, 24, 24},
      {"current_layout", &character_config::current_layout, 7, 2},
      {"current_layout", &character_config::current_layout, -1, 0},
      {"keypad_walking", &character_config::keypad_walking, 3, 1},
      {"keypad_walking", &character_config::keypad_walking, 2, 0},
      {"locking_scrollback_enable", &character_config::locking_scrollback_enable, 5, 1},
      {"colorflash_enable", &character_config::colorflash_enable, -2, 0},
      {"channel_window_height", &character_config::channel_window_height, 9, 25},
      {"channel_window_height", &character_config::channel_window_height, 81, 25},
      {"channel_window_height", &character_config::channel_window_height, 80, 80},
      {"group_status_display", &character_config::group_status_display, 3, 0},
      {"group_status_display", &character_config::group_status_display, -1, 0},
      {"font_colors_setting", &character_config::font_colors_setting, 4, 0},
      {"theme_bg_setting", &character_config::theme_bg_setting, 6, 3},
      {"theme_bg_setting", &character_config::theme_bg_setting, -1, 3},
      {"theme_bg_setting", &character_config::theme_bg_setting, 0, 0},
      {"button_font_size", &character_config::button_font_size, 999, 999},
      {"current_theme", &character_config::current_theme, 77, 77},
      {"current_background_theme", &character_config::current_background_theme, -5, -5},
  };
  for (const sanity_row& row : rows) {
    SCOPED_TRACE(std::string(row.element) + " " + std::to_string(row.loaded));
    character_config c;
    std::string leaf = "  <" + std::string(row.element) + ">" + std::to_string(row.loaded) + "</" +
                       row.element + ">\n";
    ASSERT_EQ(1, load_from_text(c, element(leaf)));
    EXPECT_EQ(row.expected, c.*row.field);
  }
}

struct old_tag_row
{
  const char* leaf;
  int layout;
  int palette;
};

TEST(CharacterConfig, OlderElementsAreUnderstood)
{
  const old_tag_row rows[] = {
      {"<zmud_color_display>1</zmud_color_display>", 2, 2},
      {"<bright_color_display>1</bright_color_display>", 2, 1},
      {"<gmud_color_display>7</gmud_color_display>", 2, 3},
      {"<gmud_color_display>0</gmud_color_display>", 2, 0},
      {"<use_new_layout>5</use_new_layout>", 1, 0},
      {"<use_new_layout>0</use_new_layout>", 0, 0},
      {"<use_new_layout>x</use_new_layout>", 2, 0},
  };
  for (const old_tag_row& row : rows) {
    SCOPED_TRACE(row.leaf);
    character_config c;
    ASSERT_EQ(1, load_from_text(c, element(row.leaf)));
    EXPECT_EQ(row.layout, c.current_layout);
    EXPECT_EQ(row.palette, c.font_colors_setting);
  }
}

TEST(CharacterConfig, UnknownAndBadElementsDoNotLoseTheRest)
{
  character_config c;
  ASSERT_EQ(1, load_from_text(c, element("<future><deep>1</deep></future>"
                                         "<font>bad\ttext</font>"
                                         "<automap_size>notanumber</automap_size>"
                                         "<sky_bar>0</sky_bar>")));
  EXPECT_STREQ("x", c.name);
  EXPECT_EQ(11, c.automap_size);
  EXPECT_EQ(0, c.sky_bar);
}

TEST(CharacterConfig, TruncatedElementIsReported)
{
  std::string whole = element("<sky_bar>0</sky_bar>");
  for (size_t cut = 16; cut < whole.size() - 2; cut += 5) {
    SCOPED_TRACE(cut);
    character_config c;
    EXPECT_EQ(0, load_from_text(c, whole.substr(0, cut)));
  }
}

TEST(CharacterConfig, CopyDuplicatesStringsAndPutsPopupsInFront)
{
  character_config source;
  source.set_name("Src");
  source.set_font("Mono 12", 12);
  source.add_popup("b");
  source.add_popup("a");   // list: a, b
  source.sky_bar = 0;
  character_config target;
  target.add_popup("old");
  target = source;
  EXPECT_STREQ("Src", target.name);
  EXPECT_NE(source.name, target.name);
  EXPECT_EQ(0, target.sky_bar);
  ASSERT_EQ(3, target.popup_count());
  EXPECT_STREQ("a", target.popup_at(0)->name);
  EXPECT_STREQ("b", target.popup_at(1)->name);
  EXPECT_STREQ("old", target.popup_at(2)->name);
  source.set_name("Changed");
  EXPECT_STREQ("Src", target.name);

  character_config copy(source);
  EXPECT_STREQ("Changed", copy.name);
  EXPECT_EQ(2, copy.popup_count());
}

TEST(CharacterConfig, NamesCompareWithNullAsEmpty)
{
  character_config c;
  EXPECT_EQ(1, c.is_name(nullptr));
  EXPECT_EQ(1, c.is_name(""));
  EXPECT_EQ(0, c.has_name());
  c.set_name("Bob");
  EXPECT_EQ(1, c.is_name("Bob"));
  EXPECT_EQ(0, c.is_name("bob"));
  EXPECT_EQ(0, c.is_name(nullptr));
  c.set_name(nullptr);
  EXPECT_EQ(nullptr, c.name);
}

TEST(CharacterConfig, LongPopupNamesAreCut)
{
  character_config c;
  std::string long_name(150, 'p');
  c.add_popup(long_name.c_str());
  EXPECT_EQ(99u, strlen(c.popup_at(0)->name));
  EXPECT_NE(nullptr, c.find_popup(long_name.c_str()));
}

TEST(CharacterConfigFile, EverySettingRoundTripsThroughItsFile)
{
  config_home home;
  ASSERT_FALSE(home.config_dir().empty());
  character_config saved;
  saved.set_name("Bob");
  saved.set_font("Mono <bold> & 12", 12);
  saved.set_button_font("Tele 8", 8);
  for (const field_row& row : fields)
    saved.*row.field = other_value(row.field);
  popup_data* a = saved.add_popup("A");
  a->x = 5;
  a->y = -7;
  a->width = 300;
  a->height = 200;
  a->text_width = 80;
  saved.add_popup("B");   // list: B, A
  ASSERT_EQ(1, saved.save_config_xml());

  std::string path = home.config_dir() + "/char_configs/Bob.cfg";
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(0u, text.find("<single_config>\n"));
  for (const field_row& row : fields)
    EXPECT_NE(std::string::npos, text.find(std::string("<") + row.element + ">")) << row.element;

  EXPECT_EQ(0, system(("xmllint --noout '" + path + "'").c_str()));

  character_config loaded;
  FILE* file = fopen(path.c_str(), "rb");
  ASSERT_NE(nullptr, file);
  {
    tesk_xml_file_reader reader(file);
    char tag[100];
    ASSERT_EQ(1, reader.read_tag(tag, sizeof tag));
    ASSERT_EQ(1, loaded.load_config_xml(&reader));
  }
  fclose(file);
  EXPECT_STREQ("Bob", loaded.name);
  EXPECT_STREQ("Mono <bold> & 12", loaded.font);
  EXPECT_STREQ("Tele 8", loaded.button_font);
  for (const field_row& row : fields)
    EXPECT_EQ(saved.*row.field, loaded.*row.field) << row.element;
  // Loading reverses the list: entries are added at the front.
  ASSERT_EQ(2, loaded.popup_count());
  EXPECT_STREQ("A", loaded.popup_at(0)->name);
  EXPECT_STREQ("B", loaded.popup_at(1)->name);
  EXPECT_EQ(5, loaded.popup_at(0)->x);
  EXPECT_EQ(-7, loaded.popup_at(0)->y);
  EXPECT_EQ(300, loaded.popup_at(0)->width);
  EXPECT_EQ(200, loaded.popup_at(0)->height);
  EXPECT_EQ(0, loaded.popup_at(0)->text_width);   // character sizes are not saved
  EXPECT_EQ(48, loaded.popup_at(1)->x);
}

struct stem_row
{
  const char* name;
  const char* stem;
};

TEST(CharacterConfigFile, NamesAreEncodedSafelyInFileNames)
{
  const stem_row rows[] = {
      {"Bob", "Bob"},
      {"a_b-9Z", "a_b-9Z"},
      {"../x", "%2E%2E%2Fx"},
      {"..", "%2E%2E"},
      {"a b", "a%20b"},
      {"100%", "100%25"},
      {"%2E", "%252E"},
      {"caf\xe9", "caf%E9"},
      {"a\\b", "a%5Cb"},
      {"", ""},
  };
  for (const stem_row& row : rows) {
    SCOPED_TRACE(row.name);
    Buffer stem;
    character_config_file_stem(row.name, stem);
    EXPECT_STREQ(row.stem, stem.text());
  }
}

TEST(CharacterConfigFile, NoPathWithoutConfigDirectory)
{
  Buffer path;
  EXPECT_EQ(0, character_config_file_path("Bob", 0, path));
  character_config c;
  c.set_name("Bob");
  EXPECT_EQ(0, c.save_config_xml());
}

// A name from the server may hold any byte but NUL; its record must read back from
// its file, or the player's settings would be lost at every log-in.
TEST(CharacterConfigFile, EveryNameRoundTripsThroughItsFile)
{
  config_home home;
  ASSERT_FALSE(home.config_dir().empty());
  const char* names[] = {"tab\there", "car\rriage", "caf\xe9", "a&b<c>", "%41", "&#65;", "\x01\xff"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    character_config saved;
    saved.set_name(name);
    saved.add_popup(name);
    ASSERT_EQ(1, saved.save_config_xml());
    Buffer path;
    ASSERT_EQ(1, character_config_file_path(name, 0, path));
    std::ifstream in(path.text(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    character_config loaded;
    ASSERT_EQ(1, load_from_text(loaded, text));
    EXPECT_STREQ(name, loaded.name);
    ASSERT_EQ(1, loaded.popup_count());
    EXPECT_STREQ(name, loaded.popup_at(0)->name);
  }
}

// Files written before names were encoded this way still read as they always did.
TEST(CharacterConfigFile, OlderPlainNamesStillRead)
{
  character_config loaded;
  ASSERT_EQ(1, load_from_text(loaded, "<single_config>\n  <name>Old &amp; Wise</name>\n</single_config>\n"));
  EXPECT_STREQ("Old & Wise", loaded.name);
}
