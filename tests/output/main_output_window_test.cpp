#include "client/output/main_output_window.h"
#include "support/poll_until.h"
#include "support/temp_dir.h"
#include "tesk_core/browser.h"
#include "tesk_core/buffer.h"
#include "tesk_socket/url_extract.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

struct dock_row
{
  const char* name;
  int has_map, logged_in, automap, group_status, members;
  tesk_dock_layout expected;
};

// Text area 500 wide; map 120 x 90 with 8-pixel cells (margin 16).
const dock_row dock_table[] = {
    {"map shown, group below it", 1, 1, 1, 1, 3, {364, 16, 1, 364, 16 + 90 + 10, 120, 1}},
    {"map hidden while logged out", 1, 0, 1, 1, 3, {364, 16, 0, 364, 16, 120, 1}},
    {"automap setting off", 1, 1, 0, 1, 3, {364, 16, 0, 364, 16, 120, 1}},
    {"no map", 0, 1, 1, 1, 3, {0, 0, 0, 500 - 100 - 10, 10, 100, 1}},
    {"group setting off", 0, 1, 1, 0, 3, {0, 0, 0, 390, 10, 100, 0}},
    {"no group members", 0, 1, 1, 1, 0, {0, 0, 0, 390, 10, 100, 0}},
};

TEST(main_output_window, docking_by_table)
{
  for (const dock_row& row : dock_table) {
    SCOPED_TRACE(row.name);
    tesk_main_window_settings settings;
    settings.logged_in = row.logged_in;
    settings.automap_display = row.automap;
    settings.group_status = row.group_status;
    settings.automap_cell_pixels = 8;
    tesk_dock_layout got = tesk_main_window_dock(500, settings, row.has_map, 120, 90, row.members);
    if (row.has_map) {
      EXPECT_EQ(got.map_x, row.expected.map_x);
      EXPECT_EQ(got.map_y, row.expected.map_y);
      EXPECT_EQ(got.map_shown, row.expected.map_shown);
    }
    EXPECT_EQ(got.group_x, row.expected.group_x);
    EXPECT_EQ(got.group_y, row.expected.group_y);
    EXPECT_EQ(got.group_width, row.expected.group_width);
    EXPECT_EQ(got.group_shown, row.expected.group_shown);
  }
}

struct window_fixture : testing::Test
{
  tesk_font font{12, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "DejaVu Sans Mono",
                 wxFONTENCODING_DEFAULT};
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(700, 500));
  tesk_main_window* pane = new tesk_main_window(frame, wxID_ANY, "main");
  window_fixture()
  {
    pane->set_initial_font(&font);
    pane->SetSize(0, 0, 600, 400);
  }
  ~window_fixture() override { frame->Destroy(); }
};

TEST_F(window_fixture, lays_out_and_paints_coloured_text)
{
  int bar = pane->get_scrollbar_width();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(pane->text_control->GetSize(), wxSize(600 - 4 - bar, 400 - 4));
  const char text[] = "\x1b[1m\x1b[32mWelcome\x1b[0m to the game\n";
  pane->display_socket_data(text, (int)strlen(text));
  EXPECT_TRUE(pane->is_changed());
  tesk_bitmap bitmap(pane->text_control->GetSize().GetWidth(), pane->text_control->GetSize().GetHeight());
  pane->text_control->repaint_dc(bitmap);
  int green = 0;
  for (int y = 0; y < bitmap.GetHeight(); y++)
    for (int x = 0; x < bitmap.GetWidth(); x++) {
      tesk_color c = bitmap.GetColor(x, y);
      if (c.green > 200 && c.red > 60 && c.red < 100)
        green++;
    }
  EXPECT_GT(green, 10);      // bright green 55ff55 ink

  pane->settings.mw_scrollbar = 0;
  pane->resize(0);
  EXPECT_EQ(pane->get_scrollbar_width(), 0);
  EXPECT_EQ(pane->text_control->GetSize(), wxSize(600 - 4, 400 - 4));
}

