#include "client/frame/backdrop.h"

#include "client/widgets/backgrounds.h"
#include "client/widgets/images.h"
#include "client/widgets/themes.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_socket/host_port.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int address_point_size = 9;
constexpr const char* logo_page_query = "/?rv";

// Made at the first paint, when the toolkit is surely up; kept for the whole run (the
// logo again for another scale).
wxFont* background_small_font = nullptr;
wxBitmap* logo_screen_bitmap = nullptr;
int logo_screen_scale = 0;

// The logo for a screen of scale device pixels per layout pixel. The artwork has no
// larger version, so a dense screen gets it resampled smoothly rather than doubled.
const wxBitmap* logo_for_scale(int scale)
{
  if (!gloamreach_logo_bitmap)
    return nullptr;
  if (logo_screen_bitmap && logo_screen_scale == scale)
    return logo_screen_bitmap;
  wxImage image = gloamreach_logo_bitmap->ConvertToImage();
  if (scale > 1)
    image.Rescale(image.GetWidth() * scale, image.GetHeight() * scale, wxIMAGE_QUALITY_BICUBIC);
  delete logo_screen_bitmap;
  logo_screen_bitmap = new wxBitmap(image);
  logo_screen_bitmap->SetScaleFactor(scale);
  logo_screen_scale = scale;
  return logo_screen_bitmap;
}

int dc_scale(const wxDC& dc)
{
  return std::clamp((int)std::lround(dc.GetContentScaleFactor()), 1, tesk_bitmap::max_scale);
}

wxColour to_wx(const tesk_color& colour)
{
  return wxColour((unsigned char)colour.red, (unsigned char)colour.green, (unsigned char)colour.blue);
}

// A line one layout pixel wide along x or y, end point excluded, as a filled rectangle so
// that it covers exactly its device pixels at any scale (the toolkit's one-pixel pens
// are placed differently on a scaled surface).
void draw_bar(wxDC& dc, const tesk_color& colour, int x, int y, int width, int height)
{
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(to_wx(colour)));
  dc.DrawRectangle(x, y, width, height);
}

// Two lines on the left, right and bottom edges: the inner one highlighted, the outer
// one in the frame colour. The top edge meets the menu bar and gets none.
void draw_frame_lines(wxDC& dc, int cw, int ch, const tesk_button_theme& theme)
{
  const tesk_color& inner = theme.color[theme_highlighted_background];
  draw_bar(dc, inner, 1, 0, 1, ch);
  draw_bar(dc, inner, cw - 2, 0, 1, ch);
  draw_bar(dc, inner, 0, ch - 2, cw, 1);
  const tesk_color& outer = theme.color[theme_frame];
  draw_bar(dc, outer, 0, 0, 1, ch);
  draw_bar(dc, outer, cw - 1, 0, 1, ch);
  draw_bar(dc, outer, 0, ch - 1, cw, 1);
}

}  // namespace

int background_side_for(int current_side, int client_side)
{
  int wanted = (std::max(client_side, 0) + background_size_step) & ~(background_size_step - 1);
  return std::min(std::max(current_side, wanted), max_background_side);
}

tesk_logo_placement place_logo(int layout, int cw, int ch, int lw, int lh, int tw, int th)
{
  int bw = std::max(lw, tw);
  int bh = th + lh - logo_text_overlap;
  int m = bw / 2;
  tesk_logo_placement p;
  p.block.width = bw;
  p.block.height = bh;
  switch (layout) {
    case logo_top_left:
      p.logo_x = m - lw / 2;
      p.logo_y = 0;
      p.text_x = m - tw / 2;
      p.text_y = lh - logo_text_overlap;
      p.block.x = 0;
      p.block.y = 0;
      break;
    case logo_bottom_left:
      p.logo_x = m - lw / 2;
      p.logo_y = ch - lh - th + logo_bottom_drop;
      p.text_x = m - tw / 2;
      p.text_y = ch - th;
      p.block.x = 0;
      p.block.y = ch - bh;
      break;
    default:
      p.logo_x = cw - m - lw / 2;
      p.logo_y = ch - lh - th + logo_bottom_drop;
      p.text_x = cw - m - tw / 2;
      p.text_y = ch - th;
      p.block.x = cw - bw;
      p.block.y = ch - bh;
      break;
  }
  return p;
}

