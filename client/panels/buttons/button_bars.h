#pragma once
// The frame's three button panels together: the direction compass, the hint
// column and the function-key bar, with the steps they take around connecting
// and disconnecting. The tag dispatcher reaches them through tesk_button_panels
// and tesk_direction_panel.

#include "client/panels/buttons/direction_buttons.h"
#include "client/panels/buttons/fkey_buttons.h"
#include "client/panels/buttons/hint_buttons.h"
#include "client/tags/tag_panels.h"

class tesk_button_bars : public tesk_button_panels
{
public:
  // The buttons are children of parent; host may be given later with set_host.
  tesk_button_bars(wxWindow* parent, tesk_button_host* host);

  void set_host(tesk_button_host* host);
  // A connection attempt begins: the hint buttons lose their commands.
  void connecting();
  // The connection ended: function keys greyed, direction buttons disabled, the
  // hint column back to "Connect" and "Quit".
  void disconnected();
  void change_theme();

  // tesk_button_panels
  void clear_hint_buttons() override { hint.clear(); }
  void setup_hint_button(const char* tag, const char* data) override { hint.setup_button(tag, data); }
  void setup_fkey_button(const char* tag, const char* data) override { fkey.setup_button(tag, data); }
  void enable_fkey_buttons(int on) override { fkey.enable_buttons(on); }

  tesk_direction_buttons direction;
  tesk_hint_buttons hint;
  tesk_fkey_manager fkey;
};
