// What a press on the frame's buttons does: commands the server set may not run
// the client's own debug or file commands, and the output follows new text again.
#include "support/log_capture.h"
#include "support/main_frame.h"
#include "tesk_client_core/debug_log.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class ButtonCommands : public main_frame_test
{
protected:
  void tag(const char* name, const char* data)
  {
    frame->process_tagged_data(name, data, (int)strlen(data));
  }
  void press(tesk_image_button* button)
  {
    button->mouse_event(TESK_MOUSE_LEFT_DOWN);
    button->mouse_event(TESK_MOUSE_LEFT_UP);
  }
  tesk_button_bars& bars() { return frame->panels().button_bars(); }
};

TEST_F(ButtonCommands, ServerSetHintCannotRunClientCommands)
{
  log_capture log(2);
  tag("b2", "Trick\n//debuglevel 0");
  ASSERT_EQ(bars().hint.button(1)->button_state(), TESK_BUTTON_NORMAL);
  press(bars().hint.button(1));
  EXPECT_EQ(tesk_client_debug_log_level, 2) << "the server's command changed the debug level";
  EXPECT_TRUE(log.contains("refused server-set command")) << log.text();
}

TEST_F(ButtonCommands, APressLetsTheOutputFollowNewTextAgain)
{
  frame->view().disable_scrolling();
  ASSERT_EQ(frame->view().scrolling_enabled(), 0);
  press(bars().fkey.button(0));
  EXPECT_NE(frame->view().scrolling_enabled(), 0);
}

}  // namespace
