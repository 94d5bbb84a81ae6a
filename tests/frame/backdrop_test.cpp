#include "client/frame/backdrop.h"
#include "client/widgets/backgrounds.h"
#include "client/widgets/images.h"
#include "client/widgets/themes.h"
#include "support/log_capture.h"
#include "tesk_socket/host_port.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct side_row
{
  const char* name;
  int current;
  int client;
  int want;
};

const side_row side_rows[] = {
    {"first bitmap of nothing", 0, 0, 256},
    {"just below a step", 0, 255, 256},
    {"exactly a step has room to spare", 0, 256, 512},
    {"1000 on 768", 768, 1000, 1024},
    {"1024 on 768", 768, 1024, 1280},
    {"shrinking keeps the size", 1024, 500, 1024},
    {"covered keeps the size", 512, 400, 512},
    {"negative client", 0, -40, 256},
    {"huge client is bounded", 0, 1000000, max_background_side},
    {"just above the bound", max_background_side, max_background_side + 1, max_background_side},
};

wxMouseEvent mouse(wxEventType type, int x, int y, bool left_held)
{
  wxMouseEvent event(type);
  event.m_x = x;
  event.m_y = y;
  event.m_leftDown = left_held;
  return event;
}

tesk_color pixel_of(const wxImage& image, int x, int y)
{
  return tesk_color(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class Backdrop : public testing::Test
{
protected:
  void SetUp() override
  {
    initialize_themes();
    reset_theme(theme_number_green, theme_number_red);
  }
};

}  // namespace

TEST(BackdropSize, SidesRoundUpWithRoomToSpareAndNeverShrink)
{
  for (const side_row& row : side_rows)
    EXPECT_EQ(background_side_for(row.current, row.client), row.want) << row.name;
}

TEST_F(Backdrop, SameSizeAndSettingsPaintOnce)
{
  tesk_backdrop backdrop;
  EXPECT_EQ(backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red), 1);
  EXPECT_EQ(backdrop.width(), 768);
  EXPECT_EQ(backdrop.height(), 512);
  EXPECT_EQ(backdrop.redraw(0, 600, 400, background_style_maze2, theme_number_red), 0);
  const tesk_bitmap* first = backdrop.bitmap();
  EXPECT_EQ(backdrop.redraw(0, 300, 200, background_style_maze2, theme_number_red), 0);
  EXPECT_EQ(backdrop.bitmap(), first);
  EXPECT_EQ(backdrop.width(), 768);
}

TEST_F(Backdrop, OutgrowingTheBitmapReplacesIt)
{
  tesk_backdrop backdrop;
  backdrop.redraw(0, 700, 500, background_style_maze1, theme_number_red);
  EXPECT_EQ(backdrop.redraw(0, 1000, 500, background_style_maze1, theme_number_red), 1);
  EXPECT_EQ(backdrop.width(), 1024);
  EXPECT_EQ(backdrop.height(), 512);
  EXPECT_EQ(backdrop.bitmap()->GetWidth(), 1024);
  EXPECT_EQ(backdrop.redraw(0, 1000, 512, background_style_maze1, theme_number_red), 0);
  EXPECT_EQ(backdrop.redraw(0, 1000, 513, background_style_maze1, theme_number_red), 1);
  EXPECT_EQ(backdrop.height(), 768);
}

TEST_F(Backdrop, ForcedRedrawsRepaintWithoutGrowing)
{
  tesk_backdrop backdrop;
  backdrop.redraw(0, 400, 300, background_style_none, theme_number_red);
  for (int n = 0; n < 5; n++)
    EXPECT_EQ(backdrop.redraw(1, 400, 300, background_style_solid, theme_number_blue), 1);
  EXPECT_EQ(backdrop.width(), 512);
  EXPECT_EQ(backdrop.height(), 512);
  EXPECT_EQ(backdrop.bitmap()->GetColor(10, 10), background_theme_blue->tertiary);
}

TEST_F(Backdrop, ChangedStyleOrColourRepaints)
{
  tesk_backdrop backdrop;
  backdrop.redraw(0, 100, 100, background_style_solid, theme_number_red);
  EXPECT_EQ(backdrop.bitmap()->GetColor(5, 5), background_theme_red->tertiary);
  EXPECT_EQ(backdrop.redraw(0, 100, 100, background_style_solid, theme_number_cyan), 1);
  EXPECT_EQ(backdrop.bitmap()->GetColor(5, 5), background_theme_cyan->tertiary);
  EXPECT_EQ(backdrop.redraw(0, 100, 100, background_style_none, theme_number_cyan), 1);
  EXPECT_EQ(backdrop.bitmap()->GetColor(5, 5), tesk_BLACK);
  EXPECT_EQ(backdrop.painted_style(), background_style_none);
  EXPECT_EQ(backdrop.painted_colour(), theme_number_cyan);
  EXPECT_EQ(backdrop.width(), 256);
}

