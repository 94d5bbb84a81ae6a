#pragma once
// Stand-ins for the panels whose own drawing comes later: each is a framed dark
// window of the size and place the layout gives it, and keeps what the tags
// give it in its record (panel_records.h), so nothing is lost meanwhile.

#include "client/embedded_window.h"
#include "client/panel_records.h"

// A framed dark rectangle; the base of every stand-in.
class tesk_placeholder_window : public tesk_embedded_window
{
public:
  tesk_placeholder_window(wxWindow* parent, const wxString& name, int shown);

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;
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

class tesk_channel_placeholder : public tesk_placeholder_window, public tesk_channel_record
{
public:
  explicit tesk_channel_placeholder(wxWindow* parent);
};

class tesk_automap_placeholder : public tesk_placeholder_window, public tesk_automap_record
{
public:
  static constexpr int default_side = 200;

  explicit tesk_automap_placeholder(wxWindow* parent);
  int get_x_size() const { return default_side; }
  int get_y_size() const { return default_side; }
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
