#include "client/config/rconfig.h"
#include "support/config_home.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_core/random.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_whole(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_whole(const std::string& path, const std::string& text)
{
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Records what the store asks of the windows, one line per request.
class recording_listener : public tesk_config_listener
{
public:
  void set_menu_check(int item, int checked) override { add("check " + num(item) + " " + num(checked)); }
  void set_config_update_pending() override { add("changed"); }
  int is_logged_in() override { return logged_in; }
  void relayout() override { add("relayout"); }
  void show_panel(int panel, int shown) override { add("show " + num(panel) + " " + num(shown)); }
  void set_status_display_switches(int exp, int hp, int enemy) override
  {
    add("switches " + num(exp) + " " + num(hp) + " " + num(enemy));
  }
  void change_layout(int layout) override { add("layout " + num(layout)); }
  void change_theme(int which) override { add("theme " + num(which)); }
  void global_font_resync() override { add("font_resync"); }
  void button_font_resync() override { add("button_font_resync"); }
  void set_main_scrollbar(int shown) override { add("scrollbar " + num(shown)); }
  void refresh_frame(int automap_size) override { add("refresh " + num(automap_size)); }
  int start_audio() override
  {
    add("start_audio");
    return audio_works;
  }
  void stop_audio() override { add("stop_audio"); }

  std::vector<std::string> take()
  {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  int logged_in = 1;
  int audio_works = 1;
  std::vector<std::string> events;

private:
  static std::string num(int v) { return std::to_string(v); }
  void add(const std::string& e) { events.push_back(e); }
};

struct font_call
{
  std::string font;
  int size = -1;
  std::string button_font;
  int button_size = -1;
  int calls = 0;
};
font_call last_fonts;

void record_fonts(const char* font, int size, const char* button_font, int button_size)
{
  last_fonts.font = font;
  last_fonts.size = size;
  last_fonts.button_font = button_font;
  last_fonts.button_size = button_size;
  last_fonts.calls++;
}

// One client run: a fresh store over a private configuration directory.
class RConfigTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home_.config_dir().empty());
    RConfig::forget_all();
    xrand_test_reset();
  }
  void TearDown() override { RConfig::forget_all(); }

  // Ends this run and starts the next one from the files.
  void restart()
  {
    RConfig::forget_all();
    last_fonts = font_call();
    RConfig::set_font_hook(record_fonts);
    load_system_config();
  }

  std::string dir() const { return home_.config_dir(); }
  std::string system_file() const { return dir() + "/gloamreach.cfg"; }
  std::string char_file(const std::string& stem) const { return dir() + "/char_configs/" + stem + ".cfg"; }

  // Every file below the configuration directory, relative to it.
  std::vector<std::string> files() const
  {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir()))
      if (e.is_regular_file())
        out.push_back(fs::relative(e.path(), dir()).string());
    std::sort(out.begin(), out.end());
    return out;
  }

  config_home home_;
};

}  // namespace

TEST_F(RConfigTest, WithoutARecordGettersAnswerZeroAndSettersDoNothing)
{
  recording_listener l;
  RConfig::set_listener(&l);
  EXPECT_EQ(0, RConfig::GetKeypadWalking());
  EXPECT_EQ(0, RConfig::GetLayout());
  EXPECT_STREQ("junk", RConfig::GetFontName());
  EXPECT_STREQ("junk", RConfig::GetButtonFontName());
  RConfig::SetStatusBar(0);
  RConfig::SetKeypadWalking(0);
  RConfig::SetLayout(1);
  RConfig::SavePopupData(RConfig::GetPopupData("who"));
  EXPECT_TRUE(l.take().empty());
  popup_data p = RConfig::GetPopupData("who");
  EXPECT_EQ(48, p.x);
  EXPECT_EQ(48, p.y);
  EXPECT_EQ(0, p.width);
}

TEST_F(RConfigTest, FirstStartMakesADefaultRecordAndIdentifier)
{
  restart();
  character_config* current = RConfig::Instance()->current();
  ASSERT_NE(nullptr, current);
  EXPECT_EQ(0, current->has_name());
  EXPECT_EQ(1, RConfig::GetKeypadWalking());
  EXPECT_EQ(32u, strlen(global_uuid));
  EXPECT_EQ(0, strncmp(global_uuid, "DFLT", 4));
  EXPECT_EQ(1, RConfig::is_valid_uuid(global_uuid));
  EXPECT_EQ(1, last_fonts.calls);

  ASSERT_EQ(1, save_system_config());
  std::string text = read_whole(system_file());
  EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<system_config_list>\n"));
  EXPECT_EQ(std::string::npos, text.find("curr_config"));
  EXPECT_NE(std::string::npos, text.find(std::string("  <uuid>") + global_uuid + "</uuid>\n"));
  EXPECT_EQ(text.size() - 2, text.rfind("</system_config_list>\n\n") + strlen("</system_config_list>\n") - 1);
  EXPECT_EQ(0, system(("xmllint --noout '" + system_file() + "'").c_str()));
  EXPECT_EQ(std::vector<std::string>{"gloamreach.cfg"}, files());

  std::string first_uuid = global_uuid;
  restart();
  EXPECT_EQ(first_uuid, global_uuid);
}

