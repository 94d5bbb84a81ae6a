#include "client/frame/mw_appearance.h"

#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "client/layout/size_steps.h"
#include "client/output/main_output_window.h"
#include "client/widgets/themes.h"
#include "tesk_core/buffer.h"
#include "tesk_wx/font.h"
#include "tesk_wx/font_description.h"

namespace {

// The font's description as the settings store keeps it.
void store_font(const tesk_font* font, int size, void (*setter)(const char*, int))
{
  if (!font)
    return;
  Buffer description;
  tesk_font_description(*font, description);
  setter(description.text(), size);
}

}  // namespace

tesk_mw_appearance::tesk_mw_appearance(tesk_mw& frame) : frame_(frame)
{
}

void tesk_mw_appearance::global_font_resync()
{
  tesk_mw_panels& p = frame_.panels();
  frame_.apply_text_settings();
  if (global_font)
    frame_.main_output->change_font(global_font);
  if (tesk_input_window* input = frame_.input_window())
    input->change_font(global_font);
  p.channel_window()->change_font(global_font);
  store_font(global_font, global_font_size, RConfig::SetFont);
  p.popup_manager().change_font(global_font);
  p.automap_window()->change_font(global_font);
}

void tesk_mw_appearance::button_font_resync()
{
  tesk_mw_panels& p = frame_.panels();
  if (global_button_small_font)
    store_font(global_button_small_font, global_button_small_font->GetPointSize(), RConfig::SetButtonFont);
  p.channel_window()->change_button_font();
  p.popup_manager().change_button_font();
  p.status_display_window()->change_button_font();
  p.status_bar_window()->change_button_font();
  p.group_display_window()->change_button_font();
  p.automap_window()->change_button_font();
  p.button_bars().hint.change_theme();
  p.button_bars().fkey.change_theme();
}

void tesk_mw_appearance::global_change_theme(int redraw_background)
{
  tesk_mw_panels& p = frame_.panels();
  reset_theme(RConfig::GetButtonTheme(), RConfig::GetBackgroundColor());
  if (redraw_background)
    frame_.redraw_background(1);
  p.button_bars().hint.change_theme();
  p.button_bars().direction.change_theme();
  p.button_bars().fkey.change_theme();
  p.popup_manager().change_theme();
  p.automap_window()->change_theme();
  p.status_display_window()->change_theme();
  p.status_bar_window()->change_theme();
  p.group_display_window()->change_theme();
  p.channel_window()->change_theme();
  frame_.resize();
  frame_.Refresh(false);
}

void tesk_mw_appearance::zoom_in()
{
  set_font_size(tesk_font_size_zoomed_in(global_font_size));
}

void tesk_mw_appearance::zoom_out()
{
  if (global_font_size <= tesk_font_size_minimum) {
    global_font_size = tesk_font_size_minimum;
    return;
  }
  set_font_size(tesk_font_size_zoomed_out(global_font_size));
}

void tesk_mw_appearance::set_font_size(int size)
{
  global_font_size = size;
  if (global_font) {
    global_font->SetPointSize(size);
    // The font keeps sizes within its own range; the setting follows the font.
    global_font_size = global_font->GetPointSize();
  }
  frame_.main_output->enable_scrolling();
  global_font_resync();
}