TEST(LogoPlacement, BlockSitsInTheLayoutsCorner)
{
  const int cw = 800, ch = 600, lw = 192, lh = 43, th = 14;
  for (int tw : {120, 250}) {
    SCOPED_TRACE(tw);
    int bw = std::max(lw, tw);
    tesk_logo_placement top_left = place_logo(logo_top_left, cw, ch, lw, lh, tw, th);
    EXPECT_EQ(top_left.block.x, 0);
    EXPECT_EQ(top_left.block.y, 0);
    tesk_logo_placement bottom_left = place_logo(logo_bottom_left, cw, ch, lw, lh, tw, th);
    EXPECT_EQ(bottom_left.block.x, 0);
    EXPECT_EQ(bottom_left.block.y + bottom_left.block.height, ch);
    for (int layout : {(int)logo_bottom_right, 7, -1}) {
      tesk_logo_placement bottom_right = place_logo(layout, cw, ch, lw, lh, tw, th);
      EXPECT_EQ(bottom_right.block.x + bottom_right.block.width, cw);
      EXPECT_EQ(bottom_right.block.y + bottom_right.block.height, ch);
    }
    EXPECT_EQ(top_left.logo_y, 0);
    EXPECT_EQ(top_left.text_y, lh - logo_text_overlap);
    EXPECT_EQ(bottom_left.logo_y, ch - lh - th + logo_bottom_drop);
    for (const tesk_logo_placement& p : {top_left, bottom_left}) {
      EXPECT_EQ(p.block.width, bw);
      EXPECT_EQ(p.block.height, lh + th - logo_text_overlap);
      // The logo and the address share one centre line, and the address ends at the
      // block's bottom, over the logo's last rows.
      EXPECT_LE(std::abs((p.logo_x + lw / 2) - (p.text_x + tw / 2)), 1);
      EXPECT_EQ(p.text_y + th, p.block.y + p.block.height);
      EXPECT_LT(p.text_y, p.logo_y + lh);
    }
  }
}

TEST(LogoClick, OnlyALeftPressStrictlyInsideOpensThePage)
{
  tesk_area block;
  block.x = 100;
  block.y = 200;
  block.width = 50;
  block.height = 30;
  struct click_row
  {
    const char* name;
    wxEventType type;
    int x, y;
    bool held;
    int want;
  };
  const click_row rows[] = {
      {"press one pixel inside the top left", wxEVT_LEFT_DOWN, 101, 201, true, 1},
      {"press one pixel inside the bottom right", wxEVT_LEFT_DOWN, 149, 229, true, 1},
      {"press on the left edge", wxEVT_LEFT_DOWN, 100, 210, true, 0},
      {"press on the top edge", wxEVT_LEFT_DOWN, 120, 200, true, 0},
      {"press on the right edge", wxEVT_LEFT_DOWN, 150, 210, true, 0},
      {"press on the bottom edge", wxEVT_LEFT_DOWN, 120, 230, true, 0},
      {"press outside", wxEVT_LEFT_DOWN, 20, 20, true, 0},
      {"drag with the button held", wxEVT_MOTION, 120, 210, true, 0},
      {"release", wxEVT_LEFT_UP, 120, 210, false, 0},
      {"double click", wxEVT_LEFT_DCLICK, 120, 210, true, 0},
      {"right press", wxEVT_RIGHT_DOWN, 120, 210, false, 0},
      {"wheel", wxEVT_MOUSEWHEEL, 120, 210, false, 0},
  };
  for (const click_row& row : rows)
    EXPECT_EQ(logo_click_opens(mouse(row.type, row.x, row.y, row.held), block), row.want) << row.name;
}

TEST(LogoClick, OpensTheWebSitesMainPage)
{
  char url[256];
  logo_web_page(url, sizeof url);
  EXPECT_EQ(std::string(url), std::string("http://") + tesk_web_host + "/?rv");
}

TEST_F(Backdrop, PaintWithoutABitmapDrawsNothingAndSaysSo)
{
  tesk_backdrop backdrop;
  wxBitmap target(64, 64, 24);
  wxMemoryDC dc(target);
  log_capture log(2);
  EXPECT_EQ(backdrop.paint(dc, 64, 64, 0), 0);
  EXPECT_EQ(log.text(), "Error in tesk_mw::repaint_handler() - no background image?\n");
}

TEST_F(Backdrop, PaintShowsBackdropLogoAndFrameLines)
{
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  construct_all_images();
  const int cw = 420, ch = 300;
  tesk_backdrop backdrop;
  backdrop.redraw(0, cw, ch, background_style_solid, theme_number_red);
  wxBitmap target(cw, ch, 24);
  {
    wxMemoryDC dc(target);
    ASSERT_EQ(backdrop.paint(dc, cw, ch, logo_bottom_right), 1);
  }
  wxImage shot = target.ConvertToImage();
  const tesk_button_theme& theme = *current_button_theme;
  EXPECT_EQ(pixel_of(shot, 0, 100), theme.color[theme_frame]);
  EXPECT_EQ(pixel_of(shot, 1, 100), theme.color[theme_highlighted_background]);
  EXPECT_EQ(pixel_of(shot, cw - 1, 100), theme.color[theme_frame]);
  EXPECT_EQ(pixel_of(shot, cw - 2, 100), theme.color[theme_highlighted_background]);
  EXPECT_EQ(pixel_of(shot, 100, ch - 1), theme.color[theme_frame]);
  EXPECT_EQ(pixel_of(shot, 100, ch - 2), theme.color[theme_highlighted_background]);
  EXPECT_EQ(pixel_of(shot, 100, 0), background_theme_red->tertiary);   // no top line
  EXPECT_EQ(pixel_of(shot, 100, 100), background_theme_red->tertiary);

  const tesk_area& block = backdrop.logo_block();
  EXPECT_EQ(block.x + block.width, cw);
  EXPECT_EQ(block.y + block.height, ch);
  EXPECT_GE(block.width, logo_width);
  EXPECT_GT(block.height, logo_height - logo_text_overlap);
  // The white logo shows over the backdrop inside the block, nowhere else.
  int bright_inside = 0, bright_outside = 0;
  for (int y = 2; y < ch - 2; y++)
    for (int x = 2; x < cw - 2; x++) {
      tesk_color c = pixel_of(shot, x, y);
      if (c.red > 200 && c.green > 200 && c.blue > 200)
        (x >= block.x && y >= block.y ? bright_inside : bright_outside)++;
    }
  EXPECT_GT(bright_inside, 100);
  EXPECT_EQ(bright_outside, 0);
}
