#include "client/layout/mw_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct expected_place
{
  std::string child;
  int placed;
  int x, y, width, height;
};

const tesk_layout_place& child_of(const tesk_layout& l, const std::string& name)
{
  if (name == "direction") return l.direction_buttons;
  if (name == "hint") return l.hint_buttons;
  if (name == "automap_frame") return l.automap_frame_client;
  if (name == "automap") return l.automap;
  if (name == "group") return l.group_display;
  if (name == "fkey") return l.fkey_buttons;
  if (name == "popup") return l.popup_buttons;
  if (name == "status_bar") return l.status_bar;
  if (name == "input") return l.input_window;
  if (name == "status_display") return l.status_display;
  if (name == "channel") return l.channel_window;
  if (name == "output") return l.main_output;
  ADD_FAILURE() << "no child " << name;
  return l.main_output;
}

std::vector<const tesk_layout_place*> all_children(const tesk_layout& l)
{
  return {&l.direction_buttons, &l.hint_buttons, &l.automap_frame_client, &l.automap, &l.group_display,
          &l.fkey_buttons, &l.popup_buttons, &l.status_bar, &l.input_window, &l.status_display,
          &l.channel_window, &l.main_output};
}

tesk_layout_settings bare(int layout)
{
  tesk_layout_settings s;
  s.layout = layout;
  s.input_height = 30;
  s.channel_height = 25;
  s.automap_docked = 1;
  return s;
}

tesk_layout_panel_sizes panel_sizes()
{
  tesk_layout_panel_sizes p;
  p.direction_min_width = 97;
  p.direction_min_height = 130;
  p.automap_width = 150;
  p.automap_height = 120;
  p.group_height = 50;
  p.fkey_min_width = 300;
  return p;
}

struct layout_case
{
  const char* name;
  int width, height;
  tesk_layout_settings settings;
  int login_state;
  std::vector<expected_place> expected;
  int left;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const layout_case& c, std::ostream* os)
{
  *os << c.name;
}

tesk_layout_settings with(tesk_layout_settings s, void (*change)(tesk_layout_settings&))
{
  change(s);
  return s;
}

