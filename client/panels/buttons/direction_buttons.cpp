#include "client/panels/buttons/direction_buttons.h"

namespace {

struct direction
{
  const char* label;
  const char* command;
  int exit_bit;
};

const direction directions[tesk_direction_count] = {
  {"NW", "nwest", 0x080}, {"N", "north", 0x001},  {"NE", "neast", 0x002},
  {"W", "west", 0x040},   {"Out", "out", 0},      {"E", "east", 0x004},
  {"SW", "swest", 0x020}, {"S", "south", 0x010},  {"SE", "seast", 0x008},
  {"Up", "up", 0x100},    {"Down", "down", 0x200},
};

}  // namespace

int tesk_direction_exit_bit(int index)
{
  return index >= 0 && index < tesk_direction_count ? directions[index].exit_bit : 0;
}

tesk_direction_buttons::tesk_direction_buttons(wxWindow* parent, tesk_button_host* host)
  : tesk_transparent_window(parent)
{
  for (int i = 0; i < tesk_direction_count; i++) {
    buttons_[i] = new tesk_command_button(parent, host);
    buttons_[i]->Hide();
  }
}

void tesk_direction_buttons::set_host(tesk_button_host* host)
{
  for (tesk_command_button* b : buttons_)
    b->set_host(host);
}

void tesk_direction_buttons::initial_setup()
{
  for (int i = 0; i < tesk_direction_count; i++) {
    buttons_[i]->setup(directions[i].label, directions[i].command, 0);
    buttons_[i]->highlight(i == TESK_DIR_OUT);
  }
}

void tesk_direction_buttons::enable()
{
  for (tesk_command_button* b : buttons_)
    b->set_enabled(1);
}

void tesk_direction_buttons::disable()
{
  for (tesk_command_button* b : buttons_)
    b->set_enabled(0);
}

void tesk_direction_buttons::enable_exits(int exits)
{
  for (int i = 0; i < tesk_direction_count; i++) {
    if (i == TESK_DIR_OUT)
      continue;
    const int lit = (exits & directions[i].exit_bit) != 0;
    if (buttons_[i]->highlighted() != lit)
      buttons_[i]->highlight(lit);
  }
}

void tesk_direction_buttons::show_handler(int on)
{
  if (on)
    resize();
  for (tesk_command_button* b : buttons_)
    b->Show(on != 0);
}

void tesk_direction_buttons::resize()
{
  for (int i = 0; i < tesk_direction_count; i++) {
    tesk_rect r = tesk_direction_button_rect(x, y, i);
    buttons_[i]->SetSize(r.x, r.y, r.width, r.height);
  }
}

void tesk_direction_buttons::change_theme()
{
  for (tesk_command_button* b : buttons_) {
    b->redraw_bitmaps();
    b->repaint();
  }
}
