#include "client/panels/status/status_bar_drawing.h"
#include "client/panels/status/status_bar_layout.h"
#include "client/panels/status/status_bar_payloads.h"
#include "client/widgets/images.h"
#include "support/panel_pixels.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

struct sky_case
{
  const char* name;
  const char* data;
  int result;
  int outside, visible, overcast, terrain, minute;
  const char* time_text;
};

void PrintTo(const sky_case& c, std::ostream* os)
{
  *os << c.name;
}

class SkyState : public testing::TestWithParam<sky_case>
{
};

TEST_P(SkyState, ParsesOrLeavesEverythingAlone)
{
  const sky_case& c = GetParam();
  tesk_sky_view view;
  view.terrain = 77;
  static char text[tesk_time_text_capacity];
  strcpy(text, "untouched");
  EXPECT_EQ(tesk_parse_skystate(c.data, &view, text), c.result);
  if (c.result != TESK_SKYSTATE_OK) {
    EXPECT_EQ(view.terrain, 77);
    EXPECT_STREQ(text, "untouched");
    return;
  }
  EXPECT_EQ(view.outside, c.outside);
  EXPECT_EQ(view.sky_visible, c.visible);
  EXPECT_EQ(view.overcast, c.overcast);
  EXPECT_EQ(view.terrain, c.terrain);
  EXPECT_EQ(view.minute, c.minute);
  EXPECT_STREQ(text, c.time_text);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, SkyState,
  testing::ValuesIn(std::vector<sky_case>{
    {"practice_noon", "111 3 720 12:00 pm", TESK_SKYSTATE_OK, 1, 1, 1, 3, 720, "12:00 pm"},
    {"clear_outside", "110 0 0 midnight", TESK_SKYSTATE_OK, 1, 1, 0, 0, 0, "midnight"},
    {"one_flag", "1 3 60 1:00 am", TESK_SKYSTATE_OK, 1, 0, 0, 3, 60, "1:00 am"},
    {"other_character_ends_the_flags", "1x1 3 60 t", TESK_SKYSTATE_OK, 1, 0, 0, 3, 60, "t"},
    {"no_time_text", "011 3 60", TESK_SKYSTATE_OK, 0, 1, 1, 3, 60, ""},
    {"time_text_ends_at_the_line", "111 3 60 dawn\nmore", TESK_SKYSTATE_OK, 1, 1, 1, 3, 60, "dawn"},
    {"minute_past_the_day_wraps", "111 3 1441 t", TESK_SKYSTATE_OK, 1, 1, 1, 3, 1, "t"},
    {"negative_minute_wraps", "111 3 -1 t", TESK_SKYSTATE_OK, 1, 1, 1, 3, 1439, "t"},
    {"largest_minute", "111 3 2147483647 t", TESK_SKYSTATE_OK, 1, 1, 1, 3, INT_MAX % 1440, "t"},
    {"minute_beyond_int", "111 3 99999999999 t", TESK_SKYSTATE_BAD_MINUTE, 0, 0, 0, 0, 0, ""},
    {"minute_not_a_number", "111 3 noon t", TESK_SKYSTATE_BAD_MINUTE, 0, 0, 0, 0, 0, ""},
    {"minute_missing", "111 3", TESK_SKYSTATE_BAD_MINUTE, 0, 0, 0, 0, 0, ""},
    {"terrain_not_a_number", "111 x 720 t", TESK_SKYSTATE_BAD_TERRAIN, 0, 0, 0, 0, 0, ""},
    {"only_flags", "111", TESK_SKYSTATE_BAD_TERRAIN, 0, 0, 0, 0, 0, ""},
    {"empty", "", TESK_SKYSTATE_BAD_TERRAIN, 0, 0, 0, 0, 0, ""},
    {"null", nullptr, TESK_SKYSTATE_BAD_TERRAIN, 0, 0, 0, 0, 0, ""},
  }),
  [](const testing::TestParamInfo<sky_case>& info) { return std::string(info.param.name); });

TEST(SkyStateText, ALongTimeTextIsCutAt5999)
{
  std::string data = "111 3 720 " + std::string(7000, 'a');
  tesk_sky_view view;
  static char text[tesk_time_text_capacity];
  ASSERT_EQ(tesk_parse_skystate(data.c_str(), &view, text), TESK_SKYSTATE_OK);
  EXPECT_EQ(strlen(text), 5999u);
}

