#include "client/map/window/automap_display.h"

#include "client/map/window/automap_host.h"
#include "client/protocol/login_state.h"
#include "client/widgets/frame_hooks.h"
#include "client/widgets/themes.h"
#include "tesk_video/colors.h"
#include "tesk_wx/font.h"

#include <wx/event.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int initial_side = 20;
constexpr int title_text_min_x = 5;
constexpr int area_name_x = 4;
const tesk_color combat_colour(255, 128, 128);

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_automap_display, tesk_embedded_window)
  EVT_SET_FOCUS(tesk_automap_display::focus_handler)
wxEND_EVENT_TABLE()

tesk_automap_display::tesk_automap_display(wxWindow* parent, tesk_automap_host& host)
  : tesk_embedded_window(parent, wxID_ANY, "main automap", wxDefaultPosition, wxSize(initial_side, initial_side), 0),
    host_(host),
    renderer_(new tesk_automap_renderer(this, "main automap renderer", host))
{
  recalc_size();
  start_animation();
}

int tesk_automap_display::cell_size() const
{
  return renderer_->model().cell_size();
}

void tesk_automap_display::recalc_size()
{
  const int v = renderer_->view_size();
  SetSize(get_x_size(), get_y_size());
  renderer_->SetSize(1, view_top, v, v);
  repaint();
  renderer_->repaint();
  start_animation();
}

void tesk_automap_display::set_size(int cells)
{
  renderer_->set_size(cells);
  recalc_size();
}

void tesk_automap_display::incr_size()
{
  renderer_->incr_size();
  recalc_size();
}

void tesk_automap_display::decr_size()
{
  renderer_->decr_size();
  recalc_size();
}

void tesk_automap_display::full_clear()
{
  combat_mode_ = 0;
  area_name_[0] = 0;
  renderer_->full_clear();
  repaint();
  start_animation();
}

void tesk_automap_display::set_area_name(const char* data)
{
  const char* text = data ? data : "(null)";
  const size_t n = std::min(strlen(text), (size_t)max_area_name);
  memcpy(area_name_, text, n);
  area_name_[n] = 0;
  repaint();
}

void tesk_automap_display::set_combat_mode(const char*)
{
  combat_mode_ = 1;
  repaint();
}

void tesk_automap_display::clear_combat_mode(const char*)
{
  combat_mode_ = 0;
  repaint();
}

void tesk_automap_display::start_newbie_demo_mode_flashing()
{
  start_flash(flash_steps, flash_step_ms);
}

int tesk_automap_display::animation_callback(int elapsed_ms)
{
  renderer_->periodic_update();
  if (flash_count != flash_shown) {
    flash_shown = flash_count;
    repaint();
  }
  if (flash_count > 0) {
    flash_elapsed += elapsed_ms;
    if (flash_elapsed >= flash_interval) {
      flash_elapsed = elapsed_ms < flash_interval ? flash_elapsed - flash_interval : 0;
      flash_count--;
    }
  }
  // Off the list once the map stands still and the flash is over, so an idle client
  // sleeps; new map data, a size change or a flash puts it back.
  return renderer_->model().animating() || flash_count > 0 || flash_count != flash_shown;
}

void tesk_automap_display::resize(int)
{
  repaint();
}

void tesk_automap_display::repaint_dc(tesk_bitmap& bitmap)
{
  const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
  bitmap.Clear(tesk_BLACK);
  tesk_font* font = global_button_large_font;
  if (font) {
    int tw = 0, th = 0;
    bitmap.GetTextSize(font, "Combat!", &tw, &th);
    const int ty = (title_height - 1 - th) / 2 + 1;
    const int tx = std::max(w / 2 - tw / 2, title_text_min_x);
    if (host_.automap_login_state() != TESK_LOGIN_PLAYING)
      bitmap.RenderTextTransparent(font, "  Map  ", tx, ty, tesk_WHITE);
    else if (combat_mode_)
      bitmap.RenderTextTransparent(font, "Combat!", tx, ty, combat_colour);
    else
      bitmap.RenderTextTransparent(font, area_name_, area_name_x, ty, tesk_WHITE);
  }
  tesk_color border = current_button_theme ? current_button_theme->color[theme_frame] : tesk_GREY;
  if (flash_count > 0)
    border = (flash_count & 1) ? tesk_WHITE : tesk_BLACK;
  bitmap.DrawLine(0, 0, w - 1, 0, border);
  bitmap.DrawLine(0, 0, 0, h - 1, border);
  bitmap.DrawLine(0, h - 1, w - 1, h - 1, border);
  bitmap.DrawLine(w - 1, 0, w - 1, h - 1, border);
  bitmap.DrawLine(0, title_height, w - 1, title_height, border);
  bitmap.DrawPixel(0, 0, tesk_BLACK);
  bitmap.DrawPixel(w - 1, 0, tesk_BLACK);
  bitmap.DrawPixel(0, h - 1, tesk_BLACK);
  bitmap.DrawPixel(w - 1, h - 1, tesk_BLACK);
}

void tesk_automap_display::focus_handler(wxFocusEvent& event)
{
  if (tesk_focus_handoff && tesk_focus_handoff(this))
    return;
  event.Skip();
}
