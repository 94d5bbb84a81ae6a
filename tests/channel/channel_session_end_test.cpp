// The server's stream ends (a lost connection) half-way through a channel's text:
// the next session's chat arrives whole, in the default colours, on a line of its
// own, and a rebuild from the kept text shows the same.
#include "channel/channel_window_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t default_text_rgb = 0xa0a0a0;   // white, normal shade, of the default palette

std::string text_of(tesk_ansi_display* d)
{
  return d ? d->text_control->view.lines().all_text() : std::string("(none)");
}

// The colour of the first character of needle in the display's text; 0 when absent.
uint32_t colour_at(tesk_ansi_display* d, const std::string& needle)
{
  std::string all;
  std::vector<std::pair<size_t, uint32_t>> starts;
  d->output->render_runs().for_each([&](const char* text, const tesk_render_list& run) {
    starts.push_back({all.size(), run.rgb});
    all.append(text, run.length);
  });
  const size_t at = all.find(needle);
  if (at == std::string::npos)
    return 0;
  uint32_t rgb = 0;
  for (const auto& s : starts)
    if (s.first <= at)
      rgb = s.second;
  return rgb;
}

class ChannelSessionEnd : public channel_window_fixture
{
};

struct cut_case
{
  const char* name;
  const char* old_chat;      // the last chat of the session that was cut off
  const char* shown_whole;   // what the gossip tab must show around the next session's line
};

std::ostream& operator<<(std::ostream& os, const cut_case& c) { return os << c.name; }

class ChannelCut : public ChannelSessionEnd, public testing::WithParamInterface<cut_case>
{
};

const cut_case cut_cases[] = {
  {"mid_colour_sequence", "Bob: hi\n\x1b[1;3", "Bob: hi\nAnn: hello\n"},
  {"after_escape_only", "Bob: hi\n\x1b", "Bob: hi\nAnn: hello\n"},
  {"mid_line", "Bob wav", "Bob wav\nAnn: hello\n"},
  {"mid_line_then_mid_sequence", "Bob wav\x1b[3", "Bob wav\nAnn: hello\n"},
  {"colour_left_on", "\x1b[31mBob: hi\n", "Bob: hi\nAnn: hello\n"},
};

TEST_P(ChannelCut, TheNextSessionsChatArrivesWholeInTheDefaultColours)
{
  const cut_case& c = GetParam();
  window->set_divert_channel("gossip");
  chat(c.old_chat);
  window->end_server_stream();

  window->set_divert_channel("gossip");
  chat("Ann: hello\n");
  window->clear_divert_channel();

  for (const char* tab : {"gossip", "(all)"}) {
    tesk_channel_display* d = window->display_of(tab);
    ASSERT_NE(d, nullptr) << tab;
    EXPECT_NE(text_of(d).find(c.shown_whole), std::string::npos) << tab << ": " << text_of(d);
    EXPECT_EQ(colour_at(d, "Ann: hello"), default_text_rgb) << tab;
  }
  EXPECT_EQ(heard.back(), "gossip|Ann: hello");
}

INSTANTIATE_TEST_SUITE_P(Rows, ChannelCut, testing::ValuesIn(cut_cases),
                         [](const testing::TestParamInfo<cut_case>& info) { return std::string(info.param.name); });

TEST_F(ChannelSessionEnd, AnUnfinishedLineIsHeardOnceAndAFinishedOneGetsNoBlankLine)
{
  window->set_divert_channel("gossip");
  chat("Ann: hello\nBob wav");
  window->end_server_stream();
  window->end_server_stream();
  window->set_divert_channel("gossip");
  chat("Cat: hi\n");
  EXPECT_EQ(heard, (std::vector<std::string>{"gossip|Ann: hello", "gossip|Bob wav", "gossip|Cat: hi"}));
  EXPECT_NE(text_of(window->display_of("gossip")).find("Ann: hello\nBob wav\nCat: hi\n"), std::string::npos)
    << text_of(window->display_of("gossip"));
}

// The kept text is replayed when a channel outgrows its budget: a sequence the
// lost connection cut off must not be in it, or the rebuild would read the next
// session's first bytes as part of it.
TEST_F(ChannelSessionEnd, ARebuildFromTheKeptTextShowsTheNextSessionWhole)
{
  window->set_divert_channel("gossip");
  tesk_channel_display* d = window->display_of("gossip");
  ASSERT_NE(d, nullptr);
  constexpr size_t limit = 120;
  d->budget = tesk_text_budget(limit);
  chat(std::string(69, 'a') + "\n");
  chat("Bob: \x1b[1;3");
  window->end_server_stream();
  window->set_divert_channel("gossip");
  chat("Ann: hi\n");
  // One line more passes the limit: the channel is rebuilt from its newer half.
  chat(std::string(33, 'z') + "\n");
  ASSERT_EQ(d->budget.trims(), 1);
  ASSERT_EQ(d->budget.kept().compare(0, 5, "Bob: "), 0) << d->budget.kept();
  const std::string shown = text_of(d);
  EXPECT_NE(shown.find("Bob: \nAnn: hi\n" + std::string(33, 'z') + "\n"), std::string::npos) << shown;
  EXPECT_EQ(colour_at(d, "Ann: hi"), default_text_rgb);
}

}  // namespace
