#pragma once
// The chat window's tabs, the small square on each tab that moves its channel to
// the other page, and the window's paging button. Drawn by the functions below
// into a bitmap (no window needed); the windows only pass left presses on.
// Stand-ins for the themed image buttons: when those arrive, these windows can
// derive from them and keep the drawing functions as their images.

#include "client/widgets/embedded_window.h"

#include <string>

class tesk_font;

// The tab of name in a look (tesk_channel_tab_look), the whole bitmap, in the current
// button theme. The name is cut to fit and centred.
void tesk_channel_draw_tab(tesk_bitmap& bitmap, const char* name, int look, tesk_font* font);
// The paging image: raised (0, page 0) or pressed (1, page 1 or an inactive tab's square).
void tesk_channel_draw_paging(tesk_bitmap& bitmap, int pressed);

// What a tab or square press asks of the chat window.
class tesk_channel_click_target
{
public:
  virtual ~tesk_channel_click_target() = default;
  virtual void tab_clicked(int channel_id) = 0;
  virtual void square_clicked(int channel_id) = 0;
  virtual void paging_clicked() = 0;
};

// A square: a tab's page mover (channel_id > 0) or the window's paging button (0).
class tesk_channel_paging_button : public tesk_embedded_window
{
public:
  tesk_channel_paging_button(wxWindow* parent, tesk_channel_click_target& target, int channel_id);

  void set_pressed(int pressed);           // repaints on a change
  int pressed() const { return pressed_; }
  void resize(int size_changed) override { (void)size_changed; repaint(); }
  void repaint_dc(tesk_bitmap& bitmap) override { tesk_channel_draw_paging(bitmap, pressed_); }

private:
  void mouse_event(wxMouseEvent& event);
  void focus_event(wxFocusEvent& event);

  tesk_channel_click_target& target_;
  int channel_id_;
  int pressed_ = 0;
  wxDECLARE_EVENT_TABLE();
};

// One channel's tab (channel_id 0: the "(no channel)" placeholder, which has no square).
class tesk_channel_button : public tesk_embedded_window
{
public:
  tesk_channel_button(wxWindow* parent, tesk_channel_click_target& target, int channel_id, const char* name);

  void set_look(int look);                 // a tesk_channel_tab_look; repaints on a change
  int look() const { return look_; }
  const std::string& name() const { return name_; }
  // Sizes the tab and places its square at (width - height + 2, 3), sides height - 6.
  void SetSize(int x, int y, int width, int height) override;
  using tesk_embedded_window::SetSize;
  void resize(int size_changed) override { (void)size_changed; repaint(); }
  void repaint_dc(tesk_bitmap& bitmap) override;

  tesk_channel_paging_button* square = nullptr;   // child window, null on the placeholder

private:
  void mouse_event(wxMouseEvent& event);
  void focus_event(wxFocusEvent& event);

  tesk_channel_click_target& target_;
  int channel_id_;
  std::string name_;
  int look_ = 2;
  wxDECLARE_EVENT_TABLE();
};
