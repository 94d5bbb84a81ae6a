#include "client/layout/size_steps.h"

#include <algorithm>
#include <climits>

int tesk_input_height_increased(int height)
{
  if (height > INT_MAX - tesk_input_height_step)
    return height;
  return height + tesk_input_height_step;
}

int tesk_input_height_decreased(int height)
{
  return std::max(height - tesk_input_height_step, tesk_input_height_minimum);
}

int tesk_channel_height_increased(int percent)
{
  return std::min(percent + tesk_channel_height_step, tesk_channel_height_maximum);
}

int tesk_channel_height_decreased(int percent)
{
  return std::max(percent - tesk_channel_height_step, tesk_channel_height_minimum);
}

int tesk_font_size_zoomed_in(int size)
{
  if (size == INT_MAX)
    return size;
  return size + 1;
}

int tesk_font_size_zoomed_out(int size)
{
  if (size > tesk_font_size_minimum)
    return size - 1;
  return tesk_font_size_minimum;
}

int tesk_automap_cell_size_set(int cells)
{
  return std::min(std::max(cells | 1, tesk_automap_cell_minimum), tesk_automap_cell_maximum);
}

int tesk_automap_cell_size_increased(int cells)
{
  if (cells >= tesk_automap_cell_maximum - tesk_automap_cell_step)
    return tesk_automap_cell_maximum;
  return std::max(cells + tesk_automap_cell_step, tesk_automap_cell_minimum);
}

int tesk_automap_cell_size_decreased(int cells)
{
  if (cells >= tesk_automap_cell_minimum + tesk_automap_cell_step)
    return std::min(cells - tesk_automap_cell_step, tesk_automap_cell_maximum);
  return tesk_automap_cell_minimum;
}
