#include "client/decoder/stream_decoder.h"
#include "client/tags/output_routing.h"
#include "support/kept_text.h"
#include "client/tags/tag_dispatcher.h"
#include "support/log_capture.h"
#include "tags/panel_doubles.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

int64_t fake_now = 0;
int64_t fake_clock()
{
  return fake_now;
}

std::string num(long long v)
{
  return std::to_string(v);
}

// The frame's side, recording each request as one line; the panels are the
// records the placeholders keep, wrapped so their calls show in the same list.
class recording_target : public tesk_tag_target
{
public:
  struct rec_status_display : tesk_status_display_panel
  {
    std::vector<std::string>* calls = nullptr;
    tesk_status_values& values() override { return values_; }
    void repaint_values() override { calls->push_back("status_display.repaint"); repaints++; }
    void show_panel(int on) override { calls->push_back("status_display.show " + num(on)); shown = on; }
    tesk_status_values values_;
    int repaints = 0;
    int shown = 0;
  };
  struct rec_status_bar : tesk_status_bar_panel
  {
    std::vector<std::string>* calls = nullptr;
    std::vector<int> pings;
    void update_sky_display(const char* d) override { calls->push_back(std::string("status_bar.sky ") + d); }
    void update_icon_display(const char* d) override { calls->push_back(std::string("status_bar.icons ") + d); }
    void record_ping_time(int ms) override
    {
      calls->push_back("status_bar.ping " + num(ms));
      pings.push_back(ms);
    }
    void repaint_bar() override { calls->push_back("status_bar.repaint"); }
    void show_panel(int on) override { calls->push_back("status_bar.show " + num(on)); }
    void show_sky_bar(int on) override { calls->push_back("status_bar.sky_bar " + num(on)); }
  };
  struct rec_group : tesk_group_panel
  {
    std::vector<std::string>* calls = nullptr;
    void update(const char* d) override { calls->push_back(std::string("group.update ") + d); }
  };
  struct rec_directions : tesk_direction_panel
  {
    std::vector<std::string>* calls = nullptr;
    void enable() override { calls->push_back("directions.enable"); }
    void disable() override { calls->push_back("directions.disable"); }
    void enable_exits(int e) override { calls->push_back("directions.exits " + num(e)); }
  };
  struct rec_buttons : tesk_button_panels
  {
    std::vector<std::string>* calls = nullptr;
    void clear_hint_buttons() override { calls->push_back("hints.clear"); }
    void setup_hint_button(const char* t, const char* d) override
    {
      calls->push_back(std::string("hints.setup ") + t + " " + d);
    }
    void setup_fkey_button(const char* t, const char* d) override
    {
      calls->push_back(std::string("fkeys.setup ") + t + " " + d);
    }
    void enable_fkey_buttons(int on) override { calls->push_back("fkeys.enable " + num(on)); }
  };
  struct rec_popups : tesk_popup_records
  {
    std::vector<std::string>* calls = nullptr;
    void create_window(const char* d) override
    {
      calls->push_back(std::string("popups.create ") + d);
      tesk_popup_records::create_window(d);
    }
  };
  struct rec_automap : tesk_automap_panel
  {
    std::vector<std::string>* calls = nullptr;
    void map_data(const char* d, int n) override { calls->push_back(std::string("automap.map ") + d + " " + num(n)); }
    void walk_fail(const char* d, int n) override
    {
      calls->push_back(std::string("automap.walkfail ") + d + " " + num(n));
    }
    void set_area_name(const char* d) override { calls->push_back(std::string("automap.area ") + d); }
    void set_combat_mode(const char* d) override { calls->push_back(std::string("automap.combat ") + d); }
    void clear_combat_mode(const char* d) override { calls->push_back(std::string("automap.nocombat ") + d); }
    void set_exit_mask(int e) override { calls->push_back("automap.exits " + num(e)); }
  };

  recording_target()
  {
    sd.calls = sb.calls = gr.calls = dirs.calls = btn.calls = pop.calls = map.calls = &calls;
  }

