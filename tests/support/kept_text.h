#pragma once
// An output display for tests: server text kept as received, and every other
// call counted, where the main output or a popup would stand.

#include "client/tags/output_sink.h"

#include <string>

// Server text kept as received (a popup's or the main output's stand-in).
class tesk_kept_text : public tesk_output_sink
{
public:
  static constexpr size_t max_kept_bytes = 1 << 20;   // older text is dropped beyond this

  void write_text(const char* text, int length) override;
  void refresh() override { refreshes++; }
  void suspend_updates() override { suspended = 1; }
  void resume_updates() override { suspended = 0; }
  void clear_scrollback() override { text.clear(); }
  int scroll_position() override { return position; }
  void disable_and_set_scroll_position(int p) override { position = p; following = 0; }
  void scroll_to_bottom() override { following = 1; }
  void reset_colors() override { colour_resets++; }
  void parse_colorflash(const char* arguments) override { last_colorflash = arguments ? arguments : ""; }

  std::string text;
  int refreshes = 0;
  int suspended = 0;
  int position = 0;
  int following = 1;
  int colour_resets = 0;
  std::string last_colorflash;
};