TEST_F(RConfigTest, FirstLoginNamesTheBlankRecordAndASecondCharacterCopiesIt)
{
  restart();
  RConfig::SetSkyBar(0);   // made before the first login: becomes Bob's
  RConfig::UseConfig("Bob");
  EXPECT_STREQ("Bob", RConfig::Instance()->current()->name);
  EXPECT_EQ(1, RConfig::Instance()->record_count());
  EXPECT_EQ(0, RConfig::GetSkyBar());
  RConfig::SetAutomapSize(30);

  RConfig::UseConfig("Alice");
  EXPECT_STREQ("Alice", RConfig::Instance()->current()->name);
  EXPECT_EQ(2, RConfig::Instance()->record_count());
  EXPECT_EQ(0, RConfig::GetSkyBar());
  EXPECT_EQ(30, RConfig::GetAutomapSize());
  RConfig::SetAutomapSize(50);
  EXPECT_EQ(30, RConfig::Instance()->get_only("Bob")->automap_size);

  ASSERT_EQ(1, save_system_config());
  EXPECT_EQ((std::vector<std::string>{"char_configs/Alice.cfg", "char_configs/Bob.cfg", "gloamreach.cfg"}),
            files());
  EXPECT_NE(std::string::npos, read_whole(system_file()).find("<curr_config>Alice</curr_config>"));

  restart();
  EXPECT_STREQ("Alice", RConfig::Instance()->current()->name);
  EXPECT_EQ(50, RConfig::GetAutomapSize());
  RConfig::UseConfig("Bob");
  EXPECT_EQ(30, RConfig::GetAutomapSize());
  EXPECT_EQ(0, RConfig::GetSkyBar());
}

struct setting_row
{
  const char* name;
  void (*set)(int);
  int (*get)();
  int value;
};

TEST_F(RConfigTest, EverySettingPersistsAcrossARestart)
{
  const setting_row rows[] = {
      {"keypad_walking", RConfig::SetKeypadWalking, RConfig::GetKeypadWalking, 0},
      {"url_hotlinking", RConfig::SetUrlHotlinking, RConfig::GetUrlHotlinking, 0},
      {"compact_mode", RConfig::SetCompactMode, RConfig::GetCompactMode, 1},
      {"cmd_pushthrough", RConfig::SetCommandPushthrough, RConfig::GetCommandPushthrough, 1},
      {"local_echo", RConfig::SetLocalEcho, RConfig::GetLocalEcho, 0},
      {"cmd_separator", RConfig::SetCommandSeparator, RConfig::GetCommandSeparator, 0},
      {"button_tooltips", RConfig::SetButtonTooltips, RConfig::GetButtonTooltips, 1},
      {"direction_button", RConfig::SetDirectionButton, RConfig::GetDirectionButton, 1},
      {"hint_button", RConfig::SetHintButton, RConfig::GetHintButton, 0},
      {"fkey_button", RConfig::SetFkeyButton, RConfig::GetFkeyButton, 1},
      {"status_bar", RConfig::SetStatusBar, RConfig::GetStatusBar, 0},
      {"sky_bar", RConfig::SetSkyBar, RConfig::GetSkyBar, 0},
      {"exp_display", RConfig::SetExpDisplay, RConfig::GetExpDisplay, 0},
      {"hpbar", RConfig::SetHpbarEnable, RConfig::GetHpbarEnable, 0},
      {"enemy_hpbar", RConfig::SetEnemyHpbarEnable, RConfig::GetEnemyHpbarEnable, 0},
      {"popup_display", RConfig::SetPopupDisplay, RConfig::GetPopupDisplay, 0},
      {"mw_scrollbar", RConfig::SetMwScrollbar, RConfig::GetMwScrollbar, 0},
      {"locking_scrollback", RConfig::SetLockingScrollback, RConfig::GetLockingScrollback, 1},
      {"group_status", RConfig::SetGroupStatus, RConfig::GetGroupStatus, 2},
      {"inverted_bars", RConfig::SetGroupStatusInvertedBars, RConfig::UseGroupStatusInvertedBars, 0},
      {"layout", RConfig::SetLayout, RConfig::GetLayout, 1},
      {"button_theme", RConfig::SetButtonTheme, RConfig::GetButtonTheme, 80},
      {"background_color", RConfig::SetBackgroundColor, RConfig::GetBackgroundColor, 60},
      {"font_colors", RConfig::SetFontColors, RConfig::GetFontColors, 2},
      {"background_style", RConfig::SetBackgroundStyle, RConfig::GetBackgroundStyle, 4},
      {"automap_docked", RConfig::SetAutomapDocked, RConfig::GetAutomapDocked, 0},
      {"automap_enable", RConfig::SetAutomapEnable, RConfig::GetAutomapEnable, 0},
      {"automap_size", RConfig::SetAutomapSize, RConfig::GetAutomapSize, 21},
      {"input_height", RConfig::SetInputHeight, RConfig::GetInputHeight, 72},
      {"channel_window", RConfig::SetChannelWindow, RConfig::GetChannelWindow, 1},
      {"channel_height", RConfig::SetChannelHeight, RConfig::GetChannelHeight, 40},
      {"channel_dupe", RConfig::SetChannelDupe, RConfig::GetChannelDupe, 0},
      {"color_flash", RConfig::SetColorFlash, RConfig::GetColorFlash, 0},
  };
  restart();
  RConfig::UseConfig("Bob");
  for (const setting_row& row : rows) {
    ASSERT_NE(row.value, row.get()) << row.name << ": pick a value other than the default";
    row.set(row.value);
    EXPECT_EQ(row.value, row.get()) << row.name;
  }
  RConfig::SetFont("Mono 13", 13);
  RConfig::SetButtonFont("Tele 9", 9);
  RConfig::SetSystemAudio(0);
  popup_data p = RConfig::GetPopupData("who");
  p.x = 300;
  p.y = 120;
  p.width = 640;
  p.height = 200;
  RConfig::SavePopupData(p);
  ASSERT_EQ(1, save_system_config());

  restart();
  EXPECT_STREQ("Bob", RConfig::Instance()->current()->name);
  for (const setting_row& row : rows)
    EXPECT_EQ(row.value, row.get()) << row.name;
  EXPECT_STREQ("Mono 13", RConfig::GetFontName());
  EXPECT_EQ(13, RConfig::GetFontSize());
  EXPECT_STREQ("Tele 9", RConfig::GetButtonFontName());
  EXPECT_EQ(9, RConfig::GetButtonFontSize());
  EXPECT_EQ(0, RConfig::GetSystemAudio());
  EXPECT_EQ("Mono 13", last_fonts.font);
  EXPECT_EQ(9, last_fonts.button_size);
  popup_data back = RConfig::GetPopupData("who");
  EXPECT_EQ(300, back.x);
  EXPECT_EQ(120, back.y);
  EXPECT_EQ(640, back.width);
  EXPECT_EQ(200, back.height);
}