std::vector<layout_case> cases()
{
  return {
    {"embedded_everything_off", 984, 700, bare(0), 2,
     {{"output", 1, 0, 0, 984, 670}, {"input", 1, 0, 670, 984, 30}, {"status_display", 0, 0, 0, 1, 1},
      {"status_bar", 0, 0, 0, 1, 1}, {"channel", 0, 0, 0, 1, 1}, {"automap", 0, 0, 0, 1, 1},
      {"group", 0, 0, 0, 1, 1}, {"fkey", 0, 0, 0, 1, 1}, {"popup", 0, 0, 0, 1, 1}},
     0},
    {"experience_only_one_row", 984, 700, with(bare(0), [](tesk_layout_settings& s) { s.exp_display = 1; }), 2,
     {{"status_display", 1, 0, 649, 984, 21}, {"output", 1, 0, 0, 984, 649}},
     0},
    {"enemy_and_hp_bars_two_rows", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.enemy_hpbar = 1; s.hpbar = 1; s.exp_display = 1; }), 2,
     {{"status_display", 1, 0, 628, 984, 42}, {"output", 1, 0, 0, 984, 628}},
     0},
    {"enemy_bar_alone_one_row", 984, 700, with(bare(0), [](tesk_layout_settings& s) { s.enemy_hpbar = 1; }), 2,
     {{"status_display", 1, 0, 649, 984, 21}},
     0},
    {"left_top_group_without_docked_map", 984, 700,
     with(bare(1), [](tesk_layout_settings& s) { s.group_status = 1; }), 2,
     {{"group", 1, 2, 2, 160, 50}, {"output", 1, 164, 0, 820, 670}, {"input", 1, 164, 670, 820, 30},
      {"automap", 0, 0, 0, 1, 1}},
     164},
    {"left_top_docked_map_and_group", 984, 700,
     with(bare(1), [](tesk_layout_settings& s) { s.automap_enabled = 1; s.group_status = 2; }), 2,
     {{"automap", 1, 2, 2, 150, 120}, {"group", 1, 2, 132, 150, 50}, {"output", 1, 154, 0, 830, 670},
      {"automap_frame", 0, 0, 0, 1, 1}},
     154},
    {"left_top_docked_map_disabled", 984, 700, bare(1), 2,
     {{"automap", 0, 0, 0, 1, 1}, {"group", 0, 0, 0, 1, 1}, {"output", 1, 0, 0, 984, 670}},
     0},
    {"left_bottom_docked_map_and_group", 984, 700,
     with(bare(2), [](tesk_layout_settings& s) { s.automap_enabled = 1; s.group_status = 1; }), 2,
     {{"automap", 1, 2, 578, 150, 120}, {"group", 1, 2, 518, 150, 50}, {"output", 1, 154, 0, 830, 670}},
     154},
    {"left_bottom_group_above_bottom_bar", 984, 700,
     with(bare(2), [](tesk_layout_settings& s) { s.group_status = 1; s.fkey_buttons = 1; }), 2,
     {{"group", 1, 2, 602, 160, 50}, {"fkey", 1, 164, 654, 300, 46}, {"input", 1, 164, 624, 820, 30}},
     164},
    {"left_bottom_group_without_bottom_bar", 984, 700,
     with(bare(2), [](tesk_layout_settings& s) { s.group_status = 1; }), 2,
     {{"group", 1, 2, 648, 160, 50}},
     164},
    {"embedded_docked_map_and_group_live_in_the_output", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.automap_enabled = 1; s.group_status = 1; }), 2,
     {{"automap", 0, 0, 0, 1, 1}, {"group", 0, 0, 0, 1, 1}, {"output", 1, 0, 0, 984, 670}},
     0},
    {"floating_map_takes_its_own_size", 984, 700,
     with(bare(1), [](tesk_layout_settings& s) { s.automap_enabled = 1; s.automap_docked = 0; }), 2,
     {{"automap_frame", 1, 0, 0, 150, 120}, {"automap", 1, 0, 0, 150, 120}, {"output", 1, 0, 0, 984, 670}},
     0},
    {"direction_and_hint_column", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.direction_buttons = 1; s.hint_buttons = 1; }), 2,
     {{"direction", 1, 885, 2, 97, 130}, {"hint", 1, 885, 134, 97, 566}, {"output", 1, 0, 0, 883, 670}},
     0},
    {"hint_column_alone_starts_at_top", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.hint_buttons = 1; }), 2,
     {{"direction", 0, 0, 0, 1, 1}, {"hint", 1, 885, 2, 97, 698}, {"output", 1, 0, 0, 883, 670}},
     0},
    {"bottom_bar_reaches_right_border", 984, 700,
     with(bare(1), [](tesk_layout_settings& s) {
       s.group_status = 1; s.fkey_buttons = 1; s.popup_display = 1; s.hint_buttons = 1;
     }), 2,
     {{"fkey", 1, 164, 654, 300, 46}, {"popup", 1, 464, 654, 520, 46}, {"input", 1, 164, 624, 719, 30},
      {"output", 1, 164, 0, 719, 624}},
     164},
    {"popup_bar_without_function_keys", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.popup_display = 1; }), 2,
     {{"fkey", 0, 0, 0, 1, 1}, {"popup", 1, 0, 654, 984, 46}, {"input", 1, 0, 624, 984, 30}},
     0},
    {"status_bar_above_bottom_bar", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.status_bar = 1; s.fkey_buttons = 1; s.exp_display = 1; }), 2,
     {{"status_bar", 1, 0, 633, 984, 21}, {"input", 1, 0, 603, 984, 30},
      {"status_display", 1, 0, 582, 984, 21}, {"output", 1, 0, 0, 984, 582}},
     0},
    {"channel_window_when_playing", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.channel_window = 1; }), 2,
     {{"channel", 1, 0, 0, 984, 167}, {"output", 1, 0, 167, 984, 503}},
     0},
    {"no_channel_window_before_login", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.channel_window = 1; }), 0,
     {{"channel", 0, 0, 0, 1, 1}, {"output", 1, 0, 0, 984, 670}},
     0},
    {"no_channel_window_while_logging_off", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.channel_window = 1; }), 3,
     {{"channel", 0, 0, 0, 1, 1}},
     0},
    {"channel_percent_above_hundred_is_capped", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.channel_window = 1; s.channel_height = 1000; }), 2,
     {{"channel", 1, 0, 0, 984, 670}, {"output", 1, 0, 670, 984, 1}},
     0},
    {"negative_input_height_takes_no_room", 984, 700,
     with(bare(0), [](tesk_layout_settings& s) { s.input_height = -50; }), 2,
     {{"input", 1, 0, 700, 984, 1}, {"output", 1, 0, 0, 984, 700}},
     0},
    {"huge_client_area", 100000, 100000,
     with(bare(0), [](tesk_layout_settings& s) { s.channel_window = 1; s.channel_height = 80; }), 2,
     {{"channel", 1, 0, 0, 100000, 79976}, {"output", 1, 0, 79976, 100000, 19994}},
     0},
    {"tiny_client_area_left_column", 1, 1,
     with(bare(1), [](tesk_layout_settings& s) {
       s.group_status = 1; s.direction_buttons = 1; s.hint_buttons = 1; s.status_bar = 1;
       s.fkey_buttons = 1; s.popup_display = 1; s.hpbar = 1; s.enemy_hpbar = 1; s.channel_window = 1;
     }), 2,
     {{"output", 1, 164, 1, 1, 1}, {"channel", 1, 164, 0, 1, 1}, {"popup", 1, 464, -45, 1, 46},
      {"hint", 1, -98, 134, 97, 1}},
     164},
  };
}

