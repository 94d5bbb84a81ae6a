// The main frame against the practice server: keys go into the real input window
// as toolkit key events and the lines reach the server through the command path.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "support/frame_session.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

namespace {

class InputEndToEnd : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(1, session_.start_server());
    RConfig::SetKeypadWalking(1);
    RConfig::SetLocalEcho(1);
    ASSERT_EQ(1, session_.open_frame());
    frame_ = session_.frame;
    input_ = frame_->input_window();
    ASSERT_NE(nullptr, input_);
  }

  // One key as the toolkit delivers it to the text control the player types
  // into: press, the character the control types when the line leaves the key
  // to it, release.
  void key(int code, int modifiers = 0, int character = 0)
  {
    wxTextCtrl* field = input_->control().active();
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.m_shiftDown = (modifiers & TESK_KEY_SHIFT) != 0;
    down.m_controlDown = (modifiers & TESK_KEY_CONTROL) != 0;
    down.SetEventObject(field);
    down.SetId(field->GetId());
    // A handler that skips the event leaves the key to the control.
    bool skipped = !field->GetEventHandler()->ProcessEvent(down) || down.GetSkipped();
    if (skipped && character)
      field->WriteText(wxString(wxUniChar((unsigned)character)));
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = code;
    up.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(up);
  }

  void type_line(const std::string& text)
  {
    for (char c : text) {
      int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : (unsigned char)c;
      key(code, c >= 'A' && c <= 'Z' ? TESK_KEY_SHIFT : 0, (unsigned char)c);
    }
    key(WXK_RETURN);
  }

  std::string output() const { return session_.output(); }

  frame_session session_;
  tesk_mw* frame_ = nullptr;
  tesk_input_window* input_ = nullptr;
};

TEST_F(InputEndToEnd, LogsInWithAHiddenPasswordWalksAndRecallsHistory)
{
  log_capture log(3);
  ASSERT_TRUE(session_.pump_until_output("name are you known")) << output();
  type_line("Alice");
  ASSERT_TRUE(session_.pump_until_output("Password: ")) << output();
  // The server's telnet request has switched echo off.
  EXPECT_EQ(0, input_->line_edit().local_echo_enabled());
  type_line("Secret1");
  ASSERT_TRUE(session_.pump_until_output("Welcome to Gloamreach, Alice!")) << output();
  EXPECT_EQ(1, input_->line_edit().local_echo_enabled());

  type_line("say hello there");
  ASSERT_TRUE(session_.pump_until_output("You say 'hello there'")) << output();
  EXPECT_NE(std::string::npos, output().find(">say hello there<"));

  // Keypad walking, NumLock off: "north" takes the player from the yard to the gate.
  key(WXK_NUMPAD_UP);
  ASSERT_TRUE(session_.pump_until_output("The North Gate")) << output();

  // History: Up recalls the last typed line, which Enter sends again.
  key(WXK_UP);
  EXPECT_EQ("say hello there", input_->line_edit().text());
  key(WXK_RETURN);
  ASSERT_TRUE(session_.pump_until([&] {
    std::string shown = output();
    size_t first = shown.find("You say 'hello there'");
    return first != std::string::npos && shown.find("You say 'hello there'", first + 1) != std::string::npos;
  })) << output();

  // A client command never reaches the server.
  type_line("//echo just for me");
  EXPECT_NE(std::string::npos, output().find("\njust for me"));

  type_line("quit");
  ASSERT_TRUE(session_.pump_until_output("Farewell, Alice.")) << output();
  ASSERT_TRUE(session_.pump_until_output("To log in again, type 'connect'")) << output();

  EXPECT_EQ(std::string::npos, output().find("Secret1"));
  EXPECT_EQ(std::string::npos, log.text().find("Secret1"));
  for (int set = 0; set < tesk_line_edit::history_sets; set++)
    for (int slot = 0; slot < tesk_line_edit::history_slots; slot++) {
      const char* entry = input_->line_edit().history_entry(set, slot);
      EXPECT_TRUE(!entry || std::string(entry) != "Secret1") << set << " " << slot;
    }
  EXPECT_EQ(0, input_->line_edit().active_set());
}

TEST_F(InputEndToEnd, ConnectWithAPortWhileDisconnected)
{
  ASSERT_TRUE(session_.pump_until_output("name are you known")) << output();
  type_line("quit");
  ASSERT_TRUE(session_.pump_until_output("To log in again")) << output();
  key(WXK_UP);
  EXPECT_EQ("connect", input_->line_edit().text());
  input_->line_edit().clear();
  type_line("c " + std::to_string(session_.server().port()));
  ASSERT_TRUE(session_.pump_until([&] {
    std::string shown = output();
    return shown.find("Connecting to server...") != shown.rfind("Connecting to server...");
  })) << output();
  // The connect finishes on later ticks: the window is never held while it runs.
  EXPECT_TRUE(session_.pump_until([&] { return frame_->connection_is_up() == 1; }));
}

// The same through the X server's test extension: real keys reach the focused
// control, the toolkit types them, and Enter reaches the command line first.
TEST_F(InputEndToEnd, RealKeysLogInHiddenAndSendTypedText)
{
  wxUIActionSimulator sim;
  auto type = [&](const char* text) {
    sim.Text(text);
    sim.Char(WXK_RETURN);
  };
  frame_->Raise();
  input_->SetFocus();
  ASSERT_TRUE(session_.pump_until([&] { return wxWindow::FindFocus() == input_->control().active(); }));
  ASSERT_TRUE(session_.pump_until_output("name are you known")) << output();
  type("Alice");
  ASSERT_TRUE(session_.pump_until_output("Password: ")) << output();
  ASSERT_TRUE(session_.pump_until([&] { return wxWindow::FindFocus() == input_->control().hidden_control(); }));
  sim.Text("Secret1");
  ASSERT_TRUE(session_.pump_until([&] { return input_->line_edit().text() == "Secret1"; }));
  EXPECT_EQ("", input_->control().visible_control()->GetValue());
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(session_.pump_until_output("Welcome to Gloamreach, Alice!")) << output();
  ASSERT_TRUE(session_.pump_until([&] { return wxWindow::FindFocus() == input_->control().visible_control(); }));

  // An input method commits whole text into the control; the line goes out as ASCII.
  sim.Text("say ");
  ASSERT_TRUE(session_.pump_until([&] { return input_->line_edit().text() == "say "; }));
  input_->control().active()->WriteText(wxString::FromUTF8("caf\xc3\xa9 cr\xc3\xa8me"));
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(session_.pump_until_output("You say 'cafe creme'")) << output();
  EXPECT_EQ(std::string::npos, output().find("Secret1"));
}

}  // namespace
