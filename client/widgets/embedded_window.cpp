#include "client/widgets/embedded_window.h"

#include "tesk_client_core/debug_log.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <new>

tesk_embedded_window* tesk_embedded_window::animation_list = nullptr;

namespace {

// The tick's place in the list. A callback may stop or destroy other windows, or destroy
// its own: the walk then follows these instead of a stale link.
tesk_embedded_window* walk_next = nullptr;
tesk_embedded_window* walk_current = nullptr;

int clamp_side(int side)
{
  return std::clamp(side, 1, tesk_bitmap::max_side);
}

}  // namespace

wxBEGIN_EVENT_TABLE(tesk_embedded_window, wxWindow)
  EVT_PAINT(tesk_embedded_window::repaint_handler)
  EVT_SIZE(tesk_embedded_window::resize_handler)
  EVT_ERASE_BACKGROUND(tesk_embedded_window::discard_erase_event_handler)
wxEND_EVENT_TABLE()

tesk_embedded_window::tesk_embedded_window(wxWindow* parent, int id, const wxString& name,
                                           const wxPoint& position, const wxSize& size, long style)
    : bitmap(nullptr),
      animation_next(nullptr),
      flash_shown(0),
      flash_count(0),
      flash_elapsed(0),
      flash_interval(default_flash_interval)
{
  // The whole window is painted from the bitmap, so the toolkit must never clear it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  make_bitmap(clamp_side(size.GetWidth()), clamp_side(size.GetHeight()), 1);
  Create(parent, id, position, size, style, name);
  // Each paint's device context takes the window's font and text colour; without its own
  // the toolkit looks both up in the top-level window's style on every paint, which costs
  // far more than the panel's drawing. The panels draw text through their own fonts, so
  // the values are only stored: setting them through the toolkit would restyle the
  // widget and the native controls some panels hold.
  m_font = *wxNORMAL_FONT;
  m_foregroundColour = *wxWHITE;
  if (device_scale() != 1)
    make_bitmap(bitmap->GetWidth(), bitmap->GetHeight(), device_scale());
}

tesk_embedded_window::~tesk_embedded_window()
{
  stop_animation();
  if (walk_current == this)
    walk_current = nullptr;
  delete bitmap;
  bitmap = nullptr;
}

void tesk_embedded_window::make_bitmap(int width, int height, int scale)
{
  delete bitmap;
  bitmap = new (std::nothrow) tesk_bitmap(width, height, scale);
  if (!bitmap)
    bitmap = new tesk_bitmap(0, 0);
}

int tesk_embedded_window::device_scale() const
{
  if (!GetHandle())
    return 1;
  return std::clamp((int)std::lround(GetContentScaleFactor()), 1, tesk_bitmap::max_scale);
}

int tesk_embedded_window::animation_callback(int)
{
  tesk_log(TESK_LOG_ERROR,
           "Error in tesk_embedded_window::animation_callback(), this handler should never be called.\n");
  return 0;
}

void tesk_embedded_window::start_flash(int steps, int interval_ms)
{
  flash_count = steps;
  flash_shown = 0;
  flash_elapsed = 0;
  flash_interval = interval_ms;
  start_animation();
  repaint();
}

int tesk_embedded_window::advance_flash(int elapsed_ms)
{
  if (elapsed_ms < 0)
    elapsed_ms = 0;
  flash_elapsed += elapsed_ms;
  if (flash_elapsed >= flash_interval) {
    flash_elapsed = elapsed_ms < flash_interval ? flash_elapsed - flash_interval : 0;
    if (flash_count > 0)
      flash_count--;
  }
  if (flash_count != flash_shown) {
    flash_shown = flash_count;
    repaint();
  }
  return flash_count > 0;
}

