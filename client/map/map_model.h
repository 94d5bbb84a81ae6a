#pragma once
// The automap without a window: the grid, its drawn bitmap, the slide and area
// animations, the queue of maps that arrive meanwhile and the walk-fail bump.
// The window that shows it calls these on the GUI thread and repaints as told.

#include "client/map/map_grid.h"
#include "client/map/map_queue.h"
#include "tesk_core/random.h"
#include "tesk_wx/bitmap.h"

#include <functional>

class tesk_automap_model
{
public:
  static constexpr int view_cells = 18;        // the view shows 18 cells and 3 pixels
  static constexpr int view_extra = 3;
  static constexpr int zoom_steps = 9;         // the area square grows 1..9 cells
  static constexpr int walk_directions = 8;    // walk-fail directions 0..7

  // playing answers 1 while the player is in the game; the map is drawn only then.
  // cell_size is taken within the size steps' bounds (not made odd).
  tesk_automap_model(int cell_size, std::function<int()> playing);

  int cell_size() const { return cell_size_; }
  int view_size() const { return view_cells * cell_size_ + view_extra; }
  // A new cell size, already checked by the caller; the bitmap is made anew and redrawn.
  void set_cell_size(int cell_size);
  // Device pixels per layout pixel of the view that shows the map (clamped to the
  // bitmap's limits): the map is drawn again at that density, the animation untouched.
  void set_scale(int scale);
  int scale() const { return map_bitmap_.GetScale(); }

  // A "map" payload: parsed and drawn now when nothing moves, else queued.
  // Returns 1 when it was parsed now.
  int receive(const char* data, int length);
  static constexpr int max_walk_fail = 31;    // bytes of a "walkfail" payload read

  // A "walkfail" payload of length bytes (it need not end in a zero): 1 when the
  // bump started (the caller plays its sound). Longer payloads are ignored.
  int walk_fail(const char* data, int length);
  // One animation tick: 1 when the view must be repainted.
  int periodic_update();
  // Empty grid, no animation, no queued maps; redrawn.
  void full_clear();
  // Draws the grid into the map bitmap and lets the animation run.
  void redraw();
  // 1 while a slide or an area square is shown.
  int in_transition() const { return x_offset_ || y_offset_ || zoom_step_; }

  // Seeds the generator behind the slide speed's jitter (tests replay it).
  void seed_jitter(uint32_t seed) { jitter_.seed(seed); }

  int x_offset() const { return x_offset_; }
  int y_offset() const { return y_offset_; }
  int zoom_mode() const { return zoom_mode_; }
  int zoom_step() const { return zoom_step_; }
  int catch_up() const { return catch_up_; }
  int animating() const { return animating_; }
  int queued() const { return queue_.size(); }
  const tesk_map_grid& grid() const { return grid_; }
  const tesk_bitmap& map_bitmap() const { return map_bitmap_; }
  int is_playing() const { return playing_(); }

  int exit_mask = 0;                           // exits of the player's room, from "dirs"

private:
  void parse(const char* data, int length);
  void make_bitmap();

  std::function<int()> playing_;
  int cell_size_;
  int scale_ = 1;
  int catch_up_ = 0;
  int animating_ = 0;
  int x_offset_ = 0;
  int y_offset_ = 0;
  int zoom_mode_ = 0;
  int zoom_step_ = 0;
  tesk_map_grid grid_;
  tesk_bitmap map_bitmap_;
  tesk_map_queue queue_;
  Random jitter_;
  char parse_buffer_[tesk_map_queue::max_payload + 1];
};
