#include "client/panels/status/large_bar.h"

#include "tesk_video/colors.h"

void tesk_draw_large_bar_bounds(tesk_bitmap& bitmap, int x, int y, int width, int height)
{
  bitmap.DrawLine(x, y, x, y + height + 1, tesk_WHITE);
  bitmap.DrawLine(x + width + 1, y, x + width + 1, y + height + 1, tesk_WHITE);
  bitmap.DrawLine(x, y + height / 2 + 1, x + width, y + height / 2 + 1, tesk_WHITE);
}

void tesk_draw_large_bar(tesk_bitmap& bitmap, int x, int y, int width, int height, int length,
                         const tesk_color& fill, const tesk_color& edge)
{
  tesk_draw_large_bar_bounds(bitmap, x, y, width, height);
  if (length <= 0)
    return;
  bitmap.DrawFilledRectangle(x + 1, y + 1, x + length, y + height, fill);
  bitmap.DrawLine(x + 1, y + 1, x + length, y + 1, edge);
  bitmap.DrawLine(x + 1, y + height, x + length, y + height, edge);
  if (length < width) {
    bitmap.DrawPixel(x + length, y + 1, tesk_BLACK);
    bitmap.DrawPixel(x + length, y + height, tesk_BLACK);
  }
}
