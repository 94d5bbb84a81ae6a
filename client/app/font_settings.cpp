#include "client/app/font_settings.h"

#include "client/config/character_config.h"
#include "client/config/rconfig.h"
#include "tesk_core/buffer.h"
#include "tesk_wx/font.h"
#include "tesk_wx/font_description.h"

namespace {

constexpr int large_button_font_step = 2;

void apply_description(tesk_font* font, const char* description)
{
  if (!font || !description || !*description)
    return;
  wxFont described;
  if (tesk_font_from_description(description, described))
    font->bulk_change_font(described);
}

}  // namespace

void tesk_apply_font_settings(const char* font, int font_size, const char* button_font, int button_font_size)
{
  if (!global_font || !global_button_small_font || !global_button_large_font)
    return;
  apply_description(global_font, font);
  global_font->SetPointSize(font_size);
  global_font_size = global_font->GetPointSize();
  apply_description(global_button_small_font, button_font);
  apply_description(global_button_large_font, button_font);
  global_button_small_font->SetPointSize(button_font_size);
  global_button_large_font->SetPointSize(button_font_size + large_button_font_step);
}

void tesk_connect_fonts_to_settings()
{
  if (!global_font || !global_button_small_font)
    return;
  Buffer font;
  Buffer button_font;
  tesk_font_description(*global_font, font);
  tesk_font_description(*global_button_small_font, button_font);
  character_config_set_default_fonts(font.text(), global_font->GetPointSize(), button_font.text(),
                                     global_button_small_font->GetPointSize());
  RConfig::set_font_hook(tesk_apply_font_settings);
}
