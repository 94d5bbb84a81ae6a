#pragma once
// One channel's text: an ANSI display whose frame stays open under its tab, and
// which keeps a bounded amount of text.

#include "client/output/ansi_display.h"
#include "client/output/text_budget.h"

#include <functional>

class tesk_channel_button;

class tesk_channel_display : public tesk_ansi_display
{
public:
  tesk_channel_display(wxWindow* parent, const wxString& name, tesk_channel_button* tab);

  // Server text (ANSI included); the oldest text goes once the budget is passed.
  void add_text(const char* text, int length);
  // Every line gone (the budget too).
  void clear_text();
  // The server's stream ended (a lost connection): a sequence it cut off is forgotten,
  // in the kept text too, and a line it left unfinished is ended, so the next
  // session's chat starts in the default colours on a line of its own.
  void end_session();
  void repaint_dc(tesk_bitmap& target) override;
  // Each complete line of the channel's text, once the channel window set it.
  void single_line_trigger(Buffer& line) override;
  std::function<void(const char* line)> on_line;

  tesk_channel_button* tab;     // leaves the gap in the frame; not owned
  tesk_text_budget budget;
};
