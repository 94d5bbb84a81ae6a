#pragma once
// The strip inside the status bar that paints the sky at the in-game minute; its
// tooltip describes the view in words.

#include "client/panels/status/sky_drawing.h"
#include "client/widgets/embedded_window.h"

class tesk_sky_bar : public tesk_embedded_window
{
public:
  // 20 x 20; the stars come from the process-wide random generator. Black until
  // the first update (the sky not visible).
  tesk_sky_bar(wxWindow* parent, int id, const wxString& name);

  // Stores the view; sets the tooltip and repaints only where they change.
  void update_time(int outside, int sky_visible, int overcast, int terrain, int minute);
  const tesk_sky_view& view() const { return view_; }
  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

private:
  tesk_sky_view view_;
  tesk_sky_star stars_[tesk_sky_star_count];
  const char* tip_set_ = nullptr;   // the tooltip of the last update (one of a fixed few)
};
