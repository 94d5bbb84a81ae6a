#pragma once
// The strip of large bars under the main output: health, mana, movement, the
// stacked experience bar and the current enemy, drawn from the values the tag
// handlers write.

#include "client/panels/status/status_display_base.h"
#include "client/panels/status/status_display_layout.h"
#include "client/tags/tag_panels.h"

class wxMouseEvent;

class tesk_status_display : public tesk_status_display_base, public tesk_status_display_panel
{
public:
  // Hidden, 20 x 20, every value as after reset().
  tesk_status_display(wxWindow* parent, int id, const wxString& name);

  // tesk_status_display_panel
  tesk_status_values& values() override { return values_; }
  void repaint_values() override { repaint(); }
  void show_panel(int shown) override { Show(shown != 0); }

  // The values before any report; hides the window (a disconnect).
  void reset();
  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;
  // The layout of the last repaint (the tooltips follow it).
  const tesk_status_layout& layout() const { return layout_; }
  // The tooltip the pointer at (x, y) gets, or null.
  const char* tooltip_at(int x, int y) const;

private:
  void mouse_event_handler(wxMouseEvent& event);
  void compute_layout();

  tesk_status_values values_;
  tesk_status_layout layout_;
  const char* tip_shown_ = nullptr;   // the tooltip set last, to set it only on a change

  wxDECLARE_EVENT_TABLE();
};
