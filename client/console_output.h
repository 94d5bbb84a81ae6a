#pragma once
// The plain console as the main output display for the text routing, until
// the coloured output display takes its place: text is written, the display
// operations it cannot do yet are no-ops.

#include "client/output_sink.h"
#include "client/plain_console.h"

class tesk_console_output : public tesk_output_sink
{
public:
  explicit tesk_console_output(tesk_plain_console*& console) : console_(console) {}

  void write_text(const char* text, int length) override
  {
    if (console_)
      console_->write(text, length);
  }
  void refresh() override {}
  void suspend_updates() override {}
  void resume_updates() override {}
  void clear_scrollback() override {}
  int scroll_position() override { return 0; }
  void disable_and_set_scroll_position(int) override {}
  void scroll_to_bottom() override {}
  void reset_colors() override {}
  void parse_colorflash(const char*) override {}

private:
  tesk_plain_console*& console_;   // the frame's pointer, set once the console exists
};