TEST_F(RConfigTest, InstallValuesAndVotingEntriesPersist)
{
  restart();
  global_uuid_create_time = 1700000000;
  global_last_voting_time = 1700000100;
  global_last_voting_reminder_time = 1700000200;
  global_voting_reminder_enable = 0;
  voting_urls[3].name = strdup("Top & list");
  voting_urls[3].url = strdup("http://example.invalid/?a=1&b=2");
  ASSERT_EQ(1, save_system_config());
  EXPECT_NE(std::string::npos, read_whole(system_file()).find("<vote_menu3_name>Top &amp; list</vote_menu3_name>"));
  restart();
  EXPECT_EQ(1700000000, global_uuid_create_time);
  EXPECT_EQ(1700000100, global_last_voting_time);
  EXPECT_EQ(1700000200, global_last_voting_reminder_time);
  EXPECT_EQ(0, global_voting_reminder_enable);
  ASSERT_NE(nullptr, voting_urls[3].name);
  EXPECT_STREQ("Top & list", voting_urls[3].name);
  EXPECT_STREQ("http://example.invalid/?a=1&b=2", voting_urls[3].url);
  EXPECT_EQ(nullptr, voting_urls[2].name);
}

TEST_F(RConfigTest, ABadValueInTheSystemFileDoesNotLoseTheValuesAfterIt)
{
  write_whole(system_file(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                             "<system_config_list>\n"
                             "  <curr_config>a\tb</curr_config>\n"
                             "  <uuid>fromfile</uuid>\n"
                             "  <system_audio_enable>0</system_audio_enable>\n"
                             "</system_config_list>\n\n");
  restart();
  EXPECT_STREQ("fromfile", global_uuid);
  EXPECT_EQ(0, RConfig::GetSystemAudio());
  EXPECT_FALSE(fs::exists(system_file() + ".bad"));
}

TEST_F(RConfigTest, FontSizeZeroInAFileLoadsAsTen)
{
  write_whole(char_file("Bob"), "<single_config>\n  <name>Bob</name>\n  <font_size>0</font_size>\n"
                                "</single_config>\n");
  write_whole(system_file(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<system_config_list>\n"
                             "  <curr_config>Bob</curr_config>\n</system_config_list>\n\n");
  restart();
  EXPECT_STREQ("Bob", RConfig::Instance()->current()->name);
  EXPECT_EQ(10, RConfig::GetFontSize());
  EXPECT_EQ(10, last_fonts.size);
}

TEST_F(RConfigTest, OldStyleFileIsMovedIntoCharConfigs)
{
  std::string old_file = dir() + "/Carl.cfg";
  write_whole(old_file, "<single_config>\n  <name>Carl</name>\n  <automap_size>77</automap_size>\n"
                        "</single_config>\n");
  restart();
  RConfig::UseConfig("Carl");
  EXPECT_EQ(77, RConfig::GetAutomapSize());
  EXPECT_FALSE(fs::exists(old_file));
  EXPECT_NE(std::string::npos, read_whole(char_file("Carl")).find("<automap_size>77</automap_size>"));
}

TEST_F(RConfigTest, OldStyleFileStaysWhenItCannotBeMoved)
{
  std::string old_file = dir() + "/Carl.cfg";
  std::string old_text = "<single_config>\n  <name>Carl</name>\n  <automap_size>77</automap_size>\n"
                         "</single_config>\n";
  write_whole(old_file, old_text);
  write_whole(dir() + "/char_configs", "a file where the folder belongs");
  restart();
  RConfig::UseConfig("Carl");
  EXPECT_EQ(77, RConfig::GetAutomapSize());
  EXPECT_EQ(old_text, read_whole(old_file));
}

TEST_F(RConfigTest, ASystemFileIsNeverTakenForAnOldStyleCharacterFile)
{
  restart();
  ASSERT_EQ(1, save_system_config());
  std::string system_text = read_whole(system_file());
  RConfig::UseConfig("gloamreach");
  RConfig::UseConfig("GLOAMREACH");
  EXPECT_EQ(system_text, read_whole(system_file()));
  EXPECT_FALSE(fs::exists(system_file() + ".bad"));
}

TEST_F(RConfigTest, HostileNamesStayInsideTheCharacterFolder)
{
  const char* names[] = {"../x", "../../escape", "a/b", ".", "..", "with space", "x<y>&z", "/abs",
                         "gloamreach", "%2E%2E"};
  restart();
  for (const char* name : names) {
    RConfig::UseConfig(name);
    RConfig::SetAutomapSize((int)strlen(name) + 20);
  }
  ASSERT_EQ(1, save_system_config());
  for (const std::string& file : files())
    EXPECT_TRUE(file == "gloamreach.cfg" || file.rfind("char_configs/", 0) == 0) << file;
  EXPECT_EQ(1u + sizeof names / sizeof names[0], files().size());
  EXPECT_FALSE(fs::exists(home_.root().path() + "/config/x.cfg"));
  EXPECT_FALSE(fs::exists(home_.root().path() + "/escape.cfg"));

  restart();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ASSERT_NE(nullptr, RConfig::Instance()->get_or_load(name));
    RConfig::UseConfig(name);
    EXPECT_EQ((int)strlen(name) + 20, RConfig::GetAutomapSize());
  }
}

struct uuid_row
{
  const char* text;
  int accepted;
};

TEST_F(RConfigTest, IdentifierIsValidated)
{
  const uuid_row rows[] = {
      {"abc", 1},
      {"0123456789abcdef0123456789abcdef", 1},
      {"0123456789abcdef0123456789abcdef0", 0},
      {"A-Z_!~", 1},
      {"a b", 0},
      {"a\nb", 0},
      {"a\rb", 0},
      {"\x01", 0},
      {"caf\xe9", 0},
      {"x\x7f", 0},
  };
  for (const uuid_row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.accepted, RConfig::is_valid_uuid(row.text));
  }

  restart();
  std::string before = global_uuid;
  log_capture log;
  for (const uuid_row& row : rows) {
    if (row.accepted)
      continue;
    SCOPED_TRACE(row.text);
    EXPECT_EQ(0, RConfig::set_uuid(row.text));
    EXPECT_EQ(before, global_uuid);
  }
  EXPECT_TRUE(log.contains("Warning in set_uuid(), refused uuid 'a\\x0ab'"));
  EXPECT_FALSE(fs::exists(system_file()));

  EXPECT_EQ(1, RConfig::set_uuid("fromserver42"));
  EXPECT_STREQ("fromserver42", global_uuid);
  EXPECT_GT(global_uuid_create_time, 0);
  EXPECT_NE(std::string::npos, read_whole(system_file()).find("<uuid>fromserver42</uuid>"));

  EXPECT_EQ(0, RConfig::set_uuid(""));
  EXPECT_EQ(0, strncmp(global_uuid, "DFLT", 4));
  EXPECT_TRUE(log.contains("Error in set_uuid(), null string?"));
  EXPECT_EQ(0, RConfig::set_uuid(nullptr));
  EXPECT_EQ(32u, strlen(global_uuid));
}