  tesk_tag_settings tag_settings() override { return settings; }
  void set_login_state(int s) override { calls.push_back("login_state " + num(s)); login_state = s; }
  void set_config_update_pending() override { calls.push_back("config_update_pending"); }
  int64_t ping_sent_time() override { return ping; }
  void set_ping_sent_time(int64_t us) override { ping = us; }
  void set_frame_title(const char* t) override { calls.push_back(std::string("title ") + t); }
  void use_player_config(const char* n) override { calls.push_back(std::string("use_config ") + n); }
  void swap_history(int set) override { calls.push_back("history " + num(set)); }
  void enable_automap() override { calls.push_back("enable_automap"); }
  void enable_echo() override { calls.push_back("enable_echo"); }
  void relayout() override { calls.push_back("relayout"); }
  void set_uuid(const char* d) override { calls.push_back(std::string("uuid ") + d); }
  void play_sound_tag(const char* d) override { calls.push_back(std::string("sound ") + d); }
  void config_cmd_process(const char* d) override { calls.push_back(std::string("config ") + d); }
  tesk_status_display_panel& status_display() override { return sd; }
  tesk_status_bar_panel& status_bar() override { return sb; }
  tesk_group_panel& group_display() override { return gr; }
  tesk_direction_panel& direction_buttons() override { return dirs; }
  tesk_button_panels& buttons() override { return btn; }
  tesk_popup_panel& popups() override { return pop; }
  tesk_automap_panel& automap() override { return map; }

  std::vector<std::string> take()
  {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  std::vector<std::string> calls;
  tesk_tag_settings settings;
  int login_state = 0;
  int64_t ping = 0;
  rec_status_display sd;
  rec_status_bar sb;
  rec_group gr;
  rec_directions dirs;
  rec_buttons btn;
  rec_popups pop;
  rec_automap map;
};

class TagDispatch : public testing::Test
{
protected:
  TagDispatch() : routing(main_output), dispatcher(target, routing, fake_clock)
  {
    routing.set_channel_panel(&channel);
    target.pop.set_display_closing([this](tesk_output_sink* d) { routing.forget_display(d); });
  }

  int tag(const char* name, const char* data) { return dispatcher.process_tagged_data(name, data, (int)strlen(data)); }
  void text(const char* t) { routing.display_socket_data(t, (int)strlen(t), channel_window, channel_dupe); }
  tesk_status_values& values() { return target.sd.values_; }
  void define_popup(const char* name)
  {
    tag("window_create", (std::string(name) + "\nTitle\n80 24\nrefresh " + name + "\n\n").c_str());
  }

