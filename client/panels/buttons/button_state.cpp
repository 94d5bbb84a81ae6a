#include "client/panels/buttons/button_state.h"

tesk_button_step tesk_button_state_machine::mouse(int event)
{
  tesk_button_step step;
  if (state == TESK_BUTTON_DISABLED)
    return step;
  const int old_state = state;
  const int old_hover = hover;
  if (event == TESK_MOUSE_ENTER)
    hover = 1;
  else if (event == TESK_MOUSE_LEAVE)
    hover = 0;
  if (toggle_mode) {
    if (event == TESK_MOUSE_LEFT_DOWN || event == TESK_MOUSE_OTHER_DOWN) {
      state = state == TESK_BUTTON_CLICKED ? TESK_BUTTON_NORMAL : TESK_BUTTON_CLICKED;
      step.fired = 1;
    }
  } else if (event == TESK_MOUSE_LEAVE) {
    state = TESK_BUTTON_NORMAL;
  } else if (event == TESK_MOUSE_LEFT_DOWN) {
    state = TESK_BUTTON_CLICKED;
    step.fired = 1;
  } else if (event == TESK_MOUSE_LEFT_UP) {
    state = TESK_BUTTON_NORMAL;
  }
  step.repaint = state != old_state || hover != old_hover;
  return step;
}
