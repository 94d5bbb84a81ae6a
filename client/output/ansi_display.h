#pragma once
// A complete text output pane: the text window, a vertical scroll bar and a thin frame
// that flashes or turns red while the view is frozen. What the pane does with text is in
// tesk_ansi_output; this window lays the parts out, paints the frame and turns scroll-bar
// and wheel events into scrolling.

#include "client/output/ansi_output.h"
#include "client/output/textctrl.h"
#include "client/widgets/embedded_window.h"

#include <wx/scrolbar.h>

#include <cstdio>
#include <memory>

class tesk_ansi_display;
class tesk_find_bar;

// The pane's scroll bar; it hands the keyboard focus back like the text window does.
class tesk_ansi_scrollbar : public wxScrollBar
{
public:
  tesk_ansi_scrollbar(tesk_ansi_display* owner, int id);
  void OnFocusGot(wxFocusEvent& event);
  void scroll_event(wxScrollEvent& event);
  void wheel_event(wxMouseEvent& event);

private:
  tesk_ansi_display* owner_;
  wxDECLARE_EVENT_TABLE();
};

class tesk_ansi_display : public tesk_embedded_window, protected tesk_ansi_output_host
{
public:
  static constexpr int newbie_flash_frames = 16;
  static constexpr int newbie_flash_ms = 200;

  tesk_ansi_display(wxWindow* parent, int id, const wxString& name);
  ~tesk_ansi_display() override;

  tesk_textctrl* text_control;                  // child window; its view holds the text
  tesk_ansi_scrollbar* scroll_bar;
  int border = 1;                               // inset the text by 2 and draw the frame

  // Writing (server text, local text, colours).
  void display_socket_data(const char* data, int length) { output->display_socket_data(data, length); }
  int end_server_stream() { return output->end_server_stream(); }
  void write(const char* text) { output->write(text); }
  void set_color(int code1, int code2) { output->set_color(code1, code2); }
  void reset_colors() { output->reset_colors(); }
  int is_changed() const { return output->changed; }
  void clear_changed() { output->changed = 0; }

  // Following and scrolling.
  void enable_scrolling() { output->enable_scrolling(); }
  void disable_scrolling() { output->disable_scrolling(); }
  int scrolling_enabled() const { return output->is_following(); }
  void scroll_up(int lines) { output->scroll_up(lines); }
  void scroll_down(int lines) { output->scroll_down(lines); }
  void scroll_up() { output->scroll_up(); }
  void scroll_down() { output->scroll_down(); }
  void scroll_to_bottom() { output->scroll_to_bottom(); }
  void disable_and_set_scroll_position(int position) { output->disable_and_set_scroll_position(position); }
  int get_scroll_position() const;
  void set_scrollbar_enable(int on);
  int get_scrollbar_width() const;
  void refresh();                                // frame and text
  void refresh_text();                           // text and scroll bar
  void update_scrollbar();

  // Rebuilding and saving.
  void suspend_updates() { output->suspend_updates(); }
  void resume_updates() { output->resume_updates(); }
  void rerender() { output->rerender(); }
  void clear_scrollback() { output->clear_scrollback(); }
  void set_line_wrap_enable(int on) { output->set_line_wrap_enable(on); }
  int render_html_to_file(FILE* file) { return output->render_html_to_file(file); }
  int render_text_to_file(FILE* file) { return output->render_text_to_file(file); }
  void change_font(tesk_font* font);
  void set_initial_font(tesk_font* font) { text_control->set_display_font(font); }

  // Triggers, flashing and the stress fill.
  int trigger_pending() const { return output->trigger_pending(); }
  void force_trigger_line() { output->force_trigger_line(); }
  virtual void single_line_trigger(Buffer& line) { (void)line; }
  void start_newbie_demo_mode_flashing();
  void generate_debug_fill_data() { output->generate_debug_fill_data(); }

  // The find bar along the pane's bottom, made when first opened; text (may be empty) is
  // searched for at once. Closing it keeps the view where the player left it.
  void open_find_bar(const char* text);
  void close_find_bar();
  int find_bar_shown() const;
  tesk_find_bar* find_bar() const { return find_bar_; }

  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& target) override;
  int animation_callback(int elapsed_ms) override;

  void handle_scroll_event(int position);        // the thumb moved to position
  void mouseWheelEvent(wxMouseEvent& event);
  void OnFocusGot(wxFocusEvent& event);

  std::unique_ptr<tesk_ansi_output> output;      // the pane's text logic

protected:
  void output_line_trigger(Buffer& line) override { single_line_trigger(line); }
  void output_scrollbar_update() override { update_scrollbar(); }
  void output_repaint() override { refresh(); }
  void output_following_changed() override;
  int scrollbar_enabled = 1;
  void base_layout();
  // Sizes the text, the scroll bar and the find bar to the client area.
  void place_children();
  tesk_find_bar* find_bar_ = nullptr;

private:
  // The frame as last drawn into the pane's bitmap: a paint while text floods in redraws
  // it only when its look or the bitmap changed.
  struct frame_look
  {
    const tesk_bitmap* bitmap = nullptr;
    int width = 0, height = 0, scale = 0, text_width = 0;
    tesk_color inner, outer;
    int same_as(const frame_look& o) const
    {
      return bitmap == o.bitmap && width == o.width && height == o.height && scale == o.scale &&
             text_width == o.text_width && inner == o.inner && outer == o.outer;
    }
  };
  frame_look frame_drawn_;

  wxDECLARE_EVENT_TABLE();
};
