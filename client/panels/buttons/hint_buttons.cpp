#include "client/panels/buttons/hint_buttons.h"

#include "client/panels/buttons/button_layout.h"
#include "tesk_client_core/debug_log.h"

tesk_hint_buttons::tesk_hint_buttons(wxWindow* parent, tesk_button_host* host) : tesk_transparent_window(parent)
{
  for (int i = 0; i < tesk_hint_count; i++) {
    buttons_[i] = new tesk_command_button(parent, host);
    buttons_[i]->Hide();
  }
}

void tesk_hint_buttons::set_host(tesk_button_host* host)
{
  for (tesk_command_button* b : buttons_)
    b->set_host(host);
}

void tesk_hint_buttons::setup_button(const char* tag, const char* data)
{
  int number = 0;
  int found = tesk_hint_tag_number(tag, &number);
  if (found == TESK_BUTTON_TAG_IGNORE)
    return;
  if (found == TESK_BUTTON_TAG_BOGUS) {
    tesk_log(TESK_LOG_DEBUG,
             "Warning in tesk_hint_buttons::setup_button(), requested button number %d is bogus.  Ignoring.\n", number);
    return;
  }
  Buffer label;
  Buffer command;
  tesk_command_button* b = buttons_[number - 1];
  if (tesk_parse_hint_payload(data, label, command)) {
    b->setup(label.text(), command.text(), 1, TESK_COMMAND_FROM_SERVER);
    b->highlight(1);
  } else {
    b->setup("", "", 0);
    b->highlight(0);
  }
  resize();
}

void tesk_hint_buttons::clear()
{
  for (tesk_command_button* b : buttons_)
    b->clear();
  resize();
}

void tesk_hint_buttons::disable_cmd_buttons()
{
  for (tesk_command_button* b : buttons_)
    b->setup("", "", 0);
  resize();
}

void tesk_hint_buttons::enable_disconnected_buttons()
{
  buttons_[0]->setup("Connect", "connect", 1);
  buttons_[0]->highlight(1);
  buttons_[tesk_hint_count - 1]->setup("Quit", "quit", 1);
  buttons_[tesk_hint_count - 1]->highlight(1);
  resize();
}

void tesk_hint_buttons::show_handler(int on)
{
  if (on) {
    resize();
    return;
  }
  for (tesk_command_button* b : buttons_)
    b->Hide();
}

void tesk_hint_buttons::resize()
{
  if (!shown)
    return;
  int enabled[tesk_hint_count];
  for (int i = 0; i < tesk_hint_count; i++)
    enabled[i] = buttons_[i]->button_state() != TESK_BUTTON_DISABLED;
  tesk_hint_layout layout = tesk_layout_hint_buttons(x, y, enabled);
  for (int i = 0; i < tesk_hint_count; i++) {
    if (!layout.shown[i]) {
      buttons_[i]->Hide();
      continue;
    }
    const tesk_rect& r = layout.rect[i];
    buttons_[i]->SetSize(r.x, r.y, r.width, r.height);
    buttons_[i]->Show();
  }
}

void tesk_hint_buttons::change_theme()
{
  for (tesk_command_button* b : buttons_) {
    b->redraw_bitmaps();
    b->repaint();
  }
}

void tesk_hint_buttons::start_newbie_demo_mode_flashing()
{
  for (tesk_command_button* b : buttons_)
    b->start_newbie_demo_mode_flashing();
}
