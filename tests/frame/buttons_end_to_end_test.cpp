// The button bars against the practice server: clicks on the frame's buttons send
// their commands through the command path to the server, whose answers come back.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "support/frame_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ButtonsEndToEnd : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(1, session_.start_server());
    ASSERT_EQ(1, session_.open_frame());
    frame_ = session_.frame;
  }

  std::string output() const { return session_.output(); }

  // The pointer enters the button and presses and releases the left button, as
  // toolkit mouse events to the button's own handler. Not through the X server's
  // pointer: other test programs' windows share the display and may cover ours.
  void click(wxWindow* button)
  {
    ASSERT_TRUE(button->IsShownOnScreen()) << button->GetName();
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.SetEventObject(button);
      event.SetId(button->GetId());
      event.SetPosition(wxPoint(button->GetSize().GetWidth() / 2, button->GetSize().GetHeight() / 2));
      event.m_leftDown = type == wxEVT_LEFT_DOWN;
      button->GetEventHandler()->ProcessEvent(event);
    }
  }

  tesk_button_bars& bars() { return frame_->panels().button_bars(); }

  frame_session session_;
  tesk_mw* frame_ = nullptr;
};

TEST_F(ButtonsEndToEnd, ClicksSendTheirCommandsAndTheServerAnswers)
{
  ASSERT_TRUE(session_.connect());
  session_.log_in("Clicker");
  ASSERT_TRUE(session_.pump_until([&] {
    return frame_->login_state() == TESK_LOGIN_PLAYING && bars().hint.button(4)->button_state() == TESK_BUTTON_NORMAL;
  })) << output();
  // The player's settings arrive with the log-in; show every bar.
  RConfig::SetDirectionButton(1);
  RConfig::SetHintButton(1);
  RConfig::SetFkeyButton(1);
  session_.pump_until([] { return false; }, 200);

  EXPECT_STREQ(bars().hint.button(0)->name(), "Look around");
  EXPECT_EQ(bars().hint.button(0)->command_source(), TESK_COMMAND_FROM_SERVER);
  EXPECT_STREQ(bars().fkey.button(1)->text(), "Who is here");
  EXPECT_EQ(bars().fkey.button(1)->is_set_up(), 1);
  // The yard's exits: north, east and west, no way south.
  EXPECT_EQ(bars().direction.button(TESK_DIR_N)->highlighted(), 1);
  EXPECT_EQ(bars().direction.button(TESK_DIR_E)->highlighted(), 1);
  EXPECT_EQ(bars().direction.button(TESK_DIR_S)->highlighted(), 0);

  // A direction button: the walk east reaches the road, whose exits light the pad
  // differently, and the way back west stays lit.
  auto lit = [&] {
    std::string pad;
    for (int d : {TESK_DIR_N, TESK_DIR_E, TESK_DIR_S, TESK_DIR_W})
      pad += bars().direction.button(d)->highlighted() ? '1' : '0';
    return pad;
  };
  const std::string yard = lit();
  click(bars().direction.button(TESK_DIR_E));
  ASSERT_TRUE(session_.pump_until_output("The East Road")) << output();
  EXPECT_NE(std::string::npos, output().find(">east<")) << "echoed like a typed command";
  ASSERT_TRUE(session_.pump_until([&] { return lit() != yard; })) << yard;
  EXPECT_EQ(bars().direction.button(TESK_DIR_W)->highlighted(), 1);

  // A function key: its word, unechoed, runs the key's command on the server.
  click(bars().fkey.button(1));
  ASSERT_TRUE(session_.pump_until_output("Players in the practice grounds")) << output();
  EXPECT_EQ(std::string::npos, output().find(">f02<"));

  // A hint button: the server-set command goes to the server.
  click(bars().hint.button(4));
  ASSERT_TRUE(session_.pump_until_output("You say 'Hello, everyone!'")) << output();

  // A disconnect greys the keys, disables the compass and offers Connect and Quit.
  frame_->handle_async_control_command("//disconnect", 0);
  EXPECT_EQ(bars().fkey.button(1)->is_set_up(), 0);
  EXPECT_EQ(bars().direction.button(TESK_DIR_W)->button_state(), TESK_BUTTON_DISABLED);
  EXPECT_STREQ(bars().hint.button(0)->name(), "Connect");
  EXPECT_EQ(bars().hint.button(4)->button_state(), TESK_BUTTON_DISABLED);
  EXPECT_FALSE(bars().hint.button(4)->IsShown());
}

}  // namespace
