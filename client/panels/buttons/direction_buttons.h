#pragma once
// The compass of eleven movement buttons; those of the current room's exits
// ("dirs") keep the highlighted look.

#include "client/panels/buttons/button_layout.h"
#include "client/panels/buttons/command_button.h"
#include "client/tags/tag_panels.h"
#include "client/widgets/transparent_window.h"

// Button indexes, in the order of their labels and commands.
enum tesk_direction_index
{
  TESK_DIR_NW = 0, TESK_DIR_N, TESK_DIR_NE,
  TESK_DIR_W, TESK_DIR_OUT, TESK_DIR_E,
  TESK_DIR_SW, TESK_DIR_S, TESK_DIR_SE,
  TESK_DIR_UP, TESK_DIR_DOWN,
};

// The exit bit of a button (0 for "Out", which no exit lights).
int tesk_direction_exit_bit(int index);

class tesk_direction_buttons : public tesk_transparent_window, public tesk_direction_panel
{
public:
  tesk_direction_buttons(wxWindow* parent, tesk_button_host* host);

  void initial_setup();                  // labels and commands, all disabled, "Out" highlighted
  void enable() override;                // all eleven enabled
  void disable() override;               // all eleven disabled
  // Each button's highlight from its exit bit: bit 0 north ... bit 9 down; "Out" keeps its own.
  void enable_exits(int exits) override;
  void set_host(tesk_button_host* host);

  void show_handler(int shown) override; // 1: laid out first; then all shown or hidden
  void resize() override;
  void change_theme() override;
  int get_min_xsize() const { return tesk_direction_width; }
  int get_min_ysize() const { return tesk_direction_height; }

  tesk_command_button* button(int i) const
  {
    return i >= 0 && i < tesk_direction_count ? buttons_[i] : nullptr;
  }

private:
  tesk_command_button* buttons_[tesk_direction_count];   // windows owned by the parent
};
