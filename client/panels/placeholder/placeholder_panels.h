#pragma once
// Stand-ins for the panels whose own drawing comes later: each is a framed dark
// window of the size and place the layout gives it, and keeps what the tags
// give it in its record (panel_records.h), so nothing is lost meanwhile.

#include "client/tags/panel_records.h"
#include "client/widgets/embedded_window.h"

class tesk_font;
class wxFocusEvent;

// A dark rectangle framed in the button theme's frame colour; the base of every
// stand-in. It hands the keyboard focus back to the command line and keeps the
// fonts it is given for the panel that replaces it.
class tesk_placeholder_window : public tesk_embedded_window
{
public:
  tesk_placeholder_window(wxWindow* parent, const wxString& name, int shown);

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

  void change_theme();                      // takes the current frame colour; repaints
  void change_button_font();                // takes global_button_small_font's size; repaints
  void change_font(tesk_font* font);        // takes the font's size (null: unchanged); repaints

  tesk_color frame_colour;                  // the theme's frame colour (grey before any theme)
  int theme_changes = 0;
  int font_size = 0;                        // of the last font given, 0 before
  int button_font_size = 0;

private:
  void OnFocusGot(wxFocusEvent& event);

  wxDECLARE_EVENT_TABLE();
};

class tesk_status_display_placeholder : public tesk_placeholder_window, public tesk_status_display_record
{
public:
  explicit tesk_status_display_placeholder(wxWindow* parent);
  void repaint_values() override;
  void show_panel(int on) override;
};

class tesk_status_bar_placeholder : public tesk_placeholder_window, public tesk_status_bar_record
{
public:
  explicit tesk_status_bar_placeholder(wxWindow* parent);
  void repaint_bar() override;
  void show_panel(int on) override;
};

class tesk_group_display_placeholder : public tesk_placeholder_window, public tesk_group_record
{
public:
  static constexpr int row_height = 24;     // a full row before the font is measured

  explicit tesk_group_display_placeholder(wxWindow* parent);
  void update(const char* data) override;
  // One row and its gap per member line, plus the top line.
  int get_ysize() const;
  int dock_mode = 0;                         // 1 beside the output, 2 inside it
};
