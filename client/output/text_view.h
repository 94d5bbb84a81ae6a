#pragma once
// Everything the text control does that needs no window: the text and its lines, the
// scroll position, hit testing, the mouse selection and its copy, clicked web addresses,
// colour flashes, drag auto-scrolling and painting into a bitmap. The toolkit window
// (tesk_textctrl) only forwards events to it and carries out its requests.

#include "client/output/color_flash.h"
#include "client/output/split_view.h"
#include "client/output/text_lines.h"
#include "client/output/text_search.h"
#include "tesk_wx/bitmap.h"

#include <mutex>
#include <string>
#include <vector>

class tesk_font;

// The background of selected text.
extern const tesk_color selected_background_color;
// The backgrounds of found text: every match on screen, and the current one.
extern const tesk_color match_background_color;
extern const tesk_color current_match_background_color;
// The bar between old text and the newest lines of a split view.
extern const tesk_color split_divider_color;

// What the control asks of the display that owns it.
class tesk_text_view_owner
{
public:
  virtual ~tesk_text_view_owner() = default;
  virtual void disable_scrolling() = 0;         // freeze the view
  virtual void enable_scrolling() = 0;          // jump to the newest text and follow it
  virtual void scroll_up(int lines) = 0;
  virtual void scroll_down(int lines) = 0;
};

// What the control asks of the window around it. The defaults do nothing.
class tesk_text_view_host
{
public:
  virtual ~tesk_text_view_host() = default;
  virtual void view_repaint() {}
  virtual void view_start_animation() {}
  virtual void view_capture_mouse(int capture) { (void)capture; }
  virtual void view_copy_text(const std::string& text) { (void)text; }   // to the clipboard
  virtual void view_open_url(const char* url) { (void)url; }             // as found in the text
};

// One mouse event in window coordinates.
struct tesk_text_mouse
{
  int x = 0;
  int y = 0;
  int left_down = 0;          // the left button is held
  int any_down = 0;           // some button is held
  int other_down = 0;         // the right or middle button is held
  int left_pressed = 0;       // the left button went down (or double-clicked) now
  int left_released = 0;      // the left button came up now
  int motion = 0;
  int wheel_rotation = 0;
};

class tesk_text_view
{
public:
  static constexpr int animation_frame_ms = 15;
  static constexpr int drag_frames = 15;        // frames an auto-scroll drag keeps alive
  static constexpr int invalid_height_lines = 20;
  static constexpr int paint_piece_bytes = 1024;

  tesk_text_view();
  tesk_text_view(const tesk_text_view&) = delete;
  tesk_text_view& operator=(const tesk_text_view&) = delete;

  void set_owner(tesk_text_view_owner* owner) { owner_ = owner; }
  void set_host(tesk_text_view_host* host) { host_ = host ? host : &no_host_; }

  // Settings read at the moment of use (defaults: hot-linking on, compact mode off).
  void set_url_hotlinking(int on) { url_hotlinking_ = on; }
  void set_compact_mode(int on) { compact_mode_ = on; }

  // Font: widths of every byte and the line height from the glyphs, then a re-wrap.
  void set_display_font(tesk_font* font);
  // The same from explicit metrics, for a control without a font.
  void set_metrics(const int* widths, int line_height);
  tesk_font* display_font() const { return font_; }
  void get_character_pixel_sizes(int* width, int* height) const;
  // New window size; a width change re-wraps everything.
  void resize(int width, int height);
  int window_width() const { return width_; }
  int window_height() const { return height_; }

  void SetTextColor(const tesk_color& foreground, const tesk_color& background);
  const tesk_color& foreground() const { return foreground_; }
  const tesk_color& background() const { return background_; }
  const tesk_color& base_background() const { return base_background_; }

  // Text in the current foreground; see tesk_text_lines::append_text.
  void AppendRawText(const char* text);
  void AppendRawText(const char* text, int length);
  // Text kept alive by the caller until Clear(); pointed to instead of copied.
  void AppendLastingText(const char* text, int length);
  // Holds the lock across a burst of appends (a chunk of server text) until the result
  // goes out of scope.
  std::unique_lock<std::recursive_mutex> hold_for_appends() { return std::unique_lock<std::recursive_mutex>(lock_); }
  void Clear();
  void recalc_line_sizes();
  void set_word_wrap(int on) { lines_.set_word_wrap(on); }
  int word_wrap() const { return lines_.word_wrap(); }
  const tesk_text_lines& lines() const { return lines_; }
  int last_line() const { return lines_.last_line(); }

  // Scrolling.
  void set_top_anchored(int on) { top_anchored_ = on; }
  int top_anchored() const { return top_anchored_; }
  void set_scroll_locked(int on) { scroll_locked_ = on; }
  int scroll_locked() const { return scroll_locked_; }
  int scroll_line() const { return scroll_line_; }
  int get_visible_line_count() const;
  void ShowPosition(int position);
  int set_scrollbar_position(int position);
  void get_scrollbar_data(int* position, int* range, int* thumb) const;

