#pragma once
// One named popup: a small floating frame over the main frame holding a text
// display the server fills by diversion. Closing it only hides it.

#include "client/output/ansi_display.h"
#include "client/output/text_budget.h"
#include "client/tags/output_sink.h"

#include <wx/frame.h>

#include <string>

class tesk_font;
class tesk_popup_window;

// What a popup window asks of whoever controls it.
class tesk_popup_controller
{
public:
  virtual ~tesk_popup_controller() = default;
  virtual void popup_close_requested(tesk_popup_window* window) = 0;   // the close box
};

// The popup's display as a destination of the text routing, keeping a bounded amount.
class tesk_popup_sink : public tesk_output_sink
{
public:
  explicit tesk_popup_sink(tesk_ansi_display* display) : display_(display) {}

  void write_text(const char* text, int length) override;
  void refresh() override { display_->refresh_text(); }
  void suspend_updates() override { display_->suspend_updates(); }
  void resume_updates() override { display_->resume_updates(); }
  void clear_scrollback() override;
  int scroll_position() override { return display_->get_scroll_position(); }
  void disable_and_set_scroll_position(int p) override { display_->disable_and_set_scroll_position(p); }
  void scroll_to_bottom() override { display_->scroll_to_bottom(); }
  void reset_colors() override { display_->reset_colors(); }
  void parse_colorflash(const char* arguments) override { display_->text_control->view.parse_colorflash(arguments); }

  tesk_text_budget budget;

private:
  tesk_ansi_display* display_;
};

class tesk_popup_window : public wxFrame
{
public:
  static constexpr int min_display_width = 1;
  static constexpr int min_display_height = 22;

  tesk_popup_window(wxWindow* parent, const char* title, tesk_popup_controller* controller);
  ~tesk_popup_window() override;

  void set_refresh_command(const char* command) { refresh_command_ = command ? command : ""; }
  const std::string& refresh_command() const { return refresh_command_; }
  // Client size for columns x rows character cells (each at least 1), within max_w x max_h.
  void set_text_size(int columns, int rows, int max_w, int max_h);
  void change_font(tesk_font* font);
  // Places the display at (2, 0), w - 4 by h - 2.
  void resize();
  // Forgets the controller (it is going away).
  void detach() { controller_ = nullptr; }

  tesk_ansi_display* display;     // child window
  tesk_popup_sink sink;

private:
  void size_event(wxSizeEvent& event);
  void paint_event(wxPaintEvent& event);
  void erase_event(wxEraseEvent& event);
  void close_event(wxCloseEvent& event);

  tesk_popup_controller* controller_;
  std::string refresh_command_;
  wxDECLARE_EVENT_TABLE();
};
