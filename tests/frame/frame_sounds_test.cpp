// The frame's own sounds: image-button clicks (the automap tests make the wall bump).
#include "client/audio/audio_object.h"
#include "client/panels/buttons/image_button.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>

namespace {

class FrameSounds : public main_frame_test
{
};

TEST_F(FrameSounds, ClicksAreHookedForTheFramesLifetime)
{
  ASSERT_NE(tesk_button_click_sound, nullptr);
  destroy_frame();
  EXPECT_EQ(tesk_button_click_sound, nullptr);
}

// Without a sound device the click is made and dropped at once: nothing waits to play.
TEST_F(FrameSounds, ClickLeavesNothingWhileAudioIsOff)
{
  ASSERT_EQ(tesk_audio_object::global_audio_enabled.load(), 0);
  tesk_button_click_sound();
  EXPECT_EQ(tesk_audio_object::global_audio_play_list, nullptr);
}

}  // namespace
