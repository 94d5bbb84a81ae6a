// Every line the client's own menus, dialogs, buttons, keys and map send while
// playing gets a sensible answer from the practice grounds, never "Huh?"; the
// client's reports get none.
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string prompt = "\x1b[32m> \x1b[0m";

struct client_line
{
  const char* name;    // the line, as a test name
  const char* line;    // what the client sends
  const char* reply;   // in the answer; null: the line gets no answer at all
};

class ClientLines : public testing::TestWithParam<client_line>
{
};

TEST_P(ClientLines, AreAnswered)
{
  const client_line& row = GetParam();
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "Wanderer");
  ASSERT_EQ(practice_playing, session.state());
  const std::string out = talk(session, std::string(row.line) + "\n");
  EXPECT_EQ(practice_playing, session.state());
  if (!row.reply) {
    EXPECT_EQ("", out);
    return;
  }
  EXPECT_NE(std::string::npos, out.find(row.reply)) << out;
  EXPECT_EQ(std::string::npos, out.find("Huh?")) << out;
  EXPECT_EQ(out.size() - prompt.size(), out.rfind(prompt)) << "the answer ends with the prompt";
}

INSTANTIATE_TEST_SUITE_P(
  Sent, ClientLines,
  testing::ValuesIn(std::vector<client_line>{
    // The Help menu.
    {"help", "help", "Commands of the practice grounds:"},
    {"help_me", "help me", "More commands of the practice grounds:"},
    {"version", "version", "Gloamreach practice server, version "},
    // Closing the window while playing, then the log-off dialogs' lines.
    {"quit_check", "quit -check", "You may leave safely now"},
    {"empty_line", "", ""},
    {"recall", "recall", "You close your eyes and pray"},
    // The compass buttons, the keypad and the automap's corners.
    {"north", "north", "The North Gate"},
    {"nwest", "nwest", "cannot go that way"},
    {"neast", "neast", "cannot go that way"},
    {"swest", "swest", "cannot go that way"},
    {"seast", "seast", "cannot go that way"},
    {"northeast", "northeast", "cannot go that way"},
    {"up", "up", "cannot go that way"},
    {"down", "down", "cannot go that way"},
    {"out", "out", "cannot go that way"},
    {"scan_rv", "scan -rv", "  east: The East Road\n"},
    // The function keys and the hint buttons the grounds set.
    {"f01", "f01", "The Practice Yard"},
    {"f02", "f02", "Players in the practice grounds"},
    {"f04", "f04", "You close your eyes and pray"},
    {"f05", "f05", "Nothing is set on F5 here"},
    {"f08", "f08", "Nothing is set on F8 here. The practice grounds use F1 to F4."},
    {"f12", "f12", "Nothing is set on F12 here"},
    {"look", "look", "Obvious exits: north, east, west."},
    {"say_hello_everyone", "say Hello, everyone!", "You say 'Hello, everyone!'"},
    // The popups' refresh commands.
    {"score", "score", "Score for Wanderer"},
    {"inventory", "inventory", "You are carrying:"},
    {"who", "who", "Players in the practice grounds:"},
    // Break and abort keys: their control byte is no command.
    {"break_byte", "\x03", ""},
    {"abort_byte", "\x1a", ""},
    // The reports: taken without a word.
    {"rvlwindow_open_score", "rvlwindow open score", nullptr},
    {"rvlwindow_close_who", "rvlwindow close who", nullptr},
    {"rvlstatus", "rvlstatus 10111100110100100000  1  0  0", nullptr},
  }),
  [](const testing::TestParamInfo<client_line>& info) { return std::string(info.param.name); });

}  // namespace