struct icons_case
{
  const char* name;
  const char* data;
  int expected[tesk_icon_count];
};

void PrintTo(const icons_case& c, std::ostream* os)
{
  *os << c.name;
}

class Icons : public testing::TestWithParam<icons_case>
{
};

TEST_P(Icons, OnlyAOneSwitchesAnIconOn)
{
  const icons_case& c = GetParam();
  int icons[tesk_icon_count] = {1, 1, 1, 1, 1};
  tesk_parse_icons(c.data, icons);
  for (int i = 0; i < tesk_icon_count; i++)
    EXPECT_EQ(icons[i], c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
  Cases, Icons,
  testing::ValuesIn(std::vector<icons_case>{
    {"first_and_last", "10001", {1, 0, 0, 0, 1}},
    {"empty_hides_all", "", {0, 0, 0, 0, 0}},
    {"null_hides_all", nullptr, {0, 0, 0, 0, 0}},
    {"short_payload", "01", {0, 1, 0, 0, 0}},
    {"longer_payload", "1111111111", {1, 1, 1, 1, 1}},
    {"other_characters_are_off", "2 1y1", {0, 0, 1, 0, 1}},
  }),
  [](const testing::TestParamInfo<icons_case>& info) { return std::string(info.param.name); });

TEST(PingAverage, LastFourSamplesAndNothingBeforeTheFirst)
{
  tesk_ping_average p;
  EXPECT_EQ(p.count(), 0);
  EXPECT_EQ(p.average(), 0);
  for (int ms : {100, 200, 300})
    p.record(ms);
  EXPECT_EQ(p.average(), 200);
  p.record(400);
  p.record(500);
  EXPECT_EQ(p.count(), 4);
  EXPECT_EQ(p.average(), 350) << "the fifth replaced the oldest";
  p.reset();
  EXPECT_EQ(p.count(), 0);
  for (int i = 0; i < 4; i++)
    p.record(INT_MAX);
  EXPECT_EQ(p.average(), INT_MAX) << "the sum does not overflow";
}

TEST(StatusBarLayout, RightAlignedItemsAndTheSkyInBetween)
{
  tesk_status_bar_layout l = tesk_compute_status_bar_layout(700, 19, 21, 56, 13, 56);
  EXPECT_EQ(l.padlock_x, 679);
  EXPECT_EQ(l.ping_x, 679 - 10 - 56);
  EXPECT_EQ(l.time_right, l.ping_x - 10);
  EXPECT_EQ(l.time_left, l.ping_x - 56 - 10);
  EXPECT_EQ(l.sky_x, 100);
  EXPECT_EQ(l.sky_width, l.time_left - 10 - 100);
  EXPECT_EQ(l.sky_height, 17);
  EXPECT_EQ(l.text_y, 3);
  EXPECT_EQ(l.usable_width, 700);
}

TEST(StatusBarLayout, ANarrowBarKeepsTheSmallestSkyAndRunsPastTheEdge)
{
  tesk_status_bar_layout l = tesk_compute_status_bar_layout(200, 19, 21, 56, 13, 56);
  EXPECT_EQ(l.sky_width, 21);
  EXPECT_EQ(l.time_left, 131);
  EXPECT_EQ(l.time_right, 56 + 131);
  EXPECT_EQ(l.ping_x, 56 + 141);
  EXPECT_EQ(l.padlock_x, l.ping_x + 56 + 10);
  EXPECT_EQ(l.usable_width - l.padlock_x, 21);
}

tesk_status_bar_layout wide_layout()
{
  return tesk_compute_status_bar_layout(700, 19, 21, 56, 13, 56);
}

struct tip_case
{
  const char* name;
  int x;
  int frozen;
  const char* expected;
};

void PrintTo(const tip_case& c, std::ostream* os)
{
  *os << c.name;
}

class StatusBarTooltip : public testing::TestWithParam<tip_case>
{
};

TEST_P(StatusBarTooltip, ByPosition)
{
  const tip_case& c = GetParam();
  tesk_status_bar_view v;
  v.icons[0] = 1;
  v.icons[4] = 1;
  v.frozen = c.frozen;
  const char* tip = tesk_status_bar_tooltip(wide_layout(), v, c.x);
  if (!c.expected)
    EXPECT_EQ(tip, nullptr);
  else
    EXPECT_STREQ(tip, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, StatusBarTooltip,
  testing::ValuesIn(std::vector<tip_case>{
    {"first_icon_left_edge", 2, 0, "You are not wielding anything."},
    {"first_icon_right_edge", 19, 0, "You are not wielding anything."},
    {"icon_that_is_off", 21, 0, nullptr},
    {"last_icon", 75, 0, "Spell 'sickening touch'"},
    {"ping", 613, 0, "This is the round trip server ping time.\nValues above 500 ms indicate network lag."},
    {"time", 560, 0, "This is the in-game time of day."},
    {"padlock_frozen", 690, 1, "Scrolling is locked (click to unlock)."},
    {"padlock_following", 690, 0, nullptr},
    {"sky", 300, 0, nullptr},
  }),
  [](const testing::TestParamInfo<tip_case>& info) { return std::string(info.param.name); });

TEST(StatusBarClick, OnlyTheFrozenPadlockUnlocks)
{
  tesk_status_bar_view v;
  v.frozen = 1;
  EXPECT_TRUE(tesk_status_bar_unlocks(wide_layout(), v, 679));
  EXPECT_TRUE(tesk_status_bar_unlocks(wide_layout(), v, 700));
  EXPECT_FALSE(tesk_status_bar_unlocks(wide_layout(), v, 678));
  v.frozen = 0;
  EXPECT_FALSE(tesk_status_bar_unlocks(wide_layout(), v, 690));
}

class StatusBarPixels : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
      wxImage::AddHandler(new wxPNGHandler);
    if (!lock_bitmap)
      construct_all_images();
  }

  tesk_bitmap draw(const tesk_status_bar_view& v)
  {
    tesk_bitmap b(702, 21);
    b.Clear(tesk_BLACK);
    tesk_draw_status_bar(b, wide_layout(), v, global_button_large_font);
    return b;
  }

  pinned_fonts fonts;
};

