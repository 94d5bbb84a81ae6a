// Popup definitions, the menu model and placement: data only.

#include "client/config/menu_ids.h"
#include "client/panels/popups/popup_definition.h"
#include "client/panels/popups/popup_menu.h"
#include "client/panels/popups/popup_placement.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct definition_case
{
  const char* name;
  std::string data;
  int ok;
  const char* logged;     // part of the message, or ""
  const char* popup;      // the name kept
  int columns, rows, noscroll, nowrap, menuonly;
  const char* title;
};

std::ostream& operator<<(std::ostream& os, const definition_case& c) { return os << c.name; }

class PopupDefinition : public testing::TestWithParam<definition_case>
{
};

TEST_P(PopupDefinition, ParsesOrRefuses)
{
  const definition_case& c = GetParam();
  log_capture log;
  tesk_popup_definition d;
  EXPECT_EQ(tesk_parse_popup_definition(c.data.c_str(), &d), c.ok);
  if (c.logged[0]) {
    EXPECT_TRUE(log.contains(c.logged)) << log.text();
  }
  if (!c.ok)
    return;
  EXPECT_EQ(d.name, c.popup);
  EXPECT_EQ(d.columns, c.columns);
  EXPECT_EQ(d.rows, c.rows);
  EXPECT_EQ(d.noscroll, c.noscroll);
  EXPECT_EQ(d.nowrap, c.nowrap);
  EXPECT_EQ(d.menuonly, c.menuonly);
  EXPECT_EQ(d.title, c.title);
}

