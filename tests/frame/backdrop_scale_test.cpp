// The backdrop on a dense screen: painted at device pixels with the layout unchanged,
// straight strokes on exactly their blocks, slanted strokes and rings at their true
// shape, the logo resampled smoothly, and a new scale repainting once.
#include "client/frame/backdrop.h"
#include "client/widgets/backgrounds.h"
#include "client/widgets/images.h"
#include "client/widgets/themes.h"
#include "support/panel_pixels.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

class BackdropScale : public testing::Test
{
protected:
  void SetUp() override
  {
    initialize_themes();
    reset_theme(theme_number_green, theme_number_red);
  }
};

tesk_color pixel_of(const wxImage& image, int x, int y)
{
  return tesk_color(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Every device pixel of scaled in the top-left width x height layout pixels is the layout
// pixel of plain it lies in.
bool is_blown_up(const tesk_bitmap& plain, const tesk_bitmap& scaled, int width, int height)
{
  const int s = scaled.GetScale();
  for (int y = 0; y < height * s; y++)
    for (int x = 0; x < width * s; x++)
      if (scaled.GetDeviceColor(x, y) != plain.GetColor(x / s, y / s))
        return false;
  return true;
}

int ink(const tesk_bitmap& b, int width, int height)
{
  const int s = b.GetScale();
  int n = 0;
  for (int y = 0; y < height * s; y++)
    for (int x = 0; x < width * s; x++)
      n += b.GetDeviceColor(x, y) != tesk_BLACK;
  return n;
}

}  // namespace

TEST_F(BackdropScale, StylesPaintAtDevicePixelsWithTheLayoutUnchanged)
{
  struct { const char* name; int style; int straight; } cases[] = {
      {"none", background_style_none, 1},
      {"solid", background_style_solid, 1},
      {"maze 1", background_style_maze1, 1},
      {"maze 2", background_style_maze2, 1},
      {"maze 3", background_style_maze3, 0},
      {"bubbles", background_style_circles, 0},
  };
  const int w = 120, h = 90;   // the part compared
  for (const auto& c : cases) {
    tesk_backdrop plain, dense;
    dense.set_scale(2);
    ASSERT_EQ(1, plain.redraw(0, 300, 200, c.style, theme_number_cyan)) << c.name;
    ASSERT_EQ(1, dense.redraw(0, 300, 200, c.style, theme_number_cyan)) << c.name;
    ASSERT_TRUE(dense.bitmap()->IsOk()) << c.name;
    EXPECT_EQ(2, dense.bitmap()->GetScale()) << c.name;
    EXPECT_EQ(plain.width(), dense.width()) << c.name;
    EXPECT_EQ(plain.height(), dense.height()) << c.name;
    if (c.straight) {
      EXPECT_TRUE(is_blown_up(*plain.bitmap(), *dense.bitmap(), w, h)) << c.name;
      continue;
    }
    EXPECT_GT(split_blocks(*dense.bitmap(), w, h), 0) << c.name;
    // Strokes one layout pixel thick: about the scale-1 ink on four times the pixels.
    const int layout_ink = ink(*plain.bitmap(), w, h);
    const int device_ink = ink(*dense.bitmap(), w, h);
    EXPECT_GT(device_ink, 3 * layout_ink) << c.name;
    EXPECT_LT(device_ink, 5 * layout_ink) << c.name;
  }
}

TEST_F(BackdropScale, ANewScaleRepaintsOnceAndBoundsTheSides)
{
  tesk_backdrop backdrop;
  ASSERT_EQ(1, backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red));
  EXPECT_EQ(0, backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red));
  backdrop.set_scale(2);
  EXPECT_EQ(1, backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red));
  EXPECT_EQ(2, backdrop.bitmap()->GetScale());
  EXPECT_EQ(768, backdrop.width());
  EXPECT_EQ(0, backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red));

  ASSERT_EQ(1, backdrop.redraw(0, 100000, 100000, background_style_maze2, theme_number_red));
  EXPECT_TRUE(backdrop.bitmap()->IsOk());
  EXPECT_EQ(max_background_side / 2, backdrop.width());
  EXPECT_EQ(max_background_side / 2, backdrop.height());
  EXPECT_EQ(0, backdrop.redraw(0, 100000, 100000, background_style_maze2, theme_number_red));
}

TEST_F(BackdropScale, PaintOnADenseSurfaceUsesItsDevicePixels)
{
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  construct_all_images();
  const int cw = 420, ch = 300;
  tesk_backdrop backdrop;
  backdrop.redraw(0, cw, ch, background_style_solid, theme_number_red);   // painted at scale 1
  wxBitmap target;
  ASSERT_TRUE(target.CreateWithDIPSize(cw, ch, 2.0, 24));
  {
    wxMemoryDC dc(target);
    ASSERT_EQ(2.0, dc.GetContentScaleFactor());
    ASSERT_EQ(1, backdrop.paint(dc, cw, ch, logo_bottom_right));
  }
  EXPECT_EQ(2, backdrop.bitmap()->GetScale());
  wxImage shot = target.ConvertToImage();
  ASSERT_EQ(2 * cw, shot.GetWidth());
  const tesk_button_theme& theme = *current_button_theme;
  // The frame lines are one layout pixel: two device pixels each.
  EXPECT_EQ(theme.color[theme_frame], pixel_of(shot, 0, 200));
  EXPECT_EQ(theme.color[theme_frame], pixel_of(shot, 1, 200));
  EXPECT_EQ(theme.color[theme_highlighted_background], pixel_of(shot, 2, 200));
  EXPECT_EQ(theme.color[theme_highlighted_background], pixel_of(shot, 3, 200));
  EXPECT_EQ(background_theme_red->tertiary, pixel_of(shot, 4, 200));
  EXPECT_EQ(background_theme_red->tertiary, pixel_of(shot, 400, 200));

  // The logo is resampled smoothly: its edges fall inside 2 x 2 blocks, which a doubled
  // logo never does. Rows above the address text hold only the logo.
  const tesk_area& block = backdrop.logo_block();
  int split = 0, bright = 0;
  for (int y = block.y; y < block.y + logo_height - logo_text_overlap; y++)
    for (int x = block.x; x < block.x + block.width - 1; x++) {
      const tesk_color a = pixel_of(shot, 2 * x, 2 * y);
      bright += a.red > 200 && a.green > 200 && a.blue > 200;
      split += a != pixel_of(shot, 2 * x + 1, 2 * y) || a != pixel_of(shot, 2 * x, 2 * y + 1) ||
               a != pixel_of(shot, 2 * x + 1, 2 * y + 1);
    }
  EXPECT_GT(bright, 100);
  EXPECT_GT(split, 100);
}
