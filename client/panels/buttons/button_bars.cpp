#include "client/panels/buttons/button_bars.h"

tesk_button_bars::tesk_button_bars(wxWindow* parent, tesk_button_host* host)
  : direction(parent, host), hint(parent, host), fkey(parent, host)
{
  direction.initial_setup();
}

void tesk_button_bars::set_host(tesk_button_host* host)
{
  direction.set_host(host);
  hint.set_host(host);
  fkey.set_host(host);
}

void tesk_button_bars::connecting()
{
  hint.disable_cmd_buttons();
}

void tesk_button_bars::disconnected()
{
  fkey.enable_buttons(0);
  direction.disable();
  hint.disable_cmd_buttons();
  hint.enable_disconnected_buttons();
}

void tesk_button_bars::change_theme()
{
  direction.change_theme();
  hint.change_theme();
  fkey.change_theme();
}
