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

class tesk_channel_placeholder : public tesk_placeholder_window, public tesk_channel_record
{
public:
  explicit tesk_channel_placeholder(wxWindow* parent);
};

// Sized like the map: a square view of 18 cells and 3 pixels, a 1-pixel border
// and a 21-pixel title strip with its separator. The cell size follows the
// "automap_size" setting and is stored back on every change.
class tesk_automap_placeholder : public tesk_placeholder_window, public tesk_automap_record
{
public:
  static constexpr int view_cells = 18;
  static constexpr int view_extra = 3;
  static constexpr int border_width = 2;     // both sides together
  static constexpr int title_height = 23;    // title strip, separator and both borders

  explicit tesk_automap_placeholder(wxWindow* parent);
  int get_x_size() const { return view_side() + border_width; }
  int get_y_size() const { return view_side() + title_height; }
  int cell_size() const { return cell_size_; }
  void set_size(int cells);                 // made odd (tesk_automap_cell_size_set)
  void incr_size();
  void decr_size();

private:
  int view_side() const { return view_cells * cell_size_ + view_extra; }
  void recalc_size(int cells);

  int cell_size_;
};

// The right-hand column and the bottom bar: direction, hint, function-key and popup buttons.
class tesk_button_placeholders : public tesk_button_records
{
public:
  explicit tesk_button_placeholders(wxWindow* parent);

  tesk_placeholder_window* direction;
  tesk_placeholder_window* hint;
  tesk_placeholder_window* fkey;
  tesk_placeholder_window* popup_bar;
  tesk_direction_record directions;
  tesk_popup_records popups;
};
