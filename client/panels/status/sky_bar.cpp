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

void tesk_sky_bar::update_time(int outside, int sky_visible, int overcast, int terrain, int minute)
{
  view_.outside = outside;
  view_.sky_visible = sky_visible;
  view_.overcast = overcast;
  view_.terrain = terrain;
  view_.minute = tesk_sky_minute(minute);
  SetToolTip(tesk_sky_tooltip(view_));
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
