// The chat window: where diverted text lands, which tabs turn unread, paging,
// the duplication to the main output, and the drawing of tabs and frames.

#include "client/output/find_bar.h"
#include "client/panels/channel/channel_window.h"
#include "client/tags/output_routing.h"
#include "support/kept_text.h"
#include "client/widgets/themes.h"
#include "support/log_capture.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string text_of(tesk_ansi_display* d)
{
  return d ? d->text_control->view.lines().all_text() : std::string("(none)");
}

class ChannelWindow : public testing::Test
{
protected:
  void SetUp() override
  {
    initialize_themes();
    reset_theme(theme_number_blue, theme_number_blue);
    tesk_create_global_fonts("DejaVu Sans Mono");
    frame = new wxFrame(nullptr, wxID_ANY, "channel test", wxDefaultPosition, wxSize(800, 400));
    frame->Show();
    window.reset(new tesk_channel_window(frame));
    window->SetSize(0, 0, 780, 200);
    window->Show(1);
  }

  void TearDown() override
  {
    window.reset();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    tesk_destroy_global_fonts();
  }

  // ">name" chdiv, "<" chudiv, "!name" a tab click, "~" a page flip, anything else text.
  void run(const std::vector<std::string>& steps)
  {
    for (const std::string& s : steps) {
      if (s[0] == '>')
        window->set_divert_channel(s.c_str() + 1);
      else if (s == "<")
        window->clear_divert_channel();
      else if (s[0] == '!')
        window->switch_tab(s.c_str() + 1);
      else if (s == "~")
        window->do_page_flip();
      else
        window->display_socket_data(s.c_str(), (int)s.size());
    }
  }

  std::vector<std::string> tab_names()
  {
    std::vector<std::string> out;
    for (const auto& e : window->channels().entries())
      out.push_back(e->name);
    return out;
  }

  wxFrame* frame = nullptr;
  std::unique_ptr<tesk_channel_window> window;
};

struct routing_case
{
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> tabs;                 // in order
  const char* current;
  std::vector<std::string> unread;               // tabs drawn unread
  std::map<std::string, std::string> contains;   // channel -> text it shows
};

std::ostream& operator<<(std::ostream& os, const routing_case& c) { return os << c.name; }

class ChannelRouting : public ChannelWindow, public testing::WithParamInterface<routing_case>
{
};

const routing_case routing_cases[] = {
  {"first_diversion_makes_all_then_the_channel", {">gossip", "hello\n", "<"}, {"(all)", "gossip"}, "(all)",
   {"gossip"}, {{"gossip", "hello"}, {"(all)", "hello"}}},
  {"all_shows_text_without_turning_unread", {">gossip", "a\n", "<", ">tell", "b\n", "<"}, {"(all)", "gossip", "tell"},
   "(all)", {"gossip", "tell"}, {{"(all)", "a\nb"}, {"tell", "b"}}},
  {"names_sort_in_byte_order", {">zeta", "z\n", "<", ">Alpha", "a\n", "<", ">beta", "b\n", "<"},
   {"(all)", "Alpha", "beta", "zeta"}, "(all)", {"Alpha", "beta", "zeta"}, {}},
  {"names_differing_in_case_are_two_channels", {">Gossip", "x\n", "<", ">gossip", "y\n", "<"},
   {"(all)", "Gossip", "gossip"}, "(all)", {"Gossip", "gossip"}, {{"Gossip", "x"}, {"gossip", "y"}}},
  {"long_names_sharing_39_characters_share_a_channel",
   {">" + std::string(39, 'c') + "one-more-letters-here", "first\n", "<", ">" + std::string(39, 'c') + "other", "second\n",
    "<"},
   {"(all)", std::string(39, 'c')}, "(all)", {std::string(39, 'c')}, {{std::string(39, 'c'), "first\nsecond"}}},
  {"reading_a_tab_clears_its_unread_look", {">gossip", "a\n", "<", "!gossip"}, {"(all)", "gossip"}, "gossip", {},
   {}},
  {"text_for_the_current_channel_leaves_it_read", {">gossip", "a\n", "<", "!gossip", ">gossip", "b\n", "<"},
   {"(all)", "gossip"}, "gossip", {"(all)"}, {{"gossip", "a\nb"}}},
  {"diverting_to_all_shows_the_text_twice", {">(all)", "twice\n", "<"}, {"(all)"}, "(all)", {},
   {{"(all)", "twice\ntwice"}}},
  {"control_bytes_in_a_name_are_kept_as_given", {">a\x01\xff" "b", "x\n", "<"}, {"(all)", "a\x01\xff" "b"}, "(all)",
   {"a\x01\xff" "b"}, {{"a\x01\xff" "b", "x"}}},
  {"text_outside_a_diversion_is_dropped", {">gossip", "kept\n", "<", "lost\n"}, {"(all)", "gossip"}, "(all)",
   {"gossip"}, {{"gossip", "kept"}}},
};

