#pragma once
// The "window_create" payload: name, title, size, refresh command and options,
// one per line. Parsed without any window; names that could not be stored,
// shown or sent back safely are refused, sizes are bounded.

#include <string>

struct tesk_popup_definition
{
  static constexpr int name_max = 99;         // what the stored record keeps; longer is refused
  static constexpr int title_max = 400;
  static constexpr int command_max = 400;     // longer is cut
  static constexpr int max_columns = 500;     // text size requests are brought into 1..max
  static constexpr int max_rows = 300;

  std::string name;
  std::string title;
  std::string command;
  int columns = 1;
  int rows = 1;
  int noscroll = 0;
  int nowrap = 0;
  int menuonly = 0;
};

// 1 with *out filled; 0 (logged, naming tesk_popup_manager::create_window) when a
// line is missing or the name is empty, too long or holds control characters.
int tesk_parse_popup_definition(const char* data, tesk_popup_definition* out);
