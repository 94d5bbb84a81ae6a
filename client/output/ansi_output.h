#pragma once
// Everything an output pane does with text that needs no window: the ANSI interpreter
// with its colour state, the render list and rebuilding from it, saving it, the line
// feed to the trigger hook, following the newest text or staying frozen, and relative
// scrolling. It drives a tesk_text_view; the window (tesk_ansi_display) carries out
// its repaint and scroll-bar requests.

#include "client/output/ansi_parser.h"
#include "client/output/render_list.h"
#include "client/output/text_view.h"
#include "tesk_core/buffer.h"

#include <cstdio>

// What the output asks of the window around it. The defaults do nothing.
class tesk_ansi_output_host
{
public:
  virtual ~tesk_ansi_output_host() = default;
  virtual void output_line_trigger(Buffer& line) { (void)line; }   // every complete line
  virtual void output_scrollbar_update() {}
  virtual void output_repaint() {}                                 // frame and text
  virtual void output_following_changed() {}                       // e.g. the status bar
};

class tesk_ansi_output : public tesk_ansi_executor, public tesk_text_view_owner
{
public:
  static constexpr int attribute_blink = 2;
  static constexpr int attribute_bold = 4;
  static constexpr int attribute_dim = 8;
  static constexpr int attribute_reverse = 16;
  static constexpr int debug_fill_lines = 100000;
  // Values of a sequence, as the parser reads them (digits as hex digits).
  static constexpr int sgr_foreground_extended = 0x38;   // 38;5;index or 38;2;r;g;b
  static constexpr int sgr_background_extended = 0x48;   // 48;5;index or 48;2;r;g;b
  static constexpr int extended_indexed = 5;
  static constexpr int extended_rgb = 2;
  static constexpr int no_explicit_rgb = -1;

  explicit tesk_ansi_output(tesk_text_view& view);
  tesk_ansi_output(const tesk_ansi_output&) = delete;
  tesk_ansi_output& operator=(const tesk_ansi_output&) = delete;
  ~tesk_ansi_output() override;

  void set_host(tesk_ansi_output_host* host) { host_ = host ? host : &no_host_; }
  tesk_text_view& view() { return view_; }

  // Writing.
  void display_socket_data(const char* data, int length);   // server text with escapes
  int end_server_stream();                                   // drops a sequence a lost connection cut off; 1 if one was
  void write(const char* text);                              // local text, no escapes
  void set_color(int code1, int code2);                      // two SGR values in turn
  void reset_colors();
  void process_ansi_color();
  void force_color_reapply();                                // sets the view's colour again
  int changed = 0;                                           // set by every non-empty write

  // Following and scrolling.
  void enable_scrolling() override;
  void disable_scrolling() override;
  void scroll_up(int lines) override;
  void scroll_down(int lines) override;
  void scroll_up();                                          // half a page
  void scroll_down();
  void scroll_amount(int lines);
  void scroll_to_bottom();
  void disable_and_set_scroll_position(int position);
  // The scroll bar's thumb was moved to position.
  void scrollbar_moved(int position);
  int is_following() const { return following_; }
  // Makes the view's next (forward) or previous match current and brings it into sight,
  // freezing the view when it has to move; 1 when there was a match.
  int find(int forward);
  int scroll_position() const { return scroll_position_; }
  void set_never_freeze(int on) { never_freeze_ = on; }

  // Rebuilding and saving.
  void suspend_updates() { suspended_ = 1; }
  void resume_updates();
  int is_suspended() const { return suspended_; }
  void rerender();
  void clear_scrollback();
  // Rebuilds the pane from text after its oldest text was dropped: all but the last
  // new_bytes of text is the end of what the pane shows now. That part is not fed to the
  // line hook again, and a frozen place and the current match stay on their text (the
  // match is forgotten if its text was dropped); then the new bytes are written as usual.
  void rebuild_without_oldest(const char* text, int length, int new_bytes);
  void set_line_wrap_enable(int on);
  int render_html_to_file(FILE* file);                       // 1 when all was written
  int render_text_to_file(FILE* file);
  const tesk_render_runs& render_runs() const { return runs_; }

  // Triggers.
  int trigger_pending() const { return trigger_line_.length() > 0; }
  void force_trigger_line();

  // Fills the view with lines random words in random colours; returns characters written.
  long long generate_debug_fill_data(int lines = debug_fill_lines, unsigned seed = 0);

  // The colour state now.
  int attribute() const { return attribute_; }
  int color_code() const { return color_code_; }
  // 0xRRGGBB set by a 256-colour or 24-bit sequence, or no_explicit_rgb.
  int explicit_rgb() const { return explicit_rgb_; }
  long long memory_bytes() const { return runs_.memory_bytes() + view_.memory_bytes(); }

private:
  void ansi_text(const char* text, int length) override;
  void ansi_line_end() override;
  void ansi_sgr(const int* values, int count) override;
  void ansi_reset_screen() override;
  void flush_text(const char* text, int length);
  // flush_text without earning reset lines.
  void store_text(const char* text, int length);
  void feed_trigger(const char* text, int length);
  void apply_value(int value);
  // Changes the colour state by one value without applying it; 0 for a value it does not know.
  int change_state(int value);
  // Reads the arguments after 38 or 48; the number of values used, 0 when malformed.
  int read_extended(const int* values, int count, int* rgb);
  void set_view_color(uint32_t rgb, int attribute);

  tesk_text_view& view_;
  tesk_ansi_output_host no_host_;
  tesk_ansi_output_host* host_ = &no_host_;
  tesk_ansi_parser parser_;
  Buffer trigger_line_;
  int attribute_ = 0;
  int applied_attribute_ = -1;
  int color_code_ = 0;
  int applied_color_code_ = -1;
  int explicit_rgb_ = no_explicit_rgb;
  int applied_explicit_rgb_ = no_explicit_rgb;
  uint32_t current_rgb_ = 0xffffff;
  int suspended_ = 0;
  int following_ = 1;
  int scroll_position_ = 0;
  int never_freeze_ = 0;
  // Blank lines the next reset may add: the bytes of text stored since the last reset
  // (no_reset_yet: a whole page). Two bytes of ESC c can then never store more lines
  // than the text they scroll away, however often the stream repeats them.
  static constexpr int no_reset_yet = -1;
  static constexpr int max_reset_budget = 1 << 24;
  int reset_line_budget_ = no_reset_yet;
  tesk_render_runs runs_;
  // Text of a list cleared while suspended: the view may still point into it until the
  // rebuild on resuming.
  tesk_render_runs retired_;
};
