#pragma once
// The automap panel: the map view under a 21-pixel title strip that shows the
// area name, "Combat!" or "  Map  ", framed in the theme's colour. It drives the
// map's animation from the shared tick and can flash its border.

#include "client/map/window/automap_renderer.h"
#include "client/tags/tag_panels.h"
#include "client/widgets/embedded_window.h"

class tesk_automap_host;
class tesk_font;
class wxFocusEvent;

class tesk_automap_display : public tesk_embedded_window, public tesk_automap_panel
{
public:
  static constexpr int title_height = 21;        // border row and title rows 1..20
  static constexpr int view_top = 22;            // below the separator in row 21
  static constexpr int border_width = 2;         // both sides together
  static constexpr int frame_height = 23;        // title, separator and bottom border
  static constexpr int max_area_name = 5999;     // characters kept of an area name
  static constexpr int flash_steps = 16;
  static constexpr int flash_step_ms = 200;

  // Named "main automap"; its view is "main automap renderer".
  tesk_automap_display(wxWindow* parent, tesk_automap_host& host);

  tesk_automap_renderer* renderer() { return renderer_; }
  int cell_size() const;
  int get_x_size() const { return renderer_->view_size() + border_width; }
  int get_y_size() const { return renderer_->view_size() + frame_height; }
  // Re-applies the panel's size and the view's place; repaints.
  void recalc_size();
  void set_size(int cells);
  void incr_size();
  void decr_size();
  // Disconnect: no combat, no area name, the map empty.
  void full_clear();
  // Border flashing for 16 steps of 200 ms; a second call starts again.
  void start_newbie_demo_mode_flashing();
  void change_theme() { repaint(); }
  void change_button_font() { repaint(); }
  void change_font(tesk_font*) { repaint(); }

  // tesk_automap_panel
  void map_data(const char* data, int length) override
  {
    renderer_->display_socket_data(data, length);
    start_animation();
  }
  void walk_fail(const char* data, int length) override
  {
    renderer_->walk_fail(data, length);
    start_animation();
  }
  void set_area_name(const char* data) override;
  void set_combat_mode(const char* data) override;
  void clear_combat_mode(const char* data) override;
  void set_exit_mask(int exits) override { renderer_->set_exit_mask(exits); }

  int combat_mode() const { return combat_mode_; }
  const char* area_name() const { return area_name_; }

  int animation_callback(int elapsed_ms) override;
  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

private:
  void focus_handler(wxFocusEvent& event);

  tesk_automap_host& host_;
  tesk_automap_renderer* renderer_;   // a child window, destroyed with the panel
  int combat_mode_ = 0;
  char area_name_[max_area_name + 1] = "";

  wxDECLARE_EVENT_TABLE();
};
