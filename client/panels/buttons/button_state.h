#pragma once
// The mouse state machine of an image button, apart from any window: mouse events
// go in, the new state and whether the button fired come out.

// Button states.
enum tesk_button_state
{
  TESK_BUTTON_NORMAL = 0,
  TESK_BUTTON_CLICKED = 1,    // held down, or toggled on
  TESK_BUTTON_DISABLED = 2,
};

// The mouse events the machine tells apart.
enum tesk_button_mouse
{
  TESK_MOUSE_ENTER = 0,
  TESK_MOUSE_LEAVE,
  TESK_MOUSE_LEFT_DOWN,
  TESK_MOUSE_LEFT_UP,
  TESK_MOUSE_OTHER_DOWN,      // middle, right or extra button pressed
  TESK_MOUSE_OTHER,           // motion, wheel, other releases, double clicks
};

// What one event did.
struct tesk_button_step
{
  int fired = 0;              // 1: the button's command fires and the click sounds
  int repaint = 0;            // 1: the state or the hover look changed
};

class tesk_button_state_machine
{
public:
  // One mouse event. A disabled button ignores everything. Push mode fires on the
  // left press; toggle mode flips and fires on a press of any button.
  tesk_button_step mouse(int event);

  int toggle_mode = 0;        // 0 push button, 1 toggle button
  int state = TESK_BUTTON_NORMAL;
  int hover = 0;              // the pointer is over the button
};