TEST_F(window_fixture, frame_turns_red_while_frozen)
{
  for (int i = 0; i < 100; i++)
    pane->write("line\n");
  tesk_bitmap bitmap(600, 400);
  pane->repaint_dc(bitmap);
  EXPECT_EQ(bitmap.GetColor(0, 0), tesk_color(255, 255, 255));
  EXPECT_EQ(bitmap.GetColor(1, 1), tesk_color(128, 128, 128));
  pane->disable_scrolling();
  pane->repaint_dc(bitmap);
  EXPECT_EQ(bitmap.GetColor(0, 0), tesk_color(255, 0, 0));
  EXPECT_EQ(bitmap.GetColor(1, 1), tesk_color(192, 0, 0));
  pane->scroll_down(1000);
  pane->repaint_dc(bitmap);
  EXPECT_EQ(bitmap.GetColor(0, 0), tesk_color(255, 255, 255));
}

// The frame is drawn again only when its look changes, but always into a bitmap that
// has not received it yet, and after a change of size.
TEST_F(window_fixture, every_bitmap_gets_the_frame_once_drawn_or_resized)
{
  pane->disable_scrolling();
  tesk_bitmap first(600, 400);
  pane->repaint_dc(first);
  EXPECT_EQ(first.GetColor(0, 0), tesk_color(255, 0, 0));
  tesk_bitmap second(600, 400);
  pane->repaint_dc(second);
  EXPECT_EQ(second.GetColor(0, 0), tesk_color(255, 0, 0));
  EXPECT_EQ(second.GetColor(1, 1), tesk_color(192, 0, 0));
  EXPECT_EQ(second.GetColor(300, 200), tesk_color(0, 0, 0));

  pane->enable_scrolling();
  pane->repaint_dc(second);
  EXPECT_EQ(second.GetColor(0, 0), tesk_color(255, 255, 255));
  // A new bitmap of a new size may reuse the old one's memory: a layout redraws.
  second.Clear(tesk_color(7, 7, 7));
  pane->resize(1);
  pane->repaint_dc(second);
  EXPECT_EQ(second.GetColor(0, 0), tesk_color(255, 255, 255));
  EXPECT_EQ(second.GetColor(1, 1), tesk_color(128, 128, 128));
  EXPECT_EQ(second.GetColor(300, 200), tesk_color(0, 0, 0));
}

TEST_F(window_fixture, newbie_flash_alternates_the_frame)
{
  pane->start_newbie_demo_mode_flashing();
  tesk_bitmap bitmap(600, 400);
  std::string seen;
  for (int tick = 0; tick < 200 && pane->is_animating(); tick++) {
    tesk_embedded_window::animation_update(20);
    pane->repaint_dc(bitmap);
    char c = bitmap.GetColor(0, 0) == tesk_color(255, 255, 255) ? 'w' : 'b';
    if (seen.empty() || seen.back() != c)
      seen += c;
  }
  EXPECT_FALSE(pane->is_animating());
  EXPECT_GE(seen.size(), 15u);
}

// An address with shell characters found in text reaches the browser launcher as one
// argument, untouched, and nothing in it runs.
TEST(browser_address, shell_characters_reach_the_browser_as_one_argument)
{
  temp_dir dir;
  std::string marker = dir.path() + "/owned";
  dir.write_file("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " + dir.path() + "/args\n");
  chmod((dir.path() + "/bin/xdg-open").c_str(), 0755);
  std::string old_path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir.path() + "/bin:" + old_path).c_str(), 1);

  std::string line = "see http://x.com/$(touch${IFS}" + marker + ");touch${IFS}" + marker + "|x&y now";
  Buffer url;
  int start = 0, end = 0;
  ASSERT_EQ(tesk_extract_url_from_string(url, line.c_str(), 10, &start, &end), 1);
  Buffer address;
  ASSERT_EQ(tesk_url_for_browser(url.text(), address), 1);
  ASSERT_EQ(tesk_http_fork(address.text()), 1);
  std::string args;
  poll_until([] {},
             [&] {
               args = dir.read_file("args");
               return !args.empty();
             },
             2000, 10);
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(args, std::string("1\n") + address.text() + "\n");
  struct stat st;
  EXPECT_NE(stat(marker.c_str(), &st), 0);
}

}  // namespace
