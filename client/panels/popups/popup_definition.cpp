#include "client/panels/popups/popup_definition.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/words.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t line_max = 5999;

// The next line ending in "\n" (cut to line_max); 0 when there is none.
int take_line(const char** cursor, std::string* line)
{
  const char* end = strchr(*cursor, '\n');
  if (!end)
    return 0;
  line->assign(*cursor, std::min((size_t)(end - *cursor), line_max));
  *cursor = end + 1;
  return 1;
}

int has_control(const std::string& text)
{
  for (unsigned char c : text)
    if (c < 32 || c == 127)
      return 1;
  return 0;
}

// Control characters become spaces (a title is shown, never interpreted).
std::string printable(const std::string& text, size_t limit)
{
  std::string out = text.substr(0, limit);
  for (char& c : out)
    if ((unsigned char)c < 32 || c == 127)
      c = ' ';
  return out;
}

int bounded_int(const char* text, int high, const char** rest)
{
  while (*text == ' ' || *text == '\t')
    text++;
  char* end = nullptr;
  long v = strtol(text, &end, 10);
  *rest = end;
  if (end == text)
    v = 1;
  return (int)std::min<long>(std::max<long>(v, 1), high);
}

}  // namespace

int tesk_parse_popup_definition(const char* data, tesk_popup_definition* out)
{
  static const char* const missing[] = {"no name", "no title", "no size", "no command"};
  std::string lines[4];
  const char* cursor = data ? data : "";
  for (int i = 0; i < 4; i++) {
    if (!take_line(&cursor, &lines[i])) {
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_popup_manager::create_window(), %s.\n", missing[i]);
      return 0;
    }
  }
  const std::string& name = lines[0];
  if (name.empty() || (int)name.size() > tesk_popup_definition::name_max || has_control(name)) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_popup_manager::create_window(), unusable name '%s'.\n",
             tesk_escaped(name.c_str()).text());
    return 0;
  }
  out->name = name;
  out->title = printable(lines[1], tesk_popup_definition::title_max);
  const char* rest = lines[2].c_str();
  out->columns = bounded_int(rest, tesk_popup_definition::max_columns, &rest);
  out->rows = bounded_int(rest, tesk_popup_definition::max_rows, &rest);
  out->command = lines[3].substr(0, tesk_popup_definition::command_max);
  out->noscroll = out->nowrap = out->menuonly = 0;
  std::string options;
  if (!take_line(&cursor, &options))
    options.assign(cursor, std::min(strlen(cursor), line_max));
  const char* w = options.c_str();
  while (w && is_word_separator(*w))
    w++;
  for (; w && *w; w = next_arg(w)) {
    if (wordcmp(w, "noscroll"))
      out->noscroll = 1;
    else if (wordcmp(w, "nowrap"))
      out->nowrap = 1;
    else if (wordcmp(w, "menuonly"))
      out->menuonly = 1;
  }
  return 1;
}
