#pragma once
// An ANSI display (the main output or a popup's) as a destination of the
// server text routing.

#include "client/output/ansi_display.h"
#include "client/output/textctrl.h"
#include "client/tags/output_sink.h"

class tesk_display_sink : public tesk_output_sink
{
public:
  explicit tesk_display_sink(tesk_ansi_display* display = nullptr) : display_(display) {}
  void set_display(tesk_ansi_display* display) { display_ = display; }

  void write_text(const char* text, int length) override { display_->display_socket_data(text, length); }
  void refresh() override { display_->refresh_text(); }
  void suspend_updates() override { display_->suspend_updates(); }
  void resume_updates() override { display_->resume_updates(); }
  void clear_scrollback() override { display_->clear_scrollback(); }
  int scroll_position() override { return display_->get_scroll_position(); }
  void disable_and_set_scroll_position(int p) override { display_->disable_and_set_scroll_position(p); }
  void scroll_to_bottom() override { display_->scroll_to_bottom(); }
  void reset_colors() override { display_->reset_colors(); }
  void parse_colorflash(const char* arguments) override { display_->text_control->view.parse_colorflash(arguments); }

private:
  tesk_ansi_display* display_;
};