TEST_F(RConfigTest, InvalidIdentifierInTheFileIsReplaced)
{
  write_whole(system_file(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<system_config_list>\n"
                             "  <uuid>" + std::string(40, 'u') + "</uuid>\n</system_config_list>\n\n");
  restart();
  EXPECT_EQ(0, strncmp(global_uuid, "DFLT", 4));
}

TEST_F(RConfigTest, DefaultIdentifierComesFromTheGenerator)
{
  xrand_test_reset();
  RConfig::create_default_uuid();
  std::string first = global_uuid;
  xrand_test_reset();
  RConfig::create_default_uuid();
  EXPECT_EQ(first, global_uuid);
  RConfig::create_default_uuid();
  EXPECT_NE(first, global_uuid);
  for (size_t i = 4; i < first.size(); i++)
    EXPECT_TRUE(strchr("0123456789abcdef", first[i])) << first;
}

struct unreadable_row
{
  const char* name;
  std::string text;
};

TEST_F(RConfigTest, UnreadableSystemFileFallsBackToDefaultsAndIsKept)
{
  restart();
  RConfig::UseConfig("Bob");
  RConfig::set_uuid("goodone");
  ASSERT_EQ(1, save_system_config());
  std::string whole = read_whole(system_file());

  const unreadable_row rows[] = {
      {"truncated in a leaf", whole.substr(0, whole.find("<uuid_create_time>") + 20)},
      {"truncated before the closing tag", whole.substr(0, whole.find("</system_config_list>"))},
      {"not xml", "this is not a configuration file\n"},
      {"empty", ""},
      {"no encoding", "<?xml version=\"1.0\"?>\n" + whole.substr(whole.find('\n') + 1)},
      {"no list", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<other>1</other>\n"},
      // Whole and well formed, but far larger than any settings file.
      {"larger than the limit", whole + std::string(RConfig::max_file_size, ' ') + "\n"},
      {"nested without end", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<system_config_list>\n" +
                                 [] { std::string deep; for (int i = 0; i < 100000; i++) deep += "<a>"; return deep; }()},
  };
  for (const unreadable_row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(system_file() + ".bad");
    write_whole(system_file(), row.text);
    log_capture log;
    restart();
    EXPECT_TRUE(log.contains("unreadable system config file")) << log.text();
    EXPECT_EQ(0, RConfig::Instance()->current()->has_name());
    EXPECT_EQ(0, strncmp(global_uuid, "DFLT", 4));
    EXPECT_FALSE(fs::exists(system_file()));
    EXPECT_EQ(row.text, read_whole(system_file() + ".bad"));
    ASSERT_EQ(1, save_system_config());
    EXPECT_EQ(row.text, read_whole(system_file() + ".bad"));
  }
}

TEST_F(RConfigTest, UnreadableCharacterFileIsKeptAndTheCharacterStartsFromTheCurrentSettings)
{
  write_whole(char_file("Bob"), "<single_config>\n  <name>Bob</name>\n  <automap_size>77</auto");
  restart();
  RConfig::SetAutomapSize(33);
  RConfig::UseConfig("Bob");
  EXPECT_EQ(33, RConfig::GetAutomapSize());
  EXPECT_TRUE(fs::exists(char_file("Bob") + ".bad"));
  ASSERT_EQ(1, save_system_config());
  EXPECT_TRUE(fs::exists(char_file("Bob") + ".bad"));
  EXPECT_NE(std::string::npos, read_whole(char_file("Bob")).find("<automap_size>33</automap_size>"));
}

TEST_F(RConfigTest, CharacterFileHoldingAnotherNameIsKeptAside)
{
  write_whole(char_file("Bob"), "<single_config>\n  <name>Eve</name>\n</single_config>\n");
  restart();
  RConfig::UseConfig("Bob");
  EXPECT_STREQ("Bob", RConfig::Instance()->current()->name);
  EXPECT_EQ(nullptr, RConfig::Instance()->get_only("Eve"));
  EXPECT_TRUE(fs::exists(char_file("Bob") + ".bad"));
}

TEST_F(RConfigTest, ASaveInterruptedAtAnyByteLeavesTheOldFilesWhole)
{
  restart();
  RConfig::UseConfig("Bob");
  ASSERT_EQ(1, save_system_config());
  std::string old_system = read_whole(system_file());
  std::string old_bob = read_whole(char_file("Bob"));
  RConfig::SetAutomapSize(123);
  RConfig::set_uuid("newer");   // saves at once: keep the files as they were before it
  write_whole(system_file(), old_system);
  write_whole(char_file("Bob"), old_bob);

  size_t largest = std::max(old_system.size(), old_bob.size()) + 64;
  int failures = 0;
  int successes = 0;
  for (size_t limit = 0; limit < largest; limit += 3) {
    SCOPED_TRACE(limit);
    int saved;
    {
      file_size_limit full(limit);
      saved = save_system_config();
    }
    std::string system_now = read_whole(system_file());
    std::string bob_now = read_whole(char_file("Bob"));
    EXPECT_TRUE(system_now == old_system || system_now.find("<uuid>newer</uuid>") != std::string::npos);
    EXPECT_TRUE(bob_now == old_bob || bob_now.find("<automap_size>123</automap_size>") != std::string::npos);
    (saved ? successes : failures)++;
    if (!saved) {
      EXPECT_TRUE(system_now == old_system || bob_now == old_bob);
    } else {
      EXPECT_NE(old_system, system_now);
      EXPECT_NE(old_bob, bob_now);
    }
    // Put the old files back so every limit starts from the same state.
    write_whole(system_file(), old_system);
    write_whole(char_file("Bob"), old_bob);
    for (const std::string& file : files())
      EXPECT_TRUE(file == "gloamreach.cfg" || file == "char_configs/Bob.cfg") << file;
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(successes, 0);
  ASSERT_EQ(1, save_system_config());
  restart();
  EXPECT_STREQ("newer", global_uuid);
  EXPECT_EQ(123, RConfig::GetAutomapSize());
}

TEST_F(RConfigTest, FailedSavesAreReportedNotTakenForSuccess)
{
  restart();
  RConfig::UseConfig("Bob");
  fs::create_directories(system_file());
  fs::create_directories(char_file("Bob"));
  log_capture log;
  EXPECT_EQ(0, save_system_config());
  EXPECT_TRUE(log.contains("unable to write to system config file"));
  EXPECT_TRUE(log.contains("unable to write config file"));
  EXPECT_TRUE(fs::is_directory(system_file()));
  fs::remove(system_file());
  EXPECT_EQ(0, save_system_config());   // the character file still fails
  EXPECT_TRUE(fs::is_regular_file(system_file()));
  fs::remove(char_file("Bob"));
  EXPECT_EQ(1, save_system_config());

  tesk_client_forget_config_directory();
  EXPECT_EQ(0, save_system_config());
  EXPECT_TRUE(log.contains("Unable to save system config - no config file directory."));
}

TEST_F(RConfigTest, SettingTheSameValueDoesNothing)
{
  restart();
  RConfig::UseConfig("Bob");
  recording_listener l;
  RConfig::set_listener(&l);
  RConfig::SetStatusBar(RConfig::GetStatusBar());
  RConfig::SetLayout(RConfig::GetLayout());
  RConfig::SetButtonTheme(RConfig::GetButtonTheme());
  RConfig::SetMwScrollbar(RConfig::GetMwScrollbar());
  RConfig::SetChannelWindow(RConfig::GetChannelWindow());
  RConfig::SetSystemAudio(RConfig::GetSystemAudio());
  EXPECT_TRUE(l.take().empty());
}

struct effect_row
{
  const char* name;
  void (*set)(int);
  int value;
  int logged_in;
  std::vector<std::string> events;
};

TEST_F(RConfigTest, SettersTellTheWindows)
{
  const effect_row rows[] = {
      {"keypad", RConfig::SetKeypadWalking, 0, 1, {"check 29 0"}},
      {"url", RConfig::SetUrlHotlinking, 0, 1, {"check 32 0"}},
      {"compact", RConfig::SetCompactMode, 1, 1, {"check 33 1", "font_resync"}},
      {"pushthrough", RConfig::SetCommandPushthrough, 1, 1, {"check 26 1"}},
      {"echo", RConfig::SetLocalEcho, 0, 1, {"check 28 0"}},
      {"separator", RConfig::SetCommandSeparator, 0, 1, {"check 27 0", "changed"}},
      {"tooltips", RConfig::SetButtonTooltips, 1, 1, {}},
      {"direction", RConfig::SetDirectionButton, 1, 1, {"check 12 1", "relayout", "changed"}},
      {"hint", RConfig::SetHintButton, 0, 1, {"check 11 0", "relayout", "changed"}},
      {"fkey", RConfig::SetFkeyButton, 1, 1, {"check 13 1", "relayout", "changed"}},
      {"popup", RConfig::SetPopupDisplay, 0, 1, {"check 10 0", "relayout", "changed"}},
      {"status bar", RConfig::SetStatusBar, 0, 1, {"check 14 0", "show 1 0", "relayout", "changed"}},
      {"status bar offline", RConfig::SetStatusBar, 0, 0, {"check 14 0", "relayout", "changed"}},
      {"sky bar", RConfig::SetSkyBar, 0, 1, {"check 15 0", "show 2 0", "relayout", "changed"}},
      {"exp", RConfig::SetExpDisplay, 0, 1,
       {"check 17 0", "switches 0 1 1", "show 3 1", "relayout", "changed"}},
      {"hp", RConfig::SetHpbarEnable, 0, 0, {"check 16 0", "switches 1 0 1", "relayout", "changed"}},
      {"enemy", RConfig::SetEnemyHpbarEnable, 0, 1,
       {"check 18 0", "switches 1 1 0", "show 3 1", "relayout", "changed"}},
      {"scrollbar", RConfig::SetMwScrollbar, 0, 1, {"check 30 0", "scrollbar 0"}},
      {"locking", RConfig::SetLockingScrollback, 1, 1, {"check 31 1"}},
      {"group off", RConfig::SetGroupStatus, 0, 1, {"check 19 1", "show 4 0", "relayout", "changed"}},
      {"group horizontal", RConfig::SetGroupStatus, 2, 1, {"check 20 1", "relayout", "changed"}},
      {"inverted", RConfig::SetGroupStatusInvertedBars, 0, 1, {"check 22 0"}},
      {"layout 0", RConfig::SetLayout, 0, 1, {"check 7 1", "layout 0", "changed"}},
      {"layout 1", RConfig::SetLayout, 1, 1, {"check 8 1", "layout 1", "changed"}},
      {"button theme 40", RConfig::SetButtonTheme, 40, 1, {"check 46 1", "theme 0", "changed"}},
      {"button theme 0", RConfig::SetButtonTheme, 0, 1, {"check 47 1", "theme 0", "changed"}},
      {"button theme unknown", RConfig::SetButtonTheme, 33, 1, {"theme 0", "changed"}},
      {"background 80", RConfig::SetBackgroundColor, 80, 1, {"check 43 1", "theme 1", "changed"}},
      {"style 4", RConfig::SetBackgroundStyle, 4, 1, {"check 59 1", "theme 1", "changed"}},
      {"style 5", RConfig::SetBackgroundStyle, 5, 1, {"check 58 1", "theme 1", "changed"}},
      {"font colors", RConfig::SetFontColors, 2, 1, {"changed"}},
      {"docked", RConfig::SetAutomapDocked, 0, 1, {"changed"}},
      {"automap", RConfig::SetAutomapEnable, 0, 1, {"changed"}},
      {"automap size", RConfig::SetAutomapSize, 20, 1, {}},
      {"input height", RConfig::SetInputHeight, 60, 1, {}},
      {"channel", RConfig::SetChannelWindow, 1, 1, {"show 5 1", "relayout", "changed"}},
      {"channel height", RConfig::SetChannelHeight, 30, 1, {}},
      {"dupe", RConfig::SetChannelDupe, 0, 1, {"changed"}},
      {"flash", RConfig::SetColorFlash, 0, 1, {"check 25 0", "changed"}},
  };
  for (const effect_row& row : rows) {
    SCOPED_TRACE(row.name);
    RConfig::forget_all();
    RConfig::UseConfig("Bob");
    recording_listener l;
    l.logged_in = row.logged_in;
    RConfig::set_listener(&l);
    row.set(row.value);
    EXPECT_EQ(row.events, l.take());
    RConfig::set_listener(nullptr);
  }
}

TEST_F(RConfigTest, AudioThatCannotStartTurnsTheSettingOff)
{
  restart();
  recording_listener l;
  l.audio_works = 0;
  RConfig::set_listener(&l);
  RConfig::SetSystemAudio(0);
  EXPECT_EQ((std::vector<std::string>{"changed", "stop_audio", "check 34 0"}), l.take());
  log_capture log;
  RConfig::SetSystemAudio(1);
  EXPECT_EQ(0, RConfig::GetSystemAudio());
  EXPECT_EQ((std::vector<std::string>{"changed", "start_audio", "changed", "stop_audio", "check 34 0"}),
            l.take());
  EXPECT_TRUE(log.contains("RConfig::SetSystemAudio() - unable to start audio.  Disabling."));
  l.audio_works = 1;
  RConfig::SetSystemAudio(1);
  EXPECT_EQ(1, RConfig::GetSystemAudio());
  EXPECT_EQ((std::vector<std::string>{"changed", "start_audio", "check 34 1"}), l.take());
}

TEST_F(RConfigTest, LoginRefreshesMenusThemesAndFonts)
{
  restart();
  recording_listener l;
  l.logged_in = 1;
  RConfig::set_listener(&l);
  last_fonts = font_call();
  RConfig::UseConfig("Bob");
  std::vector<std::string> events = l.take();
  std::vector<std::string> expected = {
      "check 51 1", "check 36 1", "check 57 1", "theme 0", "changed",   // themes
      "check 9 1",  "check 21 1", "check 14 1", "check 15 1", "check 16 1", "check 18 1",
      "check 17 1", "show 3 1",   "show 1 1",   "check 25 1", "check 23 0", "check 24 1",
      "show 5 0",   "check 10 1", "check 13 0", "check 12 0", "check 11 1", "check 30 1",
      "check 33 0", "check 69 1", "check 70 1", "refresh 11", "changed",
      "font_resync", "button_font_resync"};
  EXPECT_EQ(expected, events);
  EXPECT_EQ(1, last_fonts.calls);
}

TEST_F(RConfigTest, DefaultPreferencesResetTheCurrentRecord)
{
  restart();
  RConfig::UseConfig("Bob");
  RConfig::SetKeypadWalking(0);
  RConfig::SetAutomapSize(99);
  RConfig::SetFont("Big 30", 30);
  recording_listener l;
  l.logged_in = 0;
  RConfig::set_listener(&l);
  RConfig::UseDefaultPrefs();
  EXPECT_EQ(1, RConfig::GetKeypadWalking());
  EXPECT_EQ(11, RConfig::GetAutomapSize());
  EXPECT_EQ(30, RConfig::GetFontSize());
  std::vector<std::string> events = l.take();
  ASSERT_GE(events.size(), 9u);
  EXPECT_EQ((std::vector<std::string>{"check 26 0", "check 28 1", "check 27 1", "changed", "check 29 1",
                                      "check 31 0", "check 32 1", "changed", "check 25 1"}),
            std::vector<std::string>(events.begin(), events.begin() + 9));
  EXPECT_EQ("changed", events.back());
}

TEST_F(RConfigTest, PopupDataIsUpdatedInPlaceOrAddedInFront)
{
  restart();
  popup_data a = RConfig::GetPopupData("a");
  a.x = 1;
  RConfig::SavePopupData(a);
  popup_data b = RConfig::GetPopupData("b");
  b.text_width = 80;
  RConfig::SavePopupData(b);
  a.x = 2;
  RConfig::SavePopupData(a);
  character_config* c = RConfig::Instance()->current();
  ASSERT_EQ(2, c->popup_count());
  EXPECT_STREQ("b", c->popup_at(0)->name);
  EXPECT_EQ(2, RConfig::GetPopupData("a").x);
  EXPECT_EQ(80, RConfig::GetPopupData("b").text_width);
}

TEST_F(RConfigTest, StaleFilesOfOlderVersionsAreRemovedAtStart)
{
  write_whole(dir() + "/sound_version.cfg", "x");
  write_whole(dir() + "/bootname.txt", "x");
  restart();
  EXPECT_FALSE(fs::exists(dir() + "/sound_version.cfg"));
  EXPECT_FALSE(fs::exists(dir() + "/bootname.txt"));
}

// The server may send the same "uuid" tag again and again: only a change is saved.
TEST_F(RConfigTest, UnchangedIdentifierIsNotSavedAgain)
{
  restart();
  ASSERT_EQ(1, RConfig::set_uuid("repeated42"));
  ASSERT_TRUE(fs::exists(system_file()));
  int create_time = global_uuid_create_time;
  fs::remove(system_file());
  for (int i = 0; i < 1000; i++)
    EXPECT_EQ(1, RConfig::set_uuid("repeated42"));
  EXPECT_FALSE(fs::exists(system_file())) << "an unchanged identifier rewrote the file";
  EXPECT_EQ(create_time, global_uuid_create_time);
  ASSERT_EQ(1, RConfig::set_uuid("changed43"));
  EXPECT_NE(std::string::npos, read_whole(system_file()).find("<uuid>changed43</uuid>"));
}

TEST_F(RConfigTest, OversizedCharacterFileIsKeptAside)
{
  write_whole(char_file("Bob"), "<single_config>\n  <name>Bob</name>\n  <automap_size>77</automap_size>\n" +
                                    std::string(RConfig::max_file_size, ' ') + "</single_config>\n");
  restart();
  RConfig::SetAutomapSize(33);
  log_capture log;
  RConfig::UseConfig("Bob");
  EXPECT_EQ(33, RConfig::GetAutomapSize());
  EXPECT_TRUE(log.contains("more than the")) << log.text();
  EXPECT_TRUE(fs::exists(char_file("Bob") + ".bad"));
}

// A server sending log-ins under ever new names cannot grow the records (each kept
// for the run and saved to its own file) without bound.
TEST_F(RConfigTest, NewNamesBeyondTheLimitUseTheCurrentSettings)
{
  restart();
  RConfig::UseConfig("First");
  RConfig::SetAutomapSize(42);
  for (int i = 0; i < RConfig::max_character_records + 100; i++)
    RConfig::UseConfig(("Name" + std::to_string(i)).c_str());
  EXPECT_LE(RConfig::Instance()->record_count(), RConfig::max_character_records);
  EXPECT_EQ(42, RConfig::GetAutomapSize());
  RConfig::UseConfig("First");
  EXPECT_STREQ("First", RConfig::Instance()->current()->name);
}
