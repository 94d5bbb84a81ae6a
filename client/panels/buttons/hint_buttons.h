#pragma once
// The column of up to twelve hint buttons whose labels and commands the server
// sets ("b<n>"), suggesting what a new player might do next; while disconnected
// they offer "Connect" and "Quit".

#include "client/panels/buttons/button_payloads.h"
#include "client/panels/buttons/command_button.h"
#include "client/widgets/transparent_window.h"

class tesk_hint_buttons : public tesk_transparent_window
{
public:
  static constexpr int min_xsize = 97;

  tesk_hint_buttons(wxWindow* parent, tesk_button_host* host);

  // A "b<n>" tag: the button's label and server-set command, or the button emptied.
  void setup_button(const char* tag, const char* data);
  void clear();                          // "bclear": every button cleared, re-laid out
  void disable_cmd_buttons();            // every button empty and disabled, re-laid out
  void enable_disconnected_buttons();    // "Connect" first and "Quit" last, re-laid out
  void set_host(tesk_button_host* host);

  void show_handler(int shown) override; // 1: laid out (enabled buttons shown); else all hidden
  void resize() override;                // only while shown
  void change_theme() override;
  void start_newbie_demo_mode_flashing();
  int get_min_xsize() const { return min_xsize; }

  tesk_command_button* button(int i) const { return i >= 0 && i < tesk_hint_count ? buttons_[i] : nullptr; }

private:
  tesk_command_button* buttons_[tesk_hint_count];   // windows owned by the parent
};