  // Mouse and selection.
  void translate_xy_to_line_and_offset(int x, int y, int* line, int* offset) const;
  void mouse_event(const tesk_text_mouse& mouse);
  void mouse_capture_lost();
  int has_mouse_selection() const { return selection_active_; }
  void clear_mouse_selection();
  // The selected text as copied: newlines only after lines that ended with one.
  std::string selection_text() const;
  void copy_selection_to_clipboard();
  void get_selection(int* start_line, int* start_offset, int* end_line, int* end_offset) const;
  int url_clicked_on(int line, int offset);

  // Flashes and animation.
  void parse_colorflash(const char* args);
  // One step of the animation (frames, flashes, drag auto-scroll); 1 while it wants more.
  int animation_callback(int elapsed_ms);
  int frames_left() const { return flash_count_; }
  int autoscroll_speed() const { return autoscroll_speed_; }

  // Finding text. A new pattern (empty: none) marks every match on screen and forgets
  // the current match.
  void set_search(const char* pattern, int match_case);
  // Lines the search passes over (see tesk_text_search::line_filter); null: none.
  void set_search_skip(tesk_text_search::line_filter skip);
  const tesk_text_search& search() const { return search_; }
  // Makes the next (forward) or previous match current: after or before the current one,
  // or from the old text's last line on screen when there is none. 1 with its first line
  // in *line; 0 when the text has no match.
  int find_match(int forward, int* line);
  // 1 with the current match's first byte in *start; 0 when there is none.
  int current_match(tesk_text_place* start) const;
  // Makes the match starting at start current again, as after the text was rebuilt with
  // that match's text now at start; nothing is current if the search is off or start is
  // outside the text.
  void restore_match(tesk_text_place start);

  // Split view: while the view is frozen above the newest line, the bottom of the window
  // shows the newest lines (see split_view.h). On by default.
  void set_split_enabled(int on) { split_enabled_ = on ? 1 : 0; }
  int split_shown() const;
  tesk_split_geometry split_geometry() const { return tesk_split_layout(height_, line_height_); }
  // Lines of old text on screen: all of them, or those above the divider when split.
  int old_text_line_count() const;
  // Lines above the divider whenever the view would split (all lines when it never does).
  int split_old_line_count() const;
  // 1 when the line is drawn somewhere in the window.
  int line_on_screen(int line) const;

  // Draws the visible lines into bitmap, which is cleared with the background first.
  void paint(tesk_bitmap& bitmap);

  long long memory_bytes() const { return lines_.memory_bytes(); }

private:
  void after_append(int old_last);
  void normalise_selection();
  void copy_if_changed();
  void start_drag_animation();
  void draw_line(tesk_bitmap& bitmap, int line, int y, const std::vector<tesk_text_mark>& marks);
  void draw_marks(tesk_bitmap& bitmap, int line, int y, const std::vector<tesk_text_mark>& marks,
                  const tesk_color& colour);
  int x_of(int line, int offset) const;
  void forget_current_match();
  void mark_current_match(tesk_text_place start);
  void draw_piece(tesk_bitmap& bitmap, const char* bytes, int count, int* x, int y,
                  const tesk_color& colour, int selected);
  int line_height_ok(const char* where) const;

  // Recursive so that a burst of appends can hold it once (hold_for_appends) and each
  // append inside re-takes it without an atomic operation.
  mutable std::recursive_mutex lock_;
  tesk_text_lines lines_;
  tesk_text_view_owner* owner_ = nullptr;
  tesk_text_view_host no_host_;
  tesk_text_view_host* host_ = &no_host_;
  tesk_font* font_ = nullptr;
  int char_widths_[256];
  int line_height_ = 0;
  int width_ = 0;
  int height_ = 0;
  int last_width_ = -1;
  int url_hotlinking_ = 1;
  int compact_mode_ = 0;

  tesk_color background_{0, 0, 0};
  tesk_color base_background_{0, 0, 0};
  tesk_color foreground_{255, 255, 255};
  int top_anchored_ = 0;
  int scroll_line_ = 0;
  int scroll_locked_ = 0;
  int autoscroll_speed_ = 0;
  tesk_color_flash_list flashes_;
  int url_click_pending_ = 0;
  int mouse_captured_ = 0;
  int selection_active_ = 0;
  int sel_start_line_ = 0, sel_start_offset_ = 0, sel_end_line_ = 0, sel_end_offset_ = 0;
  int anchor_line_ = 0, anchor_offset_ = 0;
  int cursor_line_ = 0, cursor_offset_ = 0;
  // The range last put on the clipboard, so a drag copies only when it changes.
  int copied_valid_ = 0;
  int copied_[4] = {0, 0, 0, 0};

  tesk_text_search search_;
  int match_valid_ = 0;
  tesk_text_place match_;
  std::vector<tesk_text_mark> match_marks_;     // the current match, line by line
  int split_enabled_ = 1;

  int flash_shown_ = 0;
  int flash_count_ = 0;
  int flash_elapsed_ = 0;
  int flash_interval_ = animation_frame_ms;
};
