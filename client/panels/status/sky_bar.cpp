#include "client/panels/status/sky_bar.h"

#include "tesk_core/random.h"

namespace {

constexpr int initial_side = 20;

}  // namespace

tesk_sky_bar::tesk_sky_bar(wxWindow* parent, int id, const wxString& name)
  : tesk_embedded_window(parent, id, name, wxDefaultPosition, wxSize(initial_side, initial_side), 0)
{
  tesk_make_sky_stars(system_random_generator, stars_, tesk_sky_star_count);
  SetToolTip("The current view of the sky is displayed here.");
}

// The server sends its clock often and most updates change little: the tooltip is set
// and the strip painted only when they would show something new.

void tesk_sky_bar::update_time(int outside, int sky_visible, int overcast, int terrain, int minute)
{
  const tesk_sky_look before = tesk_sky_look_of(view_, bitmap->GetWidth());
  view_.outside = outside;
  view_.sky_visible = sky_visible;
  view_.overcast = overcast;
  view_.terrain = terrain;
  view_.minute = tesk_sky_minute(minute);
  const char* tip = tesk_sky_tooltip(view_);
  if (tip != tip_set_) {
    tip_set_ = tip;
    SetToolTip(tip);
  }
  if (tesk_sky_look_of(view_, bitmap->GetWidth()) != before)
    repaint();
}

void tesk_sky_bar::resize(int)
{
  repaint();
}

void tesk_sky_bar::repaint_dc(tesk_bitmap& bitmap)
{
  tesk_draw_sky(bitmap, view_, stars_, tesk_sky_star_count);
}
