#pragma once
// Where the main frame puts each child: a pure function of the client size, the
// layout settings, the log-in state and the sizes the panels ask for, so every
// case can be checked without a window.

// A child's rectangle in its parent's client coordinates.
struct tesk_rect
{
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

// One child's place: placed is 1 when the layout gives it a rectangle this time.
struct tesk_layout_place
{
  int placed = 0;
  tesk_rect rect;
};

// The three arrangements of the frame (the stored layout setting).
enum tesk_layout_kind
{
  TESK_LAYOUT_EMBEDDED = 0,      // panels inside the main output
  TESK_LAYOUT_LEFT_TOP = 1,      // panels in a left column, status display on top
  TESK_LAYOUT_LEFT_BOTTOM = 2,   // panels in a left column, status display below
};

// 1 for the two layouts that put the panels in a left column.
inline int tesk_layout_has_left_column(int layout)
{
  return layout == TESK_LAYOUT_LEFT_TOP || layout == TESK_LAYOUT_LEFT_BOTTOM;
}

// How the group display is shown (the stored group status setting).
enum tesk_group_status
{
  TESK_GROUP_OFF = 0,
  TESK_GROUP_VERTICAL = 1,
  TESK_GROUP_HORIZONTAL = 2,
};

// The settings that decide the layout (the configuration store's values).
struct tesk_layout_settings
{
  int layout = TESK_LAYOUT_EMBEDDED;
  int automap_enabled = 0;
  int automap_docked = 0;
  int group_status = TESK_GROUP_OFF;
  int direction_buttons = 0;
  int hint_buttons = 0;
  int fkey_buttons = 0;
  int popup_display = 0;       // the popup buttons bar
  int status_bar = 0;
  int hpbar = 0;
  int exp_display = 0;
  int enemy_hpbar = 0;
  int channel_window = 0;
  int channel_height = 0;      // percent of the area above the status display
  int input_height = 0;        // pixels
};

// What the panels ask for (their own measurements).
struct tesk_layout_panel_sizes
{
  int direction_min_width = 97;    // the direction buttons' get_min_xsize
  int direction_min_height = 130;  // and get_min_ysize
  int automap_width = 1;           // the automap display's own size
  int automap_height = 1;
  int group_height = 1;            // the group display's get_ysize
  int fkey_min_width = 1;          // the function-key bar's calc_min_xsize(bottom bar height)
};

// Every child's place, and whether the layout shows the children it decides on.
struct tesk_layout
{
  static constexpr int bottom_bar_height = 46;
  static constexpr int status_bar_height = 21;
  static constexpr int status_row_height = 21;   // one row of the status display
  static constexpr int margin = 2;
  static constexpr int left_column_group_width = 160;
  static constexpr int automap_group_gap = 10;   // between a docked automap and the group display

  tesk_layout_place direction_buttons;
  tesk_layout_place hint_buttons;
  tesk_layout_place automap_frame_client;  // floating automap: its frame's client size
  tesk_layout_place automap;               // in the frame, or at (0, 0) in its floating frame
  tesk_layout_place group_display;
  tesk_layout_place fkey_buttons;
  tesk_layout_place popup_buttons;
  tesk_layout_place status_bar;
  tesk_layout_place input_window;
  tesk_layout_place status_display;
  tesk_layout_place channel_window;
  tesk_layout_place main_output;

  int direction_buttons_shown = 0;
  int hint_buttons_shown = 0;
  int fkey_buttons_shown = 0;
  int popup_buttons_shown = 0;
  int channel_window_shown = 0;
  int left = 0;          // x where the central column starts
  int central_width = 1;
};

// The layout for a client area of width x height. Every width and height in the
// result is at least 1; positions may be negative in a client area too small to
// hold the fixed-size panels. login_state 2 (playing) lets the channel window in.
tesk_layout tesk_compute_layout(int width, int height, const tesk_layout_settings& settings,
                                int login_state, const tesk_layout_panel_sizes& sizes);

// Remembers the last real client size, so a zero-sized area (a minimised
// window) is laid out at that size and a repeated size event does no work.
class tesk_client_size_memory
{
public:
  // 1 when a size event of width x height needs a new layout; stores the size
  // unless one dimension is 0.
  int size_event(int width, int height);
  // The size to lay out: the given one, or the last real one when either is 0.
  void effective_size(int width, int height, int* out_width, int* out_height) const;

  int last_width() const { return width_; }
  int last_height() const { return height_; }

private:
  int width_ = -1;       // -1 until the first size event
  int height_ = -1;
};
