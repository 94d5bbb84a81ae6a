#include "client/widgets/transparent_window.h"

namespace {

constexpr int initial_side = 10;

}  // namespace

tesk_transparent_window::tesk_transparent_window(wxWindow* parent_window)
    : x(0), y(0), width(initial_side), height(initial_side), shown(1), parent(parent_window)
{
}

void tesk_transparent_window::SetSize(int new_x, int new_y, int new_width, int new_height)
{
  x = new_x;
  y = new_y;
  width = new_width;
  height = new_height;
  resize();
}

void tesk_transparent_window::Show(int new_shown)
{
  shown = new_shown;
  show_handler(new_shown);
}