void tesk_embedded_window::SetSize(int x, int y, int width, int height)
{
  width = clamp_side(width);
  height = clamp_side(height);
  int scale = device_scale();
  int changed = width != bitmap->GetWidth() || height != bitmap->GetHeight() || scale != bitmap->GetScale();
  if (changed)
    make_bitmap(width, height, scale);
  // Without the flag the toolkit reads a position of -1 as "leave unchanged".
  wxWindow::SetSize(x, y, width, height, wxSIZE_AUTO | wxSIZE_ALLOW_MINUS_ONE);
  resize(changed);
}

void tesk_embedded_window::SetSize(int width, int height)
{
  width = clamp_side(width);
  height = clamp_side(height);
  int scale = device_scale();
  int changed = width != bitmap->GetWidth() || height != bitmap->GetHeight() || scale != bitmap->GetScale();
  if (changed)
    make_bitmap(width, height, scale);
  wxWindow::SetSize(-1, -1, width, height, wxSIZE_USE_EXISTING);
  resize(changed);
}

void tesk_embedded_window::ResetSize()
{
  resize(1);
}

void tesk_embedded_window::repaint()
{
  Refresh(false);
}

int tesk_embedded_window::is_animating() const
{
  for (tesk_embedded_window* w = animation_list; w; w = w->animation_next)
    if (w == this)
      return 1;
  return 0;
}

void tesk_embedded_window::start_animation()
{
  if (is_animating())
    return;
  animation_next = animation_list;
  animation_list = this;
}

void tesk_embedded_window::stop_animation()
{
  tesk_embedded_window** link = &animation_list;
  while (*link && *link != this)
    link = &(*link)->animation_next;
  if (!*link)
    return;
  *link = animation_next;
  if (walk_next == this)
    walk_next = animation_next;
  animation_next = nullptr;
}

void tesk_embedded_window::animation_update(int elapsed_ms)
{
  tesk_embedded_window* w = animation_list;
  while (w) {
    walk_current = w;
    walk_next = w->animation_next;
    int keep = w->animation_callback(elapsed_ms);
    if (walk_current == w && !keep)
      w->stop_animation();
    w = walk_next;
  }
  walk_current = nullptr;
  walk_next = nullptr;
}

int tesk_embedded_window::children_cover(const wxWindow* parent, const wxRegion& region)
{
  if (!parent || region.IsEmpty())
    return 0;
  wxRegion left(region);
  for (const wxWindow* child : parent->GetChildren()) {
    if (child->IsShown() && !child->IsTopLevel() && dynamic_cast<const tesk_embedded_window*>(child))
      left.Subtract(child->GetRect());
    if (left.IsEmpty())
      return 1;
  }
  return 0;
}

void tesk_embedded_window::repaint_handler(wxPaintEvent&)
{
  // A child's paint reaches its parent too (the sky inside the status bar): the child
  // covers it, so the parent's whole bitmap need not be drawn again.
  if (children_cover(this, GetUpdateRegion()))
    return;
  wxPaintDC dc(this);
  if (!IsShown())
    return;
  // The window may have moved to a screen of another density.
  if (bitmap->GetScale() != device_scale()) {
    make_bitmap(bitmap->GetWidth(), bitmap->GetHeight(), device_scale());
    resize(1);
  }
  repaint_dc(*bitmap);
  bitmap->PaintOnto(dc, 0, 0, screen_copy_);
}

// Owners size these windows through SetSize, which keeps the bitmap in step. Should the
// toolkit size one on its own, the bitmap follows so a paint never shows stale pixels.
void tesk_embedded_window::resize_handler(wxSizeEvent&)
{
  wxSize size = GetSize();
  int width = clamp_side(size.GetWidth());
  int height = clamp_side(size.GetHeight());
  int scale = device_scale();
  if (width == bitmap->GetWidth() && height == bitmap->GetHeight() && scale == bitmap->GetScale())
    return;
  make_bitmap(width, height, scale);
  resize(1);
}

void tesk_embedded_window::discard_erase_event_handler(wxEraseEvent&)
{
}
