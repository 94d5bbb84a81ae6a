// The image button's mouse state machine, as sequences of events and what they leave.
#include "client/panels/buttons/button_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct state_case
{
  const char* name;
  int toggle;
  int initial_state;
  std::vector<int> events;
  int state;          // after the last event
  int hover;
  int fired;          // presses that fired over the whole sequence
  int last_repaint;   // whether the last event asked for a repaint
};

void PrintTo(const state_case& c, std::ostream* os)
{
  *os << c.name;
}

class ButtonStateMachine : public testing::TestWithParam<state_case>
{
};

TEST_P(ButtonStateMachine, EventsGiveStateHoverAndClicks)
{
  const state_case& c = GetParam();
  tesk_button_state_machine m;
  m.toggle_mode = c.toggle;
  m.state = c.initial_state;
  int fired = 0;
  tesk_button_step step;
  for (int e : c.events) {
    step = m.mouse(e);
    fired += step.fired;
  }
  EXPECT_EQ(m.state, c.state);
  EXPECT_EQ(m.hover, c.hover);
  EXPECT_EQ(fired, c.fired);
  EXPECT_EQ(step.repaint, c.last_repaint);
}

constexpr int push = 0;
constexpr int toggle = 1;
constexpr int normal = TESK_BUTTON_NORMAL;
constexpr int clicked = TESK_BUTTON_CLICKED;
constexpr int disabled = TESK_BUTTON_DISABLED;

INSTANTIATE_TEST_SUITE_P(
  Sequences, ButtonStateMachine,
  testing::ValuesIn(std::vector<state_case>{
    {"enter_lights_hover", push, normal, {TESK_MOUSE_ENTER}, normal, 1, 0, 1},
    {"enter_twice_repaints_once", push, normal, {TESK_MOUSE_ENTER, TESK_MOUSE_ENTER}, normal, 1, 0, 0},
    {"push_fires_on_the_press", push, normal, {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN}, clicked, 1, 1, 1},
    {"push_release_comes_back_up", push, normal,
     {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_UP}, normal, 1, 1, 1},
    {"push_dragged_out_is_up_at_once", push, normal,
     {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEAVE}, normal, 0, 1, 1},
    {"push_release_after_drag_out_fires_nothing_more", push, normal,
     {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEAVE, TESK_MOUSE_LEFT_UP}, normal, 0, 1, 0},
    {"push_right_press_does_nothing", push, normal, {TESK_MOUSE_ENTER, TESK_MOUSE_OTHER_DOWN}, normal, 1, 0, 0},
    {"push_motion_does_nothing", push, normal, {TESK_MOUSE_OTHER}, normal, 0, 0, 0},
    {"push_two_presses_fire_twice", push, normal,
     {TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_UP, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_UP}, normal, 0, 2, 1},
    {"toggle_press_turns_on", toggle, normal, {TESK_MOUSE_LEFT_DOWN}, clicked, 0, 1, 1},
    {"toggle_second_press_turns_off", toggle, normal, {TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_DOWN}, normal, 0, 2, 1},
    {"toggle_right_press_toggles_and_fires", toggle, normal, {TESK_MOUSE_OTHER_DOWN}, clicked, 0, 1, 1},
    {"toggle_release_keeps_it_on", toggle, normal, {TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_UP}, clicked, 0, 1, 0},
    {"toggle_leaving_keeps_it_on", toggle, normal,
     {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEAVE}, clicked, 0, 1, 1},
    {"disabled_ignores_hover", push, disabled, {TESK_MOUSE_ENTER}, disabled, 0, 0, 0},
    {"disabled_ignores_presses", push, disabled,
     {TESK_MOUSE_ENTER, TESK_MOUSE_LEFT_DOWN, TESK_MOUSE_LEFT_UP}, disabled, 0, 0, 0},
    {"disabled_toggle_ignores_presses", toggle, disabled, {TESK_MOUSE_OTHER_DOWN}, disabled, 0, 0, 0},
  }),
  [](const testing::TestParamInfo<state_case>& info) { return std::string(info.param.name); });

}  // namespace
