#pragma once
// The map view: a borderless window showing the automap model, advancing its
// animations on the panel's tick and turning clicks into walking commands.

#include "client/map/map_model.h"
#include "client/map/map_view_draw.h"
#include "client/widgets/embedded_window.h"

class tesk_automap_host;
class wxFocusEvent;
class wxMouseEvent;

class tesk_automap_renderer : public tesk_embedded_window
{
public:
  // What the pointer did, for pointer_event.
  enum pointer_kind
  {
    pointer_enter = 1,
    pointer_leave = 2,
    pointer_left_down = 3,
    pointer_other = 4,
  };

  // The cell size comes from the "automap_size" setting.
  tesk_automap_renderer(wxWindow* parent, const wxString& name, tesk_automap_host& host);

  tesk_automap_model& model() { return model_; }
  int view_size() const { return model_.view_size(); }

  void display_socket_data(const char* data, int length);   // the "map" tag
  void walk_fail(const char* data, int length);             // the "walkfail" tag
  void periodic_update();                                   // one animation tick
  void full_clear();                                        // disconnect: empty and still
  void set_exit_mask(int exits);                            // exits from "dirs"
  // Size steps; each keeps the size odd within bounds and stores the setting.
  void set_size(int cells);
  void incr_size();
  void decr_size();

  // Pointer handling by window coordinates; only while playing.
  void pointer_event(int kind, int x, int y);
  const tesk_map_pointer& pointer() const { return pointer_; }

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

private:
  void apply_size(int cells);
  void mouse_event_handler(wxMouseEvent& event);
  void focus_handler(wxFocusEvent& event);

  tesk_automap_host& host_;
  tesk_automap_model model_;
  tesk_map_pointer pointer_;

  wxDECLARE_EVENT_TABLE();
};