TEST_P(ChannelRouting, TextLandsInTheRightTabs)
{
  const routing_case& c = GetParam();
  run(c.steps);
  EXPECT_EQ(tab_names(), c.tabs);
  ASSERT_NE(window->channels().current(), nullptr);
  EXPECT_STREQ(window->channels().current()->name, c.current);
  for (const std::string& name : c.tabs) {
    const bool unread = std::find(c.unread.begin(), c.unread.end(), name) != c.unread.end();
    const int expected = name == c.current ? TESK_CHANNEL_TAB_ACTIVE
                                           : unread ? TESK_CHANNEL_TAB_UNREAD : TESK_CHANNEL_TAB_PLAIN;
    EXPECT_EQ(window->tab_of(name.c_str())->look(), expected) << name;
  }
  for (const auto& want : c.contains) {
    const std::string shown = text_of(window->display_of(want.first.c_str()));
    EXPECT_NE(shown.find(want.second), std::string::npos) << want.first << " shows: " << shown;
  }
  if (std::string(c.name) == "text_outside_a_diversion_is_dropped") {
    EXPECT_EQ(text_of(window->display_of("(all)")).find("lost"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChannelRouting, testing::ValuesIn(routing_cases),
                         [](const testing::TestParamInfo<routing_case>& i) { return std::string(i.param.name); });

TEST_F(ChannelWindow, OnlyTheCurrentChannelsDisplayIsShown)
{
  EXPECT_TRUE(window->placeholder_display()->IsShown());
  EXPECT_TRUE(window->placeholder_tab()->IsShown());
  run({">gossip", "a\n", "<"});
  EXPECT_FALSE(window->placeholder_display()->IsShown());
  EXPECT_TRUE(window->display_of("(all)")->IsShown());
  EXPECT_FALSE(window->display_of("gossip")->IsShown());
  run({"!gossip"});
  EXPECT_FALSE(window->display_of("(all)")->IsShown());
  EXPECT_TRUE(window->display_of("gossip")->IsShown());
  window->Show(0);
  EXPECT_FALSE(window->display_of("gossip")->IsShown());
  EXPECT_FALSE(window->tab_of("gossip")->IsShown());
  run({">gossip", "while hidden\n", "<"});
  EXPECT_NE(text_of(window->display_of("gossip")).find("while hidden"), std::string::npos);
}

TEST_F(ChannelWindow, UndivertTwiceLogsOnceAndChangesNothing)
{
  run({">gossip", "a\n", "<"});
  log_capture log;
  run({"<", "<"});
  EXPECT_EQ(log.count("Error in tesk_channel_window::clear_divert_channel(), null divert channel?"), 2);
  EXPECT_EQ(tab_names(), (std::vector<std::string>{"(all)", "gossip"}));
}

TEST_F(ChannelWindow, MovingTheCurrentTabToTheOtherPageAndFlipping)
{
  run({">beta", "b\n", "<", ">alpha", "a\n", "<", "!alpha"});
  tesk_channel_list& list = const_cast<tesk_channel_list&>(window->channels());
  list.toggle_page(list.find("alpha"));
  window->show_handler(1);
  EXPECT_STREQ(window->channels().current()->name, "(all)") << "first remaining channel of this page";
  EXPECT_FALSE(window->tab_of("alpha")->IsShown());

  window->do_page_flip();
  EXPECT_EQ(window->channels().page(), 1);
  EXPECT_STREQ(window->channels().current()->name, "alpha");
  EXPECT_TRUE(window->tab_of("alpha")->IsShown());
  EXPECT_FALSE(window->tab_of("beta")->IsShown());
  EXPECT_EQ(window->paging_button()->pressed(), 1);

  list.toggle_page(list.find("alpha"));
  window->show_handler(1);
  EXPECT_EQ(window->channels().current(), nullptr);
  EXPECT_TRUE(window->placeholder_tab()->IsShown()) << "a page with no channels shows (no channel)";
  EXPECT_TRUE(window->placeholder_display()->IsShown());

  window->do_page_flip();
  EXPECT_EQ(window->paging_button()->pressed(), 0);
  EXPECT_STREQ(window->channels().current()->name, "(all)") << "the page remembers its current channel";
}

TEST_F(ChannelWindow, ClearDuringADiversionKeepsDivertingIntoAFreshChannel)
{
  run({">gossip", "old\n", "<", ">tell"});
  window->clear();
  run({"new\n", "<"});
  EXPECT_EQ(tab_names(), (std::vector<std::string>{"(all)", "tell"}));
  EXPECT_EQ(text_of(window->display_of("tell")).find("old"), std::string::npos);
  EXPECT_NE(text_of(window->display_of("tell")).find("new"), std::string::npos);
}

TEST_F(ChannelWindow, ChannelsBeyondTheCapGoToAllOnly)
{
  log_capture log;
  for (int i = 0; i < tesk_channel_list::max_channels + 5; i++) {
    const std::string name = ">c" + std::to_string(1000 + i);
    run({name, "x" + std::to_string(i) + "\n", "<"});
  }
  EXPECT_EQ((int)window->channels().entries().size(), tesk_channel_list::max_channels);
  EXPECT_TRUE(log.contains("channels already"));
  const std::string last = "x" + std::to_string(tesk_channel_list::max_channels + 4);
  EXPECT_NE(text_of(window->display_of("(all)")).find(last), std::string::npos);
}

TEST_F(ChannelWindow, AChannelKeepsABoundedAmountOfText)
{
  run({">flood"});
  const std::string line(999, 'f');
  for (int i = 0; i < 2200; i++) {
    const std::string text = std::to_string(i) + line + "\n";
    window->display_socket_data(text.c_str(), (int)text.size());
  }
  run({"<"});
  tesk_channel_display* d = window->display_of("flood");
  EXPECT_GE(d->budget.trims(), 1);
  EXPECT_LE(d->budget.kept().size(), tesk_text_budget::default_limit);
  const std::string shown = text_of(d);
  EXPECT_NE(shown.find("2199" + line), std::string::npos) << "the newest line stays";
  EXPECT_EQ(shown.find("\n0" + line), std::string::npos) << "the oldest line is gone";
}

std::string line_text(tesk_ansi_display* d, int line)
{
  std::string text;
  d->text_control->view.lines().append_line_text(line, 0, 1 << 20, text);
  return text;
}

TEST_F(ChannelWindow, DroppingTheOldestTextKeepsTheReaderTheMatchAndTheLineHookInPlace)
{
  run({">flood", "first\n", "<"});
  tesk_channel_display* d = window->display_of("flood");
  ASSERT_NE(d, nullptr);
  d->budget = tesk_text_budget(6000);
  d->clear_text();
  int hooked = 0;
  d->on_line = [&](const char*) { hooked++; };
  auto add_line = [&](int i, const char* extra) {
    const std::string text = "chat line " + std::to_string(i) + extra + "\n";
    d->add_text(text.c_str(), (int)text.size());
  };
  int next = 0;
  // About 14 bytes a line: the first trim comes after some 430 lines and keeps the
  // newest 210 or so, the wyvern's among them.
  for (; next < 400; next++)
    add_line(next, next == 380 ? " a wyvern lands" : "");
  ASSERT_EQ(d->budget.trims(), 0);
  ASSERT_EQ(hooked, 400);

  d->open_find_bar("wyvern");
  tesk_text_view& view = d->text_control->view;
  tesk_text_place match;
  ASSERT_EQ(view.current_match(&match), 1);
  ASSERT_NE(line_text(d, match.line).find("wyvern"), std::string::npos);
  ASSERT_FALSE(d->scrolling_enabled()) << "the view froze to show the old line";
  const std::string bottom_text = line_text(d, view.scroll_line());

  while (d->budget.trims() == 0)
    add_line(next++, "");
  EXPECT_EQ(hooked, next) << "kept lines are not fed to the hook again";
  EXPECT_FALSE(d->scrolling_enabled());
  EXPECT_EQ(line_text(d, view.scroll_line()), bottom_text) << "the reader stays on the same text";
  ASSERT_EQ(view.current_match(&match), 1) << "the match is still current";
  EXPECT_NE(line_text(d, match.line).find("wyvern"), std::string::npos) << line_text(d, match.line);
  EXPECT_TRUE(view.line_on_screen(match.line));
  for (int forward : {1, 0}) {
    ASSERT_EQ(d->find_bar()->find(forward), 1) << "wrapping round to the only match";
    ASSERT_EQ(view.current_match(&match), 1);
    EXPECT_NE(line_text(d, match.line).find("wyvern"), std::string::npos) << forward;
  }

  // Once the matched line itself is dropped, nothing is current and nothing is found.
  while (text_of(d).find("wyvern") != std::string::npos)
    add_line(next++, "");
  EXPECT_EQ(view.current_match(&match), 0);
  EXPECT_EQ(d->find_bar()->find(0), 0);
  EXPECT_STREQ(d->find_bar()->status(), "Not found");
}

// Chat reaches the main output too unless the window is on and duplication off.
struct dupe_case
{
  const char* name;
  int channel_window;
  int channel_dupe;
  int in_main;
};

class ChannelDuplication : public ChannelWindow, public testing::WithParamInterface<dupe_case>
{
};

TEST_P(ChannelDuplication, ChatInTheMainOutputPerTheSettings)
{
  const dupe_case& c = GetParam();
  tesk_kept_text main_output;
  tesk_output_routing routing(main_output);
  routing.set_channel_panel(window.get());
  routing.display_socket_data("before ", 7, c.channel_window, c.channel_dupe);
  routing.channel_divert("gossip");
  routing.display_socket_data("chat", 4, c.channel_window, c.channel_dupe);
  routing.channel_undivert();
  routing.display_socket_data(" after", 6, c.channel_window, c.channel_dupe);
  EXPECT_EQ(main_output.text, c.in_main ? "before chat after" : "before  after");
  EXPECT_NE(text_of(window->display_of("gossip")).find("chat"), std::string::npos);
  routing.set_channel_panel(nullptr);
}

const dupe_case dupe_cases[] = {
  {"window_on_dupe_off", 1, 0, 0},
  {"window_on_dupe_on", 1, 1, 1},
  {"window_off_dupe_off", 0, 0, 1},
  {"window_off_dupe_on", 0, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, ChannelDuplication, testing::ValuesIn(dupe_cases),
                         [](const testing::TestParamInfo<dupe_case>& i) { return std::string(i.param.name); });

// Geometry: the measure text in the large button font gives the tab height and
// the widest tab; the tabs share what the paging button leaves.
struct layout_case
{
  const char* name;
  int width, tabs;
  int tab_width;
};

class ChannelLayout : public testing::TestWithParam<layout_case>
{
};

TEST_P(ChannelLayout, TabsShareTheRow)
{
  const layout_case& c = GetParam();
  const tesk_channel_geometry g = tesk_channel_layout(10, 0, c.width, 120, 180, 15, c.tabs);
  EXPECT_EQ(g.tab_width, c.tab_width);
  EXPECT_EQ(g.tab_height, 19);
  EXPECT_EQ(g.paging_x, 10 + std::max(c.width - 20, 1) + 2);
  EXPECT_EQ(g.paging_side, 15);
  EXPECT_EQ(g.display_y, 20);
  EXPECT_EQ(g.display_height, 100);
  EXPECT_EQ(g.tab_x(10, 2), 10 + 1 + 2 * (c.tab_width + 2));
}

const layout_case layout_cases[] = {
  {"one_tab_is_capped_at_the_widest", 780, 1, 195},
  {"no_tabs_count_as_one", 780, 0, 195},
  {"five_tabs_share_the_row", 780, 5, 150},
  {"thirty_tabs_shrink", 780, 30, 23},
  {"a_narrow_window_keeps_tabs_a_pixel_wide", 30, 30, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, ChannelLayout, testing::ValuesIn(layout_cases),
                         [](const testing::TestParamInfo<layout_case>& i) { return std::string(i.param.name); });

TEST_F(ChannelWindow, TabsAreLaidOutInListOrderOnTheirPage)
{
  run({">gossip", "a\n", "<", ">tell", "b\n", "<"});
  const tesk_channel_geometry& g = window->geometry();
  EXPECT_EQ(window->tab_of("(all)")->GetPosition().x, g.tab_x(0, 0));
  EXPECT_EQ(window->tab_of("gossip")->GetPosition().x, g.tab_x(0, 1));
  EXPECT_EQ(window->tab_of("tell")->GetPosition().x, g.tab_x(0, 2));
  EXPECT_EQ(window->tab_of("tell")->GetSize(), wxSize(g.tab_width, g.tab_height));
  EXPECT_EQ(window->display_of("tell")->GetPosition().y, g.display_y);
  tesk_channel_paging_button* square = window->tab_of("tell")->square;
  EXPECT_EQ(square->GetPosition(), wxPoint(g.tab_width - g.tab_height + 2, 3));
  EXPECT_EQ(square->GetSize(), wxSize(g.tab_height - 6, g.tab_height - 6));
}

// Pixels of the three tab looks, the paging images and the frame under a tab.
// Glyphs are antialiased: count pixels well towards the ink colour.
int count_reddish(const tesk_bitmap& b)
{
  int n = 0;
  for (int y = 0; y < b.GetHeight(); y++)
    for (int x = 0; x < b.GetWidth(); x++) {
      const tesk_color p = b.GetColor(x, y);
      n += p.red > 150 && p.green < p.red / 2 && p.blue < p.red / 2;
    }
  return n;
}

int count_light_grey(const tesk_bitmap& b)
{
  int n = 0;
  for (int y = 2; y < b.GetHeight() - 1; y++)
    for (int x = 3; x < b.GetWidth() - 3; x++) {
      const tesk_color p = b.GetColor(x, y);
      n += p.red > 140 && std::abs(p.red - p.green) < 40 && std::abs(p.red - p.blue) < 40;
    }
  return n;
}

bool same(const tesk_color& a, const tesk_color& b)
{
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(ChannelWindow, TabLooksDrawTheirColours)
{
  const tesk_color highlighted = current_button_theme->color[theme_highlighted_background];
  const tesk_color toggled = current_button_theme->color[theme_toggled_background];
  const tesk_color grey(128, 128, 128);
  tesk_bitmap active(120, 19), unread(120, 19), plain(120, 19);
  tesk_channel_draw_tab(active, "gossip", TESK_CHANNEL_TAB_ACTIVE, global_button_large_font);
  tesk_channel_draw_tab(unread, "gossip", TESK_CHANNEL_TAB_UNREAD, global_button_large_font);
  tesk_channel_draw_tab(plain, "gossip", TESK_CHANNEL_TAB_PLAIN, global_button_large_font);

  EXPECT_TRUE(same(active.GetColor(60, 17), highlighted));
  EXPECT_TRUE(same(unread.GetColor(60, 17), toggled));
  EXPECT_TRUE(same(active.GetColor(0, 5), tesk_WHITE)) << "active border white";
  EXPECT_TRUE(same(unread.GetColor(0, 5), grey)) << "unread border grey";
  EXPECT_TRUE(same(plain.GetColor(119, 5), grey));
  EXPECT_TRUE(same(active.GetColor(60, 18), highlighted)) << "no border at the bottom";
  for (const tesk_bitmap* b : {&active, &unread, &plain}) {
    EXPECT_TRUE(same(b->GetColor(0, 0), tesk_BLACK));
    EXPECT_TRUE(same(b->GetColor(119, 0), tesk_BLACK));
  }
  EXPECT_GT(count_reddish(unread), 10) << "unread names are red";
  EXPECT_EQ(count_reddish(plain), 0);
  EXPECT_GT(count_light_grey(plain), 10) << "plain names are light grey";
  EXPECT_EQ(count_light_grey(unread), 0);
}

TEST_F(ChannelWindow, PagingImagesSlopeByState)
{
  tesk_bitmap up(15, 15), down(15, 15);
  tesk_channel_draw_paging(up, 0);
  tesk_channel_draw_paging(down, 1);
  EXPECT_TRUE(same(up.GetColor(3, 3), tesk_WHITE));
  EXPECT_TRUE(same(up.GetColor(11, 11), tesk_WHITE));
  EXPECT_FALSE(same(up.GetColor(3, 11), tesk_WHITE));
  EXPECT_TRUE(same(down.GetColor(3, 11), tesk_LIGHT_GREY));
  EXPECT_TRUE(same(down.GetColor(11, 3), tesk_LIGHT_GREY));
  EXPECT_FALSE(same(down.GetColor(3, 3), tesk_LIGHT_GREY));
}

TEST_F(ChannelWindow, TheDisplayFrameIsOpenUnderItsTab)
{
  run({">gossip", "a\n", "<", "!gossip"});
  tesk_channel_display* d = window->display_of("gossip");
  tesk_channel_button* tab = window->tab_of("gossip");
  tesk_bitmap b(d->GetSize().GetWidth(), d->GetSize().GetHeight());
  d->repaint_dc(b);
  const int tab_x = tab->GetPosition().x - d->GetPosition().x;
  const int mid = tab_x + tab->GetSize().GetWidth() / 2;
  EXPECT_TRUE(same(b.GetColor(mid, 0), tesk_BLACK)) << "gap under the tab";
  EXPECT_TRUE(same(b.GetColor(mid, 1), tesk_BLACK));
  EXPECT_TRUE(same(b.GetColor(tab_x + tab->GetSize().GetWidth() + 5, 0), tesk_WHITE)) << "frame after the tab";
  EXPECT_TRUE(same(b.GetColor(0, 10), tesk_WHITE));
  EXPECT_TRUE(same(b.GetColor(1, 10), tesk_color(128, 128, 128)));

  d->disable_scrolling();
  d->repaint_dc(b);
  EXPECT_TRUE(same(b.GetColor(0, 10), tesk_RED)) << "a frozen view is framed in red";
}

}  // namespace