  recording_target target;
  tesk_kept_text main_output;
  tesk_channel_record channel;
  tesk_output_routing routing;
  tesk_tag_dispatcher dispatcher;
  int channel_window = 1;
  int channel_dupe = 0;
};

// ---- the tag table ---------------------------------------------------------

struct table_case
{
  const char* name;
  const char* tag;
  const char* data;
  int handled;
  std::vector<std::string> calls;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const table_case& c, std::ostream* os)
{
  *os << c.name;
}

class TagTable : public TagDispatch, public testing::WithParamInterface<table_case>
{
};

TEST_P(TagTable, ReachesItsHandler)
{
  const table_case& c = GetParam();
  EXPECT_EQ(tag(c.tag, c.data), c.handled);
  EXPECT_EQ(target.take(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
  Tags, TagTable,
  testing::ValuesIn(std::vector<table_case>{
    {"map", "map", "abc", 1, {"automap.map abc 3"}},
    {"walkfail", "walkfail", "n", 1, {"automap.walkfail n 1"}},
    {"dirs", "dirs", "on AB", 1, {"directions.enable", "directions.exits 1", "automap.exits 1"}},
    {"areaname", "areaname", "The Keep", 1, {"automap.area The Keep"}},
    {"combat", "combat", "x", 1, {"automap.combat x"}},
    {"ncombat_clears_the_enemy", "ncombat", "x", 1, {"automap.nocombat x"}},
    {"uuid", "uuid", "ABCDEF", 1, {"uuid ABCDEF"}},
    {"enemyhp", "enemyhp", "75 rat", 1, {"status_display.repaint", "status_display.show 0"}},
    {"group", "group", "1 2 3 4 5 6 Bob", 1, {"group.update 1 2 3 4 5 6 Bob"}},
    {"xpp_without_experience_display", "xpp", "10 50", 1, {}},
    {"event_newcreate", "event", "newcreate", 1, {"login_state 1"}},
    {"event_logoff", "event", "logoff", 1, {"login_state 3"}},
    {"event_unknown", "event", "dance", 1, {}},
    {"hp", "hp", "1 2 3 4 5 6", 1, {"status_display.repaint"}},
    {"sound_while_sound_is_off", "sound", "bell", 1, {}},
    {"bclear", "bclear", "", 1, {"hints.clear"}},
    {"window_create", "window_create", "who\n", 1, {"popups.create who\n"}},
    {"config", "config", "hpbar on", 1, {"config hpbar on"}},
    {"skystate", "skystate", "111 3 720 noon", 1, {"status_bar.sky 111 3 720 noon"}},
    {"icons", "icons", "10001", 1, {"status_bar.icons 10001"}},
    {"b3", "b3", "Look\nlook", 1, {"hints.setup b3 Look\nlook"}},
    {"b12", "b12", "x", 1, {"hints.setup b12 x"}},
    {"bf3", "bf3", "Kick\nkick", 1, {"fkeys.setup bf3 Kick\nkick"}},
    {"b_huge_number_goes_to_hints_which_check_it", "b99999999999999", "x", 1, {"hints.setup b99999999999999 x"}},
    {"b0", "b0", "x", 0, {}},
    {"bx", "bx", "x", 0, {}},
    {"bf0", "bf0", "x", 0, {}},
    {"b_negative", "b-1", "x", 0, {}},
    {"bf_alone", "bf", "x", 0, {}},
    {"b_alone", "b", "x", 0, {}},
    {"names_match_case", "Login", "Bob", 0, {}},
    {"empty_name", "", "", 0, {}},
    {"unknown", "weather", "rain", 0, {}},
  }),
  [](const testing::TestParamInfo<table_case>& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, UnknownTagIsLoggedEscaped)
{
  log_capture log;
  EXPECT_EQ(tag("bad\x1b[31m\n", ""), 0);
  EXPECT_TRUE(log.contains("Warning in tesk_mw::process_tagged_data(), no handler for tag 'bad\\x1b[31m\\x0a'.\n"));
  EXPECT_EQ(log.text().find('\x1b'), std::string::npos);
}

TEST_F(TagDispatch, SoundGoesToThePackOnlyWhileSoundIsOn)
{
  target.settings.system_audio = 1;
  tag("sound", "bell");
  EXPECT_EQ(target.take(), std::vector<std::string>{"sound bell"});
}

// ---- log-in -----------------------------------------------------------------

struct login_case
{
  const char* name;
  const char* data;
  tesk_tag_settings settings;
  std::vector<std::string> calls;
  int hpbar, exp, enemy;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const login_case& c, std::ostream* os)
{
  *os << c.name;
}

tesk_tag_settings settings_of(int status_bar, int sky_bar, int hpbar, int exp, int enemy)
{
  tesk_tag_settings s;
  s.status_bar = status_bar;
  s.sky_bar = sky_bar;
  s.hpbar = hpbar;
  s.exp_display = exp;
  s.enemy_hpbar = enemy;
  return s;
}

class LoginTable : public TagDispatch, public testing::WithParamInterface<login_case>
{
};

TEST_P(LoginTable, RunsTheLoginSequence)
{
  const login_case& c = GetParam();
  target.settings = c.settings;
  tag("login", c.data);
  EXPECT_EQ(target.take(), c.calls);
  EXPECT_EQ(values().hpbar_shown, c.hpbar);
  EXPECT_EQ(values().exp_shown, c.exp);
  EXPECT_EQ(values().enemy_shown, c.enemy);
}

const std::vector<std::string> login_tail(int status_bar, int sky_bar, int status_display)
{
  return {"login_state 2",
          "history 2",
          "enable_automap",
          "fkeys.enable 1",
          "status_bar.show " + num(status_bar),
          "status_bar.sky_bar " + num(sky_bar),
          "status_display.show " + num(status_display),
          "enable_echo",
          "relayout",
          "config_update_pending"};
}

std::vector<std::string> with_head(std::vector<std::string> head, std::vector<std::string> tail)
{
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

INSTANTIATE_TEST_SUITE_P(
  Login, LoginTable,
  testing::ValuesIn(std::vector<login_case>{
    {"named_player", "Alice", settings_of(1, 1, 1, 1, 1),
     with_head({"title Gloamreach - Player Alice", "use_config Alice"}, login_tail(1, 1, 1)), 1, 1, 1},
    {"only_the_first_line_names", "Bob\nWelcome back", settings_of(0, 0, 0, 1, 0),
     with_head({"title Gloamreach - Player Bob", "use_config Bob"}, login_tail(0, 0, 1)), 0, 1, 0},
    {"empty_data_keeps_title_and_settings", "", settings_of(1, 0, 0, 0, 0), login_tail(1, 0, 0), 0, 0, 0},
    {"empty_first_line_is_no_name", "\nBob", settings_of(0, 0, 0, 0, 1), login_tail(0, 0, 1), 0, 0, 1},
  }),
  [](const testing::TestParamInfo<login_case>& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, LoginNameIsCutAt5999Characters)
{
  std::string name(7000, 'n');
  tag("login", name.c_str());
  std::vector<std::string> calls = target.take();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[1], "use_config " + std::string(5999, 'n'));
}

// A server that switches characters without end (each switch restyles every panel,
// font and the layout) gets one switch a second; the last name wins.
TEST_F(TagDispatch, CharacterSwitchesFasterThanTheIntervalWaitForTheTick)
{
  fake_now = 50000000;
  tag("login", "Alice");
  ASSERT_EQ(target.take()[1], "use_config Alice");
  tag("login", "Alice");
  EXPECT_EQ(target.take()[1], "use_config Alice") << "the same character again is cheap and runs at once";

  fake_now += 100000;
  tag("login", "Bob");
  tag("login", "Carol");
  EXPECT_TRUE(target.take().empty()) << "switches within the interval wait";
  EXPECT_EQ(1, dispatcher.login_waiting());
  fake_now += tesk_tag_dispatcher::min_character_switch_us - 200000;
  dispatcher.tick();
  EXPECT_TRUE(target.take().empty()) << "still within the interval";
  fake_now += 100000;
  dispatcher.tick();
  EXPECT_EQ(target.take(),
            with_head({"title Gloamreach - Player Carol", "use_config Carol"}, login_tail(0, 0, 0)));
  EXPECT_EQ(0, dispatcher.login_waiting());
  dispatcher.tick();
  EXPECT_TRUE(target.take().empty()) << "run once";
}

TEST_F(TagDispatch, AWaitingLoginIsDroppedWithTheConnection)
{
  fake_now = 70000000;
  tag("login", "Alice");
  tag("login", "Bob");
  target.take();
  ASSERT_EQ(1, dispatcher.login_waiting());
  dispatcher.drop_waiting_login();
  fake_now += 2 * tesk_tag_dispatcher::min_character_switch_us;
  dispatcher.tick();
  EXPECT_TRUE(target.take().empty()) << "no log-in after the disconnect";
  tag("login", "Bob");
  EXPECT_EQ(target.take()[1], "use_config Bob") << "the interval has passed: at once";
}

// ---- health -------------------------------------------------------------------

struct hp_case
{
  const char* name;
  const char* before;        // an earlier report, or null
  const char* data;
  std::vector<int> health;   // the six values afterwards
  int repaints;              // by data alone
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const hp_case& c, std::ostream* os)
{
  *os << c.name;
}

class HpTable : public TagDispatch, public testing::WithParamInterface<hp_case>
{
};

TEST_P(HpTable, SetsValuesInOrder)
{
  const hp_case& c = GetParam();
  if (c.before)
    tag("hp", c.before);
  target.sd.repaints = 0;
  tag("hp", c.data);
  EXPECT_EQ(std::vector<int>(values().health, values().health + 6), c.health);
  EXPECT_EQ(target.sd.repaints, c.repaints);
}

INSTANTIATE_TEST_SUITE_P(
  Hp, HpTable,
  testing::ValuesIn(std::vector<hp_case>{
    {"six_numbers", nullptr, "100 120 50 60 30 30", {100, 120, 50, 60, 30, 30}, 1},
    {"same_again_no_repaint", "100 120 50 60 30 30", "100 120 50 60 30 30", {100, 120, 50, 60, 30, 30}, 0},
    {"one_change_repaints", "100 120 50 60 30 30", "99 120 50 60 30 30", {99, 120, 50, 60, 30, 30}, 1},
    {"three_numbers_no_repaint", nullptr, "100 120 50", {100, 120, 50, 1, -1, 1}, 0},
    {"extra_words_ignored", nullptr, "1 2 3 4 5 6 7 junk", {1, 2, 3, 4, 5, 6}, 1},
    {"tabs_and_line_feeds", nullptr, "\n 1\t2\n3 4  5 6\n", {1, 2, 3, 4, 5, 6}, 1},
    {"negative_values", nullptr, "-5 10 0 0 -1 1", {-5, 10, 0, 0, -1, 1}, 1},
    {"empty", "100 120 50 60 30 30", "", {100, 120, 50, 60, 30, 30}, 0},
    {"word_stops_the_report", nullptr, "7 8 x 4 5 6", {7, 8, -1, 1, -1, 1}, 0},
    {"overflow_refused", nullptr, "2147483648 1 1 1 1 1", {-1, 1, -1, 1, -1, 1}, 0},
    {"out_of_range_maximum_refused", nullptr, "5 1000001 1 1 1 1", {5, 1, -1, 1, -1, 1}, 0},
    {"limit_itself_accepted", nullptr, "1000000 1000000 -1000000 1 1 1", {1000000, 1000000, -1000000, 1, 1, 1}, 1},
  }),
  [](const testing::TestParamInfo<hp_case>& info) { return std::string(info.param.name); });

// ---- enemy --------------------------------------------------------------------

TEST_F(TagDispatch, EnemyNameAndHealth)
{
  target.settings.enemy_hpbar = 1;
  tag("enemyhp", "75 a big rat");
  EXPECT_EQ(values().enemy_health, 75);
  EXPECT_STREQ(values().enemy_name, "a big rat");
  EXPECT_EQ(target.take(), (std::vector<std::string>{"status_display.repaint", "status_display.show 1"}));

  tag("enemyhp", "75 a big rat");
  EXPECT_EQ(target.take(), std::vector<std::string>{"status_display.show 1"});

  tag("enemyhp", "60 a big rat");
  EXPECT_EQ(values().enemy_health, 60);
  EXPECT_EQ(target.take(), (std::vector<std::string>{"status_display.repaint", "status_display.show 1"}));

  tag("enemyhp", "40");
  EXPECT_EQ(values().enemy_health, 40);
  EXPECT_STREQ(values().enemy_name, "a big rat");
  EXPECT_TRUE(target.take().empty());

  tag("enemyhp", "rat 50");
  EXPECT_EQ(values().enemy_health, 40);
  tag("enemyhp", "99999999999 rat");
  EXPECT_EQ(values().enemy_health, 40);
  EXPECT_TRUE(target.take().empty());
}

TEST_F(TagDispatch, NoEnemy)
{
  tag("enemyhp", "75 rat");
  values().enemy_shown = 1;
  target.take();

  tag("enemyhp", "");
  EXPECT_EQ(values().enemy_health, -1);
  EXPECT_STREQ(values().enemy_name, "(no enemy)");
  EXPECT_EQ(values().enemy_shown, 0);
  EXPECT_TRUE(target.take().empty());

  target.settings.enemy_hpbar = 1;
  values().enemy_shown = 1;
  tag("ncombat", "");
  EXPECT_EQ(values().enemy_shown, 1);
  EXPECT_EQ(target.take(), (std::vector<std::string>{"automap.nocombat ", "status_display.repaint"}));
}

TEST_F(TagDispatch, EnemyNameIsCutAt5999Characters)
{
  std::string data = "50 " + std::string(7000, 'r');
  tag("enemyhp", data.c_str());
  EXPECT_EQ(std::string(values().enemy_name), std::string(5999, 'r'));
}

// ---- experience -----------------------------------------------------------------

struct xpp_case
{
  const char* name;
  const char* data;
  std::vector<int> exp;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const xpp_case& c, std::ostream* os)
{
  *os << c.name;
}

class XppTable : public TagDispatch, public testing::WithParamInterface<xpp_case>
{
};

TEST_P(XppTable, SortedDescendingWithZerosAfter)
{
  tag("xpp", GetParam().data);
  EXPECT_EQ(std::vector<int>(values().exp, values().exp + 8), GetParam().exp);
}

INSTANTIATE_TEST_SUITE_P(
  Xpp, XppTable,
  testing::ValuesIn(std::vector<xpp_case>{
    {"two_values", "10 50", {50, 10, 0, 0, 0, 0, 0, 0}},
    {"nine_values_keep_eight", "1 2 3 4 5 6 7 8 9", {8, 7, 6, 5, 4, 3, 2, 1}},
    {"empty_clears", "", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"word_ends_the_report", "10 x 50", {10, 0, 0, 0, 0, 0, 0, 0}},
    {"out_of_range_ends_the_report", "300 5000000 20", {300, 0, 0, 0, 0, 0, 0, 0}},
    {"negative_values_sort_last", "-5 500 0 300", {500, 300, 0, 0, 0, 0, 0, -5}},
  }),
  [](const testing::TestParamInfo<xpp_case>& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, ExperienceRepaintsWhenAPositionChanged)
{
  target.settings.exp_display = 1;
  tag("xpp", "10 50");
  tag("xpp", "10 50");
  EXPECT_EQ(target.sd.repaints, 2);   // compared before sorting: unsorted reports always repaint

  target.sd.repaints = 0;
  tag("xpp", "50 10");
  tag("xpp", "50 10");
  EXPECT_EQ(target.sd.repaints, 0);   // the sorted values already stood there

  tag("xpp", "60 10");
  tag("xpp", "60 10");
  EXPECT_EQ(target.sd.repaints, 1);

  target.settings.exp_display = 0;
  tag("xpp", "1");
  EXPECT_EQ(target.sd.repaints, 1);
}

// ---- exits ----------------------------------------------------------------------

struct dirs_case
{
  const char* name;
  const char* data;
  std::vector<std::string> calls;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const dirs_case& c, std::ostream* os)
{
  *os << c.name;
}

class DirsTable : public TagDispatch, public testing::WithParamInterface<dirs_case>
{
};

TEST_P(DirsTable, EnablesAndLightsExits)
{
  tag("dirs", GetParam().data);
  EXPECT_EQ(target.take(), GetParam().calls);
}

std::vector<std::string> exits_calls(const char* first, int exits)
{
  std::vector<std::string> out;
  if (first)
    out.push_back(first);
  out.push_back("directions.exits " + num(exits));
  out.push_back("automap.exits " + num(exits));
  return out;
}

INSTANTIATE_TEST_SUITE_P(
  Dirs, DirsTable,
  testing::ValuesIn(std::vector<dirs_case>{
    {"on_AB_is_north", "on AB", exits_calls("directions.enable", 1)},
    {"on_BA", "on BA", exits_calls("directions.enable", 32)},
    {"off_with_exits", "off AE", exits_calls("directions.disable", 4)},
    {"case_blind_on", "ON AB", exits_calls("directions.enable", 1)},
    {"all_ten_bits", "on ``", exits_calls("directions.enable", 1023)},
    {"on_AA_no_exits", "on AA", exits_calls("directions.enable", 0)},
    {"on_alone", "on", {"directions.enable"}},
    {"missing_second_letter", "on A", exits_calls("directions.enable", 0)},
    {"letter_below_A", "on @A", exits_calls("directions.enable", 0)},
    {"second_letter_below_A", "on A@", exits_calls("directions.enable", 0)},
    {"letters_above_range", "on {{", exits_calls("directions.enable", 0)},
    {"lower_case_letters_out_of_range", "on ab", exits_calls("directions.enable", 0)},
    {"high_bytes", "on \xff\xff", exits_calls("directions.enable", 0)},
    {"bad_first_word_still_sets_exits", "sideways AB", exits_calls(nullptr, 1)},
    {"empty", "", {}},
  }),
  [](const testing::TestParamInfo<dirs_case>& info) { return std::string(info.param.name); });

// ---- events and the ping ----------------------------------------------------------

TEST_F(TagDispatch, PingTimeFromTheMonotonicClock)
{
  target.ping = 5000000;
  fake_now = 5000000 + 250000;
  tag("event", "rvpong");
  EXPECT_EQ(target.take(), (std::vector<std::string>{"status_bar.ping 250", "status_bar.repaint"}));
  EXPECT_EQ(target.ping, 0);

  fake_now += 1000000;
  tag("event", "rvpong");   // the ping was answered already
  EXPECT_TRUE(target.take().empty());
}

TEST_F(TagDispatch, PongWithoutPingIsIgnored)
{
  log_capture log;
  target.ping = 0;
  fake_now = 123456789;
  tag("event", "rvpong");
  EXPECT_TRUE(target.take().empty());
  EXPECT_TRUE(log.contains("rvpong without a ping outstanding"));
}

struct ping_case
{
  const char* name;
  int64_t sent;
  int64_t now;
  int ms;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const ping_case& c, std::ostream* os)
{
  *os << c.name;
}

class PingTable : public TagDispatch, public testing::WithParamInterface<ping_case>
{
};

TEST_P(PingTable, FitsAnInt)
{
  target.ping = GetParam().sent;
  fake_now = GetParam().now;
  tag("event", "rvpong");
  ASSERT_EQ(target.sb.pings.size(), 1u);
  EXPECT_EQ(target.sb.pings[0], GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(
  Pings, PingTable,
  testing::ValuesIn(std::vector<ping_case>{
    {"sub_millisecond_truncates", 1000, 1999, 0},
    {"exact", 1000, 1000 + 1234000, 1234},
    {"clock_behind_gives_zero", 5000000, 4000000, 0},
    {"days_clamp_to_int", 1, INT64_C(1) << 52, INT_MAX},
  }),
  [](const testing::TestParamInfo<ping_case>& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, UnknownEventIsLoggedEscaped)
{
  log_capture log;
  tag("event", "rvpong\x1b");
  EXPECT_TRUE(log.contains("got unhandled event 'rvpong"));
  EXPECT_EQ(log.text().find('\x1b'), std::string::npos);
}

TEST_F(TagDispatch, ColorFlashGoesToTheCurrentDisplayWhenEnabled)
{
  tag("event", "colorflash 3 red");
  EXPECT_EQ(main_output.last_colorflash, "");

  target.settings.color_flash = 1;
  tag("event", "colorflash 3 red");
  EXPECT_EQ(main_output.last_colorflash, "3 red");

  define_popup("who");
  tag("append", "who");
  tag("event", "COLORFLASH 2");
  EXPECT_EQ(target.pop.find("who")->display.last_colorflash, "2");
  EXPECT_EQ(main_output.last_colorflash, "3 red");
}

// ---- diversions ---------------------------------------------------------------------

TEST_F(TagDispatch, DivertFillsThePopupAfresh)
{
  define_popup("who");
  tesk_kept_text& popup = target.pop.find("who")->display;
  popup.text = "old list";
  text("before ");
  tag("divert", "who");
  EXPECT_EQ(popup.suspended, 1);
  text("Alice\nBob\n");
  popup.position = 7;
  tag("undivert", "");
  text("after");
  EXPECT_EQ(main_output.text, "before after");
  EXPECT_EQ(popup.text, "Alice\nBob\n");
  EXPECT_EQ(popup.suspended, 0);
  EXPECT_EQ(popup.following, 0);
  EXPECT_EQ(popup.position, 7);
  EXPECT_GE(popup.refreshes, 1);
}

TEST_F(TagDispatch, AppendAddsToThePopup)
{
  define_popup("log");
  tesk_kept_text& popup = target.pop.find("log")->display;
  popup.text = "one\n";
  popup.following = 0;
  tag("append", "log");
  EXPECT_EQ(popup.suspended, 0);
  text("two\n");
  tag("unappend", "");
  text("main");
  EXPECT_EQ(popup.text, "one\ntwo\n");
  EXPECT_EQ(popup.following, 1);
  EXPECT_EQ(main_output.text, "main");
}

TEST_F(TagDispatch, UnknownPopupApologisesInTheMainOutput)
{
  for (const char* t : {"divert", "append"}) {
    main_output.text.clear();
    tag(t, "nosuch");
    text("stays here");
    EXPECT_EQ(main_output.text, "\nSorry, no popup window by that name has been defined.\n\nstays here") << t;
  }
  EXPECT_EQ(main_output.colour_resets, 2);
}

TEST_F(TagDispatch, ClosedPopupLeavesTheMainOutputCurrent)
{
  define_popup("score");
  tag("divert", "score");
  target.pop.clear();          // a disconnect closes every popup
  EXPECT_EQ(&routing.current_output(), static_cast<tesk_output_sink*>(&main_output));
  text("still shown");
  EXPECT_EQ(main_output.text, "still shown");
  tag("undivert", "");
  EXPECT_EQ(main_output.following, 1);
}

TEST_F(TagDispatch, SecondDivertReplacesAndReleasesTheFirst)
{
  define_popup("a");
  define_popup("b");
  tesk_kept_text& a = target.pop.find("a")->display;
  tesk_kept_text& b = target.pop.find("b")->display;
  tag("divert", "a");
  text("for a");
  tag("divert", "b");
  EXPECT_EQ(a.suspended, 0);
  EXPECT_EQ(b.suspended, 1);
  text("for b");
  tag("undivert", "");
  EXPECT_EQ(a.text, "for a");
  EXPECT_EQ(b.text, "for b");
  EXPECT_EQ(b.suspended, 0);
  EXPECT_EQ(main_output.text, "");
}

TEST_F(TagDispatch, UndivertWithoutDiversionLeavesTheMainOutputFollowing)
{
  tag("undivert", "");
  tag("unappend", "");
  EXPECT_EQ(main_output.following, 1);
  EXPECT_EQ(main_output.suspended, 0);
  text("x");
  EXPECT_EQ(main_output.text, "x");
}

struct channel_case
{
  const char* name;
  int channel_window;
  int channel_dupe;
  const char* main_text;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const channel_case& c, std::ostream* os)
{
  *os << c.name;
}

class ChannelTable : public TagDispatch, public testing::WithParamInterface<channel_case>
{
};

TEST_P(ChannelTable, ChatGoesToItsChannel)
{
  channel_window = GetParam().channel_window;
  channel_dupe = GetParam().channel_dupe;
  text("a ");
  tag("chdiv", "gossip");
  EXPECT_EQ(routing.channel_diversion(), 1);
  text("hello ");
  tag("chudiv", "");
  EXPECT_EQ(routing.channel_diversion(), 0);
  text("b");
  EXPECT_EQ(channel.channels["gossip"], "hello ");
  EXPECT_EQ(main_output.text, GetParam().main_text);
}

INSTANTIATE_TEST_SUITE_P(
  Channels, ChannelTable,
  testing::ValuesIn(std::vector<channel_case>{
    {"window_on_no_duplicates", 1, 0, "a b"},
    {"window_on_duplicates", 1, 1, "a hello b"},
    {"window_off", 0, 0, "a hello b"},
  }),
  [](const testing::TestParamInfo<channel_case>& info) { return std::string(info.param.name); });

TEST_F(TagDispatch, ChannelDiversionWinsOverAPopupDiversion)
{
  define_popup("who");
  tag("divert", "who");
  tag("chdiv", "tell");
  text("psst");
  tag("chudiv", "");
  text("list");
  EXPECT_EQ(channel.channels["tell"], "psst");
  EXPECT_EQ(target.pop.find("who")->display.text, "list");
}

// Diversion tags take effect exactly where they stand in the stream, even when
// the text before and after them arrives in the same chunk.
class DecodedDispatch : public TagDispatch, private tesk_stream_executor
{
protected:
  DecodedDispatch() : decoder(*this) {}

  void feed(const std::string& chunk) { decoder.process_socket_data(chunk.data(), (int)chunk.size()); }

  tesk_stream_decoder decoder;

private:
  void clear_all_displays_changed_flag() override {}
  void update_all_displays_changed_flag() override {}
  void display_socket_data(const char* t, int n) override
  {
    routing.display_socket_data(t, n, channel_window, channel_dupe);
  }
  void process_tagged_data(const char* name, const char* data, int n) override
  {
    dispatcher.process_tagged_data(name, data, n);
  }
  void ring_bell() override {}
  void enable_local_echo() override {}
  void disable_local_echo() override {}
};

TEST_F(DecodedDispatch, DiversionsTakeEffectAtTheirPlaceInOneChunk)
{
  define_popup("who");
  feed("before ;sdivert;who;edivert;Alice;;Bob;tundivert; middle ;schdiv;gossip;echdiv;hi;tchudiv; after");
  EXPECT_EQ(main_output.text, "before  middle  after");
  EXPECT_EQ(target.pop.find("who")->display.text, "Alice;Bob");
  EXPECT_EQ(channel.channels["gossip"], "hi");
  EXPECT_EQ(routing.channel_diversion(), 0);
}

TEST_F(DecodedDispatch, DiversionSplitAcrossChunksStillTakesEffectInPlace)
{
  define_popup("who");
  const std::string stream = "a;sdivert;who;edivert;b;tundivert;c";
  for (size_t cut = 1; cut < stream.size(); cut++) {
    main_output.text.clear();
    target.pop.find("who")->display.text.clear();
    feed(stream.substr(0, cut));
    feed(stream.substr(cut));
    EXPECT_EQ(main_output.text, "ac") << "cut at " << cut;
    EXPECT_EQ(target.pop.find("who")->display.text, "b") << "cut at " << cut;
  }
}

}  // namespace