TEST_F(StatusBarPixels, PingTextOnlyAfterTheFirstPing)
{
  tesk_status_bar_view v;
  const tesk_status_bar_layout l = wide_layout();
  EXPECT_EQ(count_not(draw(v), l.ping_x, 0, l.padlock_x - 1, 20, tesk_BLACK), 0);
  v.ping_count = 3;
  v.ping_average = 200;
  tesk_bitmap b = draw(v);
  EXPECT_GT(count_not(b, l.ping_x, 0, l.padlock_x - 1, 20, tesk_BLACK), 10);
  int green = 0;
  for (int y = 0; y < 21; y++)
    for (int x = l.ping_x; x < l.padlock_x; x++)
      green += b.GetColor(x, y).red == 0 && b.GetColor(x, y).green > 128;
  EXPECT_GT(green, 0) << "drawn in green";
}

TEST_F(StatusBarPixels, TimeTextEndsAtItsRightEdge)
{
  tesk_status_bar_view v;
  v.time_text = "9:30 am";
  const tesk_status_bar_layout l = wide_layout();
  tesk_bitmap b = draw(v);
  EXPECT_GT(count_not(b, l.time_left, 0, l.time_right, 20, tesk_BLACK), 10);
  EXPECT_EQ(count_not(b, l.time_right + 1, 0, l.ping_x - 1, 20, tesk_BLACK), 0);
}

TEST_F(StatusBarPixels, PadlockOnlyWhileFrozenAndIconsInTheirSlots)
{
  tesk_status_bar_view v;
  v.icons[1] = 1;
  const tesk_status_bar_layout l = wide_layout();
  tesk_bitmap b = draw(v);
  EXPECT_EQ(count_not(b, l.padlock_x, 0, 701, 20, tesk_BLACK), 0);
  EXPECT_EQ(count_not(b, 2, 2, 19, 19, tesk_BLACK), 0) << "first icon off";
  EXPECT_GT(count_not(b, 20, 2, 37, 19, tesk_BLACK), 10) << "second icon on";
  v.frozen = 1;
  EXPECT_GT(count_not(draw(v), l.padlock_x, 0, 701, 20, tesk_BLACK), 10);
}


// Views of the bar for the change areas: each row goes from before to after.
struct change_case
{
  const char* name;
  tesk_status_bar_view before;
  tesk_status_bar_view after;
  int areas;                     // how many areas the change asks for
};

