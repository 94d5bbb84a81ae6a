#pragma once
// Base of every custom-drawn panel and button: a child window that keeps an off-screen
// bitmap exactly its size, redraws all of it on each paint, and may join the animation
// list that the frame's 20-ms tick advances. On a high-density screen the bitmap holds the
// screen's device pixels (its layout size stays the window's), so text is drawn sharp.

#include "tesk_wx/bitmap.h"

#include <wx/bitmap.h>
#include <wx/region.h>
#include <wx/window.h>

class tesk_embedded_window : public wxWindow
{
public:
  static constexpr int default_flash_interval = 200;   // ms per animation step

  // Sizes below 1 count as 1.
  tesk_embedded_window(wxWindow* parent, int id, const wxString& name, const wxPoint& position,
                       const wxSize& size, long style);
  // Leaves the animation list first, so the next tick never calls a destroyed window.
  ~tesk_embedded_window() override;
  tesk_embedded_window(const tesk_embedded_window&) = delete;
  tesk_embedded_window& operator=(const tesk_embedded_window&) = delete;

  // Lays out at the current size; size_changed is 1 when the bitmap was made anew.
  virtual void resize(int size_changed) = 0;
  // Redraws the whole bitmap from the window's state.
  virtual void repaint_dc(tesk_bitmap& bitmap) = 0;
  // One animation step; 1 keeps the window on the list, 0 takes it off.
  virtual int animation_callback(int elapsed_ms);
  // The only way owners size these windows. x or y of -1 is a real position here.
  virtual void SetSize(int x, int y, int width, int height);
  virtual void SetSize(int width, int height);                  // keeps the position
  virtual void ResetSize();                                     // resize(1) at the current size

  void repaint();                                               // a paint later, no erase
  void start_animation();                                       // joins the list once
  void stop_animation();                                        // leaves the list if on it
  int is_animating() const;                                     // 1 while on the list
  // One tick for every window on the list; windows added meanwhile wait for the next.
  static void animation_update(int elapsed_ms);
  // 1 while any window is on the list (the tick must keep running).
  static int any_animating() { return animation_list != nullptr; }

  // 1 when the shown embedded windows among parent's children cover all of region (in
  // parent's client coordinates): they paint every pixel there, so parent need not.
  static int children_cover(const wxWindow* parent, const wxRegion& region);

  const tesk_bitmap& get_bitmap() const { return *bitmap; }
  // Device pixels per layout pixel of the screen the window is on (1 until it is shown).
  int device_scale() const;

  void repaint_handler(wxPaintEvent& event);
  void resize_handler(wxSizeEvent& event);
  void discard_erase_event_handler(wxEraseEvent& event);

protected:
  // Starts a flash of steps border-colour changes, one every interval_ms, and repaints.
  void start_flash(int steps, int interval_ms);
  // Moves the flash on by elapsed_ms, repainting when its step changed; 1 while it lasts.
  int advance_flash(int elapsed_ms);

  tesk_bitmap* bitmap;                          // owned, always the window's size
  tesk_embedded_window* animation_next;         // next on the animation list
  int flash_shown;                              // flash_count at the last repaint
  int flash_count;                              // animation steps still to show
  int flash_elapsed;                            // ms gathered towards the next step
  int flash_interval;                           // ms per step

  static tesk_embedded_window* animation_list;  // newest first

private:
  void make_bitmap(int width, int height, int scale);

  wxBitmap screen_copy_;                        // the toolkit's copy, where painting needs one

  wxDECLARE_EVENT_TABLE();
};