class LayoutTable : public testing::TestWithParam<layout_case>
{
};

TEST_P(LayoutTable, PlacesEveryChild)
{
  const layout_case& c = GetParam();
  tesk_layout l = tesk_compute_layout(c.width, c.height, c.settings, c.login_state, panel_sizes());
  EXPECT_EQ(l.left, c.left);
  for (const expected_place& e : c.expected) {
    const tesk_layout_place& p = child_of(l, e.child);
    EXPECT_EQ(p.placed, e.placed) << e.child;
    if (!e.placed || !p.placed)
      continue;
    EXPECT_EQ(p.rect.x, e.x) << e.child;
    EXPECT_EQ(p.rect.y, e.y) << e.child;
    EXPECT_EQ(p.rect.width, e.width) << e.child;
    EXPECT_EQ(p.rect.height, e.height) << e.child;
  }
  for (const tesk_layout_place* p : all_children(l)) {
    EXPECT_GE(p->rect.width, 1);
    EXPECT_GE(p->rect.height, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTable, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<layout_case>& info) { return std::string(info.param.name); });

// The central column is stacked without gaps or overlaps: channel window, main
// output, status display, input line, status bar, bottom bar.
TEST(Layout, CentralColumnIsStackedWithoutOverlap)
{
  tesk_layout_settings s = bare(2);
  s.automap_enabled = 1;
  s.group_status = 2;
  s.status_bar = 1;
  s.fkey_buttons = 1;
  s.hpbar = 1;
  s.enemy_hpbar = 1;
  s.channel_window = 1;
  s.direction_buttons = 1;
  for (int height : {200, 728, 1600}) {
    tesk_layout l = tesk_compute_layout(984, height, s, 2, panel_sizes());
    const tesk_layout_place* column[] = {&l.channel_window, &l.main_output, &l.status_display, &l.input_window,
                                         &l.status_bar, &l.fkey_buttons};
    int y = 0;
    for (const tesk_layout_place* p : column) {
      ASSERT_TRUE(p->placed);
      EXPECT_EQ(p->rect.y, y) << "height " << height;
      EXPECT_EQ(p->rect.x, l.left);
      y += p->rect.height;
    }
    EXPECT_EQ(y, height);
    EXPECT_EQ(l.main_output.rect.x + l.main_output.rect.width, 984 - 97 - 4);
  }
}

struct size_event_case
{
  const char* name;
  std::vector<std::pair<int, int>> events;   // in order; the last is checked
  int relayout;
  int layout_width, layout_height;           // effective size for the last event
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const size_event_case& c, std::ostream* os)
{
  *os << c.name;
}

class SizeMemoryTable : public testing::TestWithParam<size_event_case>
{
};

TEST_P(SizeMemoryTable, RepeatedAndZeroSizes)
{
  const size_event_case& c = GetParam();
  tesk_client_size_memory memory;
  int relayout = -1;
  for (const auto& e : c.events)
    relayout = memory.size_event(e.first, e.second);
  EXPECT_EQ(relayout, c.relayout);
  int w = 0;
  int h = 0;
  memory.effective_size(c.events.back().first, c.events.back().second, &w, &h);
  EXPECT_EQ(w, c.layout_width);
  EXPECT_EQ(h, c.layout_height);
}

INSTANTIATE_TEST_SUITE_P(
  SizeEvents, SizeMemoryTable,
  testing::ValuesIn(std::vector<size_event_case>{
    {"first_size", {{984, 700}}, 1, 984, 700},
    {"same_size_again", {{984, 700}, {984, 700}}, 0, 984, 700},
    {"new_size", {{984, 700}, {800, 600}}, 1, 800, 600},
    {"minimised_uses_last_size", {{984, 700}, {0, 0}}, 1, 984, 700},
    {"zero_width_uses_last_size", {{984, 700}, {0, 500}}, 1, 984, 700},
    {"restored_after_minimise_is_a_repeat", {{984, 700}, {0, 0}, {984, 700}}, 0, 984, 700},
  }),
  [](const testing::TestParamInfo<size_event_case>& info) { return std::string(info.param.name); });

}  // namespace