const definition_case definition_cases[] = {
  {"complete", "score\nYour score\n40 12\nscore\nnoscroll\n", 1, "", "score", 40, 12, 1, 0, 0, "Your score"},
  {"empty_options_are_fine", "who\nWho\n30 5\nwho\n\n", 1, "", "who", 30, 5, 0, 0, 0, "Who"},
  {"options_without_line_feed", "who\nWho\n30 5\nwho\nNOWRAP MenuOnly", 1, "", "who", 30, 5, 0, 1, 1, "Who"},
  {"unknown_options_are_ignored", "who\nWho\n30 5\nwho\nsparkle nowrap\n", 1, "", "who", 30, 5, 0, 1, 0, "Who"},
  {"no_name", "", 0, "create_window(), no name.", "", 0, 0, 0, 0, 0, ""},
  {"no_title", "who\n", 0, "create_window(), no title.", "", 0, 0, 0, 0, 0, ""},
  {"no_size", "who\nWho\n", 0, "create_window(), no size.", "", 0, 0, 0, 0, 0, ""},
  {"command_without_line_feed", "who\nWho\n30 5\nwho", 0, "create_window(), no command.", "", 0, 0, 0, 0, 0, ""},
  {"huge_size_is_bounded", "big\nBig\n99999999 2147483647\ncmd\n\n", 1, "", "big", 500, 300, 0, 0, 0, "Big"},
  {"negative_and_missing_sizes_become_one", "neg\nNeg\n-40\ncmd\n\n", 1, "", "neg", 1, 1, 0, 0, 0, "Neg"},
  {"control_characters_in_the_title_become_spaces", "t\nA\tB\x1b[31m\ncmd 1 1\ncmd\n\n", 1, "", "t", 1, 1, 0, 0, 0,
   "A B [31m"},
  {"empty_name_is_refused", "\nTitle\n1 1\ncmd\n\n", 0, "unusable name", "", 0, 0, 0, 0, 0, ""},
  {"name_with_a_tab_is_refused", "a\tb\nTitle\n1 1\ncmd\n\n", 0, "unusable name", "", 0, 0, 0, 0, 0, ""},
  {"name_with_a_carriage_return_is_refused", "a\rquit\nTitle\n1 1\ncmd\n\n", 0, "unusable name", "", 0, 0, 0, 0, 0,
   ""},
  {"name_of_100_is_refused", std::string(100, 'n') + "\nT\n1 1\ncmd\n\n", 0, "unusable name", "", 0, 0, 0, 0, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, PopupDefinition, testing::ValuesIn(definition_cases),
                         [](const testing::TestParamInfo<definition_case>& i) { return std::string(i.param.name); });

TEST(PopupDefinitionName, NinetyNineCharactersAreKeptWhole)
{
  tesk_popup_definition d;
  const std::string name(99, 'n');
  ASSERT_EQ(tesk_parse_popup_definition((name + "\nT\n1 1\ncmd\n\n").c_str(), &d), 1);
  EXPECT_EQ(d.name, name);
}

struct label_case
{
  const char* name;
  const char* popup;
  const char* label;
};

class MenuLabel : public testing::TestWithParam<label_case>
{
};

TEST_P(MenuLabel, NamesCannotMakeShortcuts)
{
  EXPECT_EQ(tesk_menu_label(GetParam().popup), GetParam().label);
}

const label_case label_cases[] = {
  {"plain", "score", "score"},
  {"ampersand_doubled", "&Quit", "&&Quit"},
  {"two_ampersands", "a&&b", "a&&&&b"},
  {"accelerator_tab_removed", "Evil\tCtrl+Q", "EvilCtrl+Q"},
  {"control_characters_removed", "a\x01\x1b\x7f" "b", "ab"},
  {"null_is_empty", nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, MenuLabel, testing::ValuesIn(label_cases),
                         [](const testing::TestParamInfo<label_case>& i) { return std::string(i.param.name); });

TEST(PopupMenuModel, StartsAsNotConnected)
{
  tesk_popup_menu_model m;
  ASSERT_EQ(m.items().size(), 1u);
  EXPECT_EQ(m.items()[0].id, TESK_MENU_POPUPS_NOT_CONNECTED);
  EXPECT_EQ(m.items()[0].label, "Not Connected");
  EXPECT_EQ(m.items()[0].enabled, 0);
}

TEST(PopupMenuModel, ItemsNewestFirstThenTheResetItem)
{
  tesk_popup_menu_model m;
  const int score = m.add_popup("score");
  const int who = m.add_popup("&who");
  EXPECT_EQ(score, TESK_MENU_POPUP_FIRST);
  EXPECT_EQ(who, TESK_MENU_POPUP_FIRST + 1);
  ASSERT_EQ(m.items().size(), 4u);
  EXPECT_EQ(m.items()[0].label, "&&who");
  EXPECT_EQ(m.items()[1].label, "score");
  EXPECT_EQ(m.items()[2].id, 0) << "separator";
  EXPECT_EQ(m.items()[3].id, TESK_MENU_POPUP_RESET);
  EXPECT_EQ(m.items()[3].label, "&Reset Window Positions");
  EXPECT_EQ(m.find(TESK_MENU_POPUPS_NOT_CONNECTED), nullptr);

  EXPECT_EQ(m.check(who, 1), 1);
  EXPECT_EQ(m.find(who)->checked, 1);
  EXPECT_EQ(m.find(score)->checked, 0);
  EXPECT_EQ(m.check(TESK_MENU_POPUP_RESET, 1), 0) << "the reset item has no check mark";
  EXPECT_EQ(m.check(TESK_MENU_POPUP_LAST, 1), 0) << "no such item";

  m.clear();
  ASSERT_EQ(m.items().size(), 1u);
  EXPECT_EQ(m.items()[0].id, TESK_MENU_POPUPS_NOT_CONNECTED);
  EXPECT_EQ(m.add_popup("again"), TESK_MENU_POPUP_FIRST) << "ids start again after a clear";
}

TEST(PopupMenuModel, TheSeventeenthPopupGetsNoItem)
{
  tesk_popup_menu_model m;
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(m.add_popup(("p" + std::to_string(i)).c_str()), TESK_MENU_POPUP_FIRST + i);
  EXPECT_EQ(m.items().front().id, TESK_MENU_POPUP_LAST);
  log_capture log;
  EXPECT_EQ(m.add_popup("p16"), 0);
  EXPECT_TRUE(log.contains("too many popup windows!"));
  EXPECT_EQ(m.popup_items(), 16);
  EXPECT_EQ(m.items().size(), 18u);
}

struct place_case
{
  const char* name;
  int x, y, w, screen_w, screen_h;
  int want_x, want_y;
};

class PopupPlace : public testing::TestWithParam<place_case>
{
};

TEST_P(PopupPlace, KeepsWindowsReachable)
{
  const place_case& c = GetParam();
  const tesk_popup_place p = tesk_popup_fix_position(c.x, c.y, c.w, c.screen_w, c.screen_h);
  EXPECT_EQ(p.x, c.want_x);
  EXPECT_EQ(p.y, c.want_y);
  EXPECT_EQ(p.moved_x, c.x != c.want_x);
  EXPECT_EQ(p.moved_y, c.y != c.want_y);
}

const place_case place_cases[] = {
  {"on_screen_stays", 300, 200, 200, 1280, 800, 300, 200},
  {"far_left_comes_home", -500, 200, 200, 1280, 800, 48, 200},
  {"half_off_the_left_stays", -99, 200, 200, 1280, 800, -99, 200},
  {"more_than_half_off_the_left_comes_home", -100, 200, 200, 1280, 800, 48, 200},
  {"past_a_smaller_screen_comes_home", 1700, 900, 200, 1024, 768, 48, 48},
  {"above_the_top_comes_home", 10, -1, 200, 1280, 800, 10, 48},
  {"too_near_the_bottom_comes_home", 10, 780, 200, 1280, 800, 10, 48},
};

INSTANTIATE_TEST_SUITE_P(Table, PopupPlace, testing::ValuesIn(place_cases),
                         [](const testing::TestParamInfo<place_case>& i) { return std::string(i.param.name); });

TEST(PopupPlace, SidesStayWithinTheScreen)
{
  EXPECT_EQ(tesk_popup_clamp_side(5000, 1024), 1024);
  EXPECT_EQ(tesk_popup_clamp_side(-7, 1024), tesk_popup_min_side);
  EXPECT_EQ(tesk_popup_clamp_side(300, 1024), 300);
  EXPECT_EQ(tesk_popup_clamp_side(300, 10), 10);
}

}  // namespace
