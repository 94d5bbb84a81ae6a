#pragma once
// The big output pane of the main frame: an ANSI display that hosts the docked automap
// and group display in its top-right corner, follows the main scroll-bar setting, and
// passes every complete output line to the line-trigger hook.

#include "client/output/ansi_display.h"

#include <functional>

// Settings the layout reads; the frame passes the configuration's values (defaults are
// those of a fresh character record).
struct tesk_main_window_settings
{
  int mw_scrollbar = 1;          // show the scroll bar
  int logged_in = 0;             // the player is in the game
  int automap_display = 1;       // the automap setting
  int automap_cell_pixels = 8;   // the automap's cell size (the margin is twice this)
  int group_status = 1;          // 0 hides the group display
};

// Where the docked panels go in a text area of the given width.
struct tesk_dock_layout
{
  int map_x = 0, map_y = 0, map_shown = 0;
  int group_x = 0, group_y = 0, group_width = 0, group_shown = 0;
};

// The docking rule: the map in the top-right corner with a margin of two cells, the
// group display below it (10 pixels lower, the map's width); without a map the group
// display 10 pixels from the top and right, a fifth of the width wide.
tesk_dock_layout tesk_main_window_dock(int text_width, const tesk_main_window_settings& settings,
                                       int has_map, int map_width, int map_height, int group_members);

class tesk_main_window : public tesk_ansi_display
{
public:
  tesk_main_window(wxWindow* parent, int id, const wxString& name);

  wxWindow* docked_map = nullptr;              // set by the frame, not owned
  wxWindow* docked_group = nullptr;            // set by the frame, not owned
  int docked_group_members = 0;                // members the group display shows now
  tesk_main_window_settings settings;          // refreshed by the frame before a layout

  std::function<void()> on_following_changed;  // set by the frame: the status bar's padlock
  std::function<void(const char* line)> on_line;   // set by the frame: each complete line

  void resize(int force) override;
  // Repaints, then tells the frame (the padlock shows whether the view is frozen).
  void output_following_changed() override;
  // Receives every complete line of output; client-side triggers act here. Passes it to on_line.
  void single_line_trigger(Buffer& line) override;
};