void PrintTo(const change_case& c, std::ostream* os)
{
  *os << c.name;
}

tesk_status_bar_view bar_view(const char* time_text, int pings, int average, const char* icons, int frozen)
{
  tesk_status_bar_view v;
  v.time_text = time_text;
  v.ping_count = pings;
  v.ping_average = average;
  for (int i = 0; i < tesk_icon_count; i++)
    v.icons[i] = icons[i] == '1';
  v.frozen = frozen;
  return v;
}

class StatusBarChanges : public StatusBarPixels, public testing::WithParamInterface<change_case>
{
};

// Every pixel that differs between the two pictures lies in an area asked for, and the
// areas leave the items that did not change alone.
TEST_P(StatusBarChanges, CoverEveryChangedPixelAndNothingElse)
{
  const change_case& c = GetParam();
  const tesk_status_bar_layout l = wide_layout();
  tesk_status_bar_area areas[tesk_status_bar_max_changes];
  const int n = tesk_status_bar_changes(l, c.before, c.after, global_button_large_font, 702, 21, areas);
  ASSERT_EQ(n, c.areas);
  const tesk_bitmap a = draw(c.before);
  const tesk_bitmap b = draw(c.after);
  int changed = 0;
  for (int y = 0; y < 21; y++)
    for (int x = 0; x < 702; x++) {
      if (a.GetColor(x, y) == b.GetColor(x, y))
        continue;
      changed++;
      int covered = 0;
      for (int i = 0; i < n; i++)
        covered |= x >= areas[i].x && x < areas[i].x + areas[i].width && y >= areas[i].y &&
                   y < areas[i].y + areas[i].height;
      ASSERT_TRUE(covered) << "pixel " << x << "," << y << " changed outside the areas";
    }
  EXPECT_EQ(changed > 0, n > 0) << "areas asked for without a change, or a change without areas";
  // A change of one item never reaches the others' places.
  for (int i = 0; i < n; i++) {
    EXPECT_GE(areas[i].x, 0);
    EXPECT_LE(areas[i].x + areas[i].width, 702);
    const bool time = strcmp(c.before.time_text, c.after.time_text) != 0;
    if (!time && areas[i].x < l.time_right && areas[i].x + areas[i].width > l.time_left)
      ADD_FAILURE() << "area " << i << " covers the unchanged time of day";
    if (time && c.before.ping_average == c.after.ping_average && areas[i].x + areas[i].width > l.ping_x)
      ADD_FAILURE() << "area " << i << " covers the unchanged ping time";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, StatusBarChanges,
    testing::Values(
        change_case{"same", bar_view("9:30 am", 2, 120, "10000", 0), bar_view("9:30 am", 2, 120, "10000", 0), 0},
        change_case{"same_ping_average_after_another_sample", bar_view("", 2, 120, "00000", 0),
                    bar_view("", 3, 120, "00000", 0), 0},
        change_case{"next_minute", bar_view("9:30 am", 0, 0, "00000", 0), bar_view("9:54 am", 0, 0, "00000", 0), 1},
        change_case{"longer_time", bar_view("9:30 am", 1, 80, "00000", 0), bar_view("10:06 am", 1, 80, "00000", 0),
                    1},
        change_case{"time_cleared", bar_view("12:00 pm", 0, 0, "00000", 0), bar_view("", 0, 0, "00000", 0), 1},
        change_case{"first_ping", bar_view("9:30 am", 0, 0, "00000", 0), bar_view("9:30 am", 1, 95, "00000", 0), 1},
        change_case{"ping_average_moves", bar_view("", 2, 95, "00000", 0), bar_view("", 3, 1234, "00000", 0), 1},
        change_case{"pings_forgotten", bar_view("", 4, 300, "00000", 0), bar_view("", 0, 0, "00000", 0), 1},
        change_case{"icon_on", bar_view("", 0, 0, "10000", 0), bar_view("", 0, 0, "10001", 0), 1},
        change_case{"frozen", bar_view("", 0, 0, "00000", 0), bar_view("", 0, 0, "00000", 1), 1},
        change_case{"time_and_icons", bar_view("1:00 pm", 0, 0, "10100", 0),
                    bar_view("1:24 pm", 0, 0, "10010", 0), 2}),
    [](const testing::TestParamInfo<change_case>& info) { return std::string(info.param.name); });

}  // namespace