int area_contains(const tesk_area& area, int x, int y)
{
  return area.x < x && x < area.x + area.width && area.y < y && y < area.y + area.height;
}

int logo_click_opens(const wxMouseEvent& event, const tesk_area& block)
{
  return event.LeftDown() && area_contains(block, event.GetX(), event.GetY());
}

void logo_web_page(char* url, int size)
{
  snprintf(url, size, "http://%s%s", tesk_web_host, logo_page_query);
}

tesk_backdrop::~tesk_backdrop()
{
  delete bitmap_;
}

int tesk_backdrop::redraw(int force, int client_width, int client_height, int style, int colour_number)
{
  const int side_limit = max_background_side / scale_;
  int need_width = std::min(client_width, side_limit);
  int need_height = std::min(client_height, side_limit);
  if (!force && bitmap_ && need_width <= width_ && need_height <= height_ && prev_bgstyle_ == style &&
      prev_bgcolor_ == colour_number && bitmap_->GetScale() == scale_)
    return 0;
  const tesk_background_theme* theme = background_theme_for_number(colour_number);
  if (!theme) {
    tesk_log(TESK_LOG_ERROR, "Error in tesk_mw::redraw_background() - themes not initialised.\n");
    return 0;
  }
  int new_width = std::min(background_side_for(width_, client_width), side_limit);
  int new_height = std::min(background_side_for(height_, client_height), side_limit);
  if (!bitmap_ || new_width != width_ || new_height != height_ || bitmap_->GetScale() != scale_) {
    delete bitmap_;
    bitmap_ = new tesk_bitmap(new_width, new_height, scale_);
    // Slanted strokes and rings at their true shape on a dense screen.
    bitmap_->SetFineShapes(1);
    width_ = new_width;
    height_ = new_height;
  }
  paint_background_style(style, bitmap_, width_, height_, *theme);
  prev_bgstyle_ = style;
  prev_bgcolor_ = colour_number;
  return 1;
}

void tesk_backdrop::set_scale(int scale)
{
  scale_ = std::clamp(scale, 1, tesk_bitmap::max_scale);
}

int tesk_backdrop::paint(wxDC& dc, int client_width, int client_height, int layout)
{
  if (!bitmap_) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_mw::repaint_handler() - no background image?\n");
    return 0;
  }
  if (dc_scale(dc) != bitmap_->GetScale()) {
    set_scale(dc_scale(dc));
    redraw(0, client_width, client_height, prev_bgstyle_, prev_bgcolor_);
  }
  bitmap_->PaintOnto(dc, 0, 0, screen_copy_);

  if (!background_small_font)
    background_small_font = new wxFont(address_point_size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                                       wxFONTWEIGHT_NORMAL, true);
  const wxBitmap* logo = logo_for_scale(bitmap_->GetScale());
  dc.SetFont(*background_small_font);
  dc.SetTextForeground(*wxWHITE);
  dc.SetTextBackground(*wxBLACK);

  wxString address = wxString::FromAscii(tesk_web_host);
  wxCoord tw = 0, th = 0;
  dc.GetTextExtent(address, &tw, &th);
  int lw = logo ? gloamreach_logo_bitmap->GetWidth() : 0;
  int lh = logo ? gloamreach_logo_bitmap->GetHeight() : 0;
  tesk_logo_placement place = place_logo(layout, client_width, client_height, lw, lh, tw, th);
  if (logo)
    dc.DrawBitmap(*logo, place.logo_x, place.logo_y, true);
  dc.DrawText(address, place.text_x, place.text_y);
  logo_block_ = place.block;

  if (current_button_theme)
    draw_frame_lines(dc, client_width, client_height, *current_button_theme);
  return 1;
}
