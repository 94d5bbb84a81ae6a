#pragma once
// The main frame's backdrop: the patterned bitmap behind every panel, kept a little
// larger than the frame so that most resizes reuse it, with the game's logo and web
// address in one corner, which open the web site when clicked.

#include "tesk_wx/bitmap.h"

#include <wx/bitmap.h>

class wxDC;
class wxMouseEvent;

constexpr int background_size_step = 256;     // bitmap sides are multiples of this
constexpr int max_background_side = 8192;     // bounds the memory; wider than any screen
                                              // (divided by the scale on a dense one)
constexpr int logo_text_overlap = 5;          // the address starts this far up into the logo
constexpr int logo_bottom_drop = 10;          // a bottom logo sits this far below ch - lh - th

// Where the logo and the address go in each frame layout.
enum tesk_logo_layout
{
  logo_bottom_right = 0,   // layout 0 and any unknown layout
  logo_bottom_left = 1,
  logo_top_left = 2
};

struct tesk_area
{
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct tesk_logo_placement
{
  int logo_x, logo_y;        // top-left corner of the logo image
  int text_x, text_y;        // top-left corner of the web address text
  tesk_area block;           // both together: the area a click opens the web site from
};

// The bitmap side for a client side: the next multiple of 256 strictly above it (so there
// is always room to spare), never less than the current side, at most max_background_side.
int background_side_for(int current_side, int client_side);

// Places a logo of lw x lh and an address of tw x th in a cw x ch client area.
tesk_logo_placement place_logo(int layout, int cw, int ch, int lw, int lh, int tw, int th);

// 1 when (x, y) lies strictly inside the area (its edges do not count).
int area_contains(const tesk_area& area, int x, int y);

// 1 for the press of the left button strictly inside the block: one page per click,
// however long the button is then held or dragged.
int logo_click_opens(const wxMouseEvent& event, const tesk_area& block);

// The web site page the logo opens.
void logo_web_page(char* url, int size);

class tesk_backdrop
{
public:
  tesk_backdrop() = default;
  ~tesk_backdrop();
  tesk_backdrop(const tesk_backdrop&) = delete;
  tesk_backdrop& operator=(const tesk_backdrop&) = delete;

  // Repaints the bitmap when forced, when the client area outgrows it, when the style
  // or colour differs from the last paint or the scale from the bitmap's; then it is
  // sized by background_side_for. Returns 1 when it painted. The caller repaints the window.
  int redraw(int force, int client_width, int client_height, int style, int colour_number);

  // Device pixels per layout pixel of the screen the frame is on (clamped to the bitmap's
  // limits); the next redraw paints at that density, the layout unchanged.
  void set_scale(int scale);
  int scale() const { return scale_; }

  // Draws the bitmap, the logo with the address and the frame lines on dc, and remembers
  // the logo block. Should dc's scale differ from the bitmap's (the frame moved to another
  // screen), the bitmap is painted again at dc's first. Without a bitmap it draws
  // nothing, logs and returns 0.
  int paint(wxDC& dc, int client_width, int client_height, int layout);

  const tesk_bitmap* bitmap() const { return bitmap_; }     // null before the first redraw
  int width() const { return width_; }
  int height() const { return height_; }
  const tesk_area& logo_block() const { return logo_block_; }
  int painted_style() const { return prev_bgstyle_; }       // -1 before the first paint
  int painted_colour() const { return prev_bgcolor_; }

private:
  tesk_bitmap* bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int prev_bgstyle_ = -1;
  int prev_bgcolor_ = -1;
  int scale_ = 1;
  tesk_area logo_block_;
  wxBitmap screen_copy_;        // the bitmap as the toolkit draws it, where dc needs one
};
