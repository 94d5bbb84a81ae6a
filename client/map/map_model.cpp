#include "client/map/map_model.h"

#include "client/layout/size_steps.h"
#include "client/map/map_draw.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/words.h"

#include <algorithm>
#include <cstring>

namespace {

// Slides and bumps per direction "A".."H" (north, east, south, west, north-east,
// south-east, south-west, north-west), in cells: the old map moves this way.
constexpr int slide_x[8] = {0, -1, 0, 1, -1, -1, 1, 1};
constexpr int slide_y[8] = {1, 0, -1, 0, 1, -1, -1, 1};

constexpr int zoom_growing = 1;
constexpr int zoom_shrinking = 2;

int toward_zero(int v, int step)
{
  if (v > 0)
    return std::max(v - step, 0);
  return std::min(v + step, 0);
}

}  // namespace

tesk_automap_model::tesk_automap_model(int cell_size, std::function<int()> playing)
  : playing_(std::move(playing)),
    cell_size_(std::min(std::max(cell_size, tesk_automap_cell_minimum), tesk_automap_cell_maximum))
{
  grid_.clear();
  set_cell_size(cell_size_);
}

void tesk_automap_model::set_cell_size(int cell_size)
{
  cell_size_ = std::min(std::max(cell_size, tesk_automap_cell_minimum), tesk_automap_cell_maximum);
  make_bitmap();
  redraw();
}

void tesk_automap_model::set_scale(int scale)
{
  scale = std::clamp(scale, 1, tesk_bitmap::max_scale);
  if (scale == scale_)
    return;
  scale_ = scale;
  make_bitmap();
  tesk_map_draw(grid_, cell_size_, playing_(), map_bitmap_);
}

// Diagonals, markers and arrows follow their true shape at the device pixels of a
// high-density view rather than doubling every pixel.
void tesk_automap_model::make_bitmap()
{
  const int side = tesk_map_bitmap_side(cell_size_);
  map_bitmap_ = tesk_bitmap(side, side, scale_);
  map_bitmap_.SetFineShapes(1);
}

void tesk_automap_model::redraw()
{
  animating_ = 0;
  tesk_map_draw(grid_, cell_size_, playing_(), map_bitmap_);
  animating_ = 1;
}

int tesk_automap_model::receive(const char* data, int length)
{
  if (!in_transition()) {
    parse(data, length);
    return 1;
  }
  queue_.push(data, length);
  return 0;
}

void tesk_automap_model::parse(const char* data, int length)
{
  tesk_map_payload_info info;
  x_offset_ = 0;
  y_offset_ = 0;
  tesk_map_parse(data, length, grid_, info);
  zoom_mode_ = info.area_letter ? info.area_letter - 64 : 0;
  zoom_step_ = 0;
  if (info.area_letter == 'A')
    zoom_step_ = 1;
  else if (info.area_letter == 'B')
    zoom_step_ = zoom_steps;
  redraw();
  const int letter = info.slide_letter - 'A';
  if (letter >= 0 && letter < 8) {
    x_offset_ = 2 * cell_size_ * slide_x[letter];
    y_offset_ = 2 * cell_size_ * slide_y[letter];
  }
}

int tesk_automap_model::walk_fail(const char* data, int length)
{
  if (!data || length < 0 || in_transition())
    return 0;
  const char* zero = (const char*)memchr(data, 0, length);
  if (zero)
    length = (int)(zero - data);
  if (length > max_walk_fail) {
    tesk_log(TESK_LOG_DEBUG, "tesk_automap_model::walk_fail() - ignoring a payload of %d bytes.\n", length);
    return 0;
  }
  char text[max_walk_fail + 1];
  memcpy(text, data, length);
  text[length] = 0;
  int d = 0;
  if (!is_int(text, &d) || d < 0 || d >= walk_directions)
    return 0;
  const int bx = cell_size_ * slide_x[d], by = cell_size_ * slide_y[d];
  x_offset_ = (-2 * bx) / 3;
  y_offset_ = (-2 * by) / 3;
  animating_ = 1;
  return 1;
}

int tesk_automap_model::periodic_update()
{
  if (!animating_)
    return 0;
  const int step = std::max(((cell_size_ + (int)jitter_.rnd(4) - 1) >> 2) + catch_up_, 1);
  x_offset_ = toward_zero(x_offset_, step);
  y_offset_ = toward_zero(y_offset_, step);
  if (zoom_step_) {
    if (zoom_mode_ == zoom_shrinking)
      zoom_step_--;
    else if (zoom_mode_ == zoom_growing)
      zoom_step_ = zoom_step_ < zoom_steps ? zoom_step_ + 1 : 0;
  }
  if (in_transition())
    return 1;
  const int length = queue_.pop(parse_buffer_);
  if (length >= 0) {
    parse(parse_buffer_, length);
    const int left = queue_.size();
    if (left >= 2)
      catch_up_++;
    else if (left == 1 && catch_up_ >= 2)
      catch_up_--;
    return 1;
  }
  if (catch_up_ > 0)
    catch_up_--;
  animating_ = 0;
  return 1;
}

void tesk_automap_model::full_clear()
{
  x_offset_ = 0;
  y_offset_ = 0;
  zoom_step_ = 0;
  catch_up_ = 0;
  grid_.clear();
  queue_.clear();
  redraw();
}
