// Complete lines of each channel reach the window's line hook once, with the channel's
// name; the combined tab and the tab's own greeting never do.
#include "channel/channel_window_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class ChannelLines : public channel_window_fixture
{
};

TEST_F(ChannelLines, EachChannelLineReachesTheHookOnceWithItsName)
{
  window->set_divert_channel("gossip");
  const char first[] = "\x1b[33mAnn\x1b[0m says hi\nBob wav";
  window->display_socket_data(first, (int)strlen(first));
  window->clear_divert_channel();
  window->set_divert_channel("trade");
  const char second[] = "A sword for sale\n";
  window->display_socket_data(second, (int)strlen(second));
  window->clear_divert_channel();
  window->set_divert_channel("gossip");
  const char third[] = "es back\n";
  window->display_socket_data(third, (int)strlen(third));

  const std::vector<std::string> expected = {"gossip|Ann says hi", "trade|A sword for sale",
                                             "gossip|Bob waves back"};
  EXPECT_EQ(heard, expected);
}

// A channel past its budget is rebuilt from its newer half: the lines shown again
// were heard already and must not reach the hook a second time, while a line the
// new text finishes is heard whole.
TEST_F(ChannelLines, ARebuildDoesNotRepeatLinesHeardBefore)
{
  window->set_divert_channel("gossip");
  tesk_channel_display* d = window->display_of("gossip");
  ASSERT_NE(d, nullptr);
  d->budget = tesk_text_budget(200);
  std::vector<std::string> said;
  for (int i = 0; i < 40; i++) {
    const std::string line = "line number " + std::to_string(i);
    said.push_back("gossip|" + line);
    // Each line arrives in two pieces, so that some rebuilds start with one unfinished.
    const std::string first = line.substr(0, 5), rest = line.substr(5) + "\n";
    window->display_socket_data(first.data(), (int)first.size());
    window->display_socket_data(rest.data(), (int)rest.size());
  }
  EXPECT_GE(d->budget.trims(), 4);
  EXPECT_EQ(heard, said);
  EXPECT_NE(d->text_control->view.lines().all_text().find("line number 38\nline number 39\n"), std::string::npos);
}

}  // namespace
