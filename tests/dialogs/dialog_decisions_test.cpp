// Which dialog a request to leave needs per (connected, log-in state), and what
// each dialog's buttons send, with the connection up and after it dropped.
#include "client/dialogs/dialog_decisions.h"
#include "client/protocol/login_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct decision_row
{
  int connected;
  int state;
  int step;
  int dialog;
  int quit_check;
};

void expect_rows(tesk_leave_decision (*decide)(int, int), const std::vector<decision_row>& rows)
{
  for (const decision_row& r : rows) {
    SCOPED_TRACE("connected " + std::to_string(r.connected) + " state " + std::to_string(r.state));
    tesk_leave_decision d = decide(r.connected, r.state);
    EXPECT_EQ(d.step, r.step);
    EXPECT_EQ(d.dialog, r.dialog);
    EXPECT_EQ(d.send_quit_check, r.quit_check);
  }
}

TEST(DialogDecisions, CloseRequest)
{
  expect_rows(tesk_decide_close, {
    {0, TESK_LOGIN_NONE, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {0, TESK_LOGIN_CREATING, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {0, TESK_LOGIN_PLAYING, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {0, TESK_LOGIN_LOGGING_OFF, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_NONE, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_CREATING, TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_QUIT, 0},
    {1, TESK_LOGIN_PLAYING, TESK_LEAVE_ASK, TESK_DIALOG_PGM_EXIT, 1},
    {1, TESK_LOGIN_LOGGING_OFF, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
  });
}

TEST(DialogDecisions, SaveAndQuit)
{
  expect_rows(tesk_decide_save_and_quit, {
    {0, TESK_LOGIN_PLAYING, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_NONE, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_CREATING, TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_QUIT, 0},
    {1, TESK_LOGIN_PLAYING, TESK_LEAVE_ASK, TESK_DIALOG_SAVE_QUIT, 0},
    {1, TESK_LOGIN_LOGGING_OFF, TESK_LEAVE_SHUTDOWN, TESK_DIALOG_NONE, 0},
  });
}

TEST(DialogDecisions, Disconnect)
{
  expect_rows(tesk_decide_disconnect, {
    {0, TESK_LOGIN_NONE, TESK_LEAVE_NOT_CONNECTED, TESK_DIALOG_NONE, 0},
    {0, TESK_LOGIN_PLAYING, TESK_LEAVE_NOT_CONNECTED, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_NONE, TESK_LEAVE_DISCONNECT, TESK_DIALOG_NONE, 0},
    {1, TESK_LOGIN_CREATING, TESK_LEAVE_ASK, TESK_DIALOG_NEWBIE_DISCONNECT, 0},
    {1, TESK_LOGIN_PLAYING, TESK_LEAVE_ASK, TESK_DIALOG_DISCONNECT, 0},
    {1, TESK_LOGIN_LOGGING_OFF, TESK_LEAVE_DISCONNECT, TESK_DIALOG_NONE, 0},
  });
}

class recording_dialog_host : public tesk_dialog_host
{
public:
  int connection_is_up() override { return connected; }
  void handle_async_control_command(const char* line, int echo) override
  {
    calls.push_back(std::string(echo ? "echo:" : "") + "[" + line + "]");
  }
  void system_shutdown_handler() override { calls.push_back("shutdown"); }
  void display_set_default_colors() override {}
  void display_write(const char* text) override { written += text; }
  void display_refresh() override {}

  int connected = 1;
  std::vector<std::string> calls;
  std::string written;
};

struct press_row
{
  int dialog;
  int button;
  int connected;
  int handled;
  std::vector<std::string> calls;
};

TEST(DialogButtons, EachButtonActsOnTheClientAsItIsNow)
{
  const std::vector<std::string> log_off = {"[]", "[recall]", "[quit -f]", "[recall]", "[quit -f]"};
  const std::vector<std::string> log_off_by_quitting = {"[]", "[recall]", "[quit]", "[recall]", "echo:[quit]"};
  const std::vector<std::string> disconnect = {"[//disconnect]"};
  const std::vector<std::string> quit = {"shutdown"};
  const press_row rows[] = {
    {TESK_DIALOG_PGM_EXIT, TESK_DIALOG_BUTTON_OK, 1, 1, log_off},
    {TESK_DIALOG_PGM_EXIT, TESK_DIALOG_BUTTON_NO, 1, 1, quit},
    {TESK_DIALOG_SAVE_QUIT, TESK_DIALOG_BUTTON_OK, 1, 1, log_off},
    {TESK_DIALOG_SAVE_QUIT, TESK_DIALOG_BUTTON_NO, 1, 0, {}},
    {TESK_DIALOG_DISCONNECT, TESK_DIALOG_BUTTON_OK, 1, 1, log_off_by_quitting},
    {TESK_DIALOG_DISCONNECT, TESK_DIALOG_BUTTON_NO, 1, 1, disconnect},
    {TESK_DIALOG_NEWBIE_DISCONNECT, TESK_DIALOG_BUTTON_OK, 1, 1, disconnect},
    {TESK_DIALOG_NEWBIE_QUIT, TESK_DIALOG_BUTTON_OK, 1, 1, quit},
    {TESK_DIALOG_NEWBIE_QUIT, TESK_DIALOG_BUTTON_NO, 1, 0, {}},
    // After the connection dropped, logging off sends nothing and never quits.
    {TESK_DIALOG_PGM_EXIT, TESK_DIALOG_BUTTON_OK, 0, 1, {}},
    {TESK_DIALOG_SAVE_QUIT, TESK_DIALOG_BUTTON_OK, 0, 1, {}},
    {TESK_DIALOG_DISCONNECT, TESK_DIALOG_BUTTON_OK, 0, 1, {}},
    {TESK_DIALOG_PGM_EXIT, TESK_DIALOG_BUTTON_NO, 0, 1, quit},
    {TESK_DIALOG_NONE, TESK_DIALOG_BUTTON_OK, 1, 0, {}},
    {99, TESK_DIALOG_BUTTON_OK, 1, 0, {}},
    {TESK_DIALOG_PGM_EXIT, 5101, 1, 0, {}},
  };
  for (const press_row& r : rows) {
    SCOPED_TRACE("dialog " + std::to_string(r.dialog) + " button " + std::to_string(r.button) + " connected " +
                 std::to_string(r.connected));
    recording_dialog_host host;
    host.connected = r.connected;
    EXPECT_EQ(tesk_dialog_press(r.dialog, r.button, host), r.handled);
    EXPECT_EQ(host.calls, r.calls);
    bool told = host.written.find("no longer connected") != std::string::npos;
    EXPECT_EQ(told, r.handled && !r.connected && r.calls.empty());
  }
}

TEST(DialogTexts, TitlesAndButtons)
{
  struct row
  {
    int dialog;
    const char* title;
    const char* ok;
    const char* no;
  };
  const row rows[] = {
    {TESK_DIALOG_PGM_EXIT, "Logoff Warning", "&Logoff", "&Exit Program"},
    {TESK_DIALOG_SAVE_QUIT, "Save and Leave Gloamreach?", "&Save and Quit", nullptr},
    {TESK_DIALOG_DISCONNECT, "Disconnect Warning", "&Logoff", "&Disconnect"},
    {TESK_DIALOG_NEWBIE_DISCONNECT, "Disconnect Warning", "&Disconnect", nullptr},
    {TESK_DIALOG_NEWBIE_QUIT, "Quit Gloamreach?", "&Quit", nullptr},
  };
  for (const row& r : rows) {
    const tesk_dialog_texts* t = tesk_dialog_texts_for(r.dialog);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->title, r.title);
    EXPECT_STREQ(t->ok_label, r.ok);
    if (r.no)
      EXPECT_STREQ(t->no_label, r.no);
    else
      EXPECT_EQ(t->no_label, nullptr);
  }
  EXPECT_EQ(tesk_dialog_texts_for(0), nullptr);
  EXPECT_EQ(tesk_dialog_texts_for(6), nullptr);
}

TEST(DialogCentre, CentredOnTheFrameWithIntegerDivision)
{
  int x = 0, y = 0;
  tesk_dialog_centre(100, 50, 984, 728, 301, 151, &x, &y);
  EXPECT_EQ(x, 100 + (984 - 301) / 2);
  EXPECT_EQ(y, 50 + (728 - 151) / 2);
  tesk_dialog_centre(0, 0, 200, 100, 400, 300, &x, &y);
  EXPECT_EQ(x, -100);
  EXPECT_EQ(y, -100);
}

}  // namespace
