#include "client/speech/speech_queue.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr int max_repeat = 3;

// Length of the escape sequence at text (ESC already seen), so it is skipped whole.
int escape_length(const char* text)
{
  int n = 1;
  if (text[n] == '[') {
    n++;
    while (text[n] && !(text[n] >= 0x40 && text[n] <= 0x7e))
      n++;
    return text[n] ? n + 1 : n;
  }
  return text[n] ? n + 1 : n;
}

}  // namespace

int tesk_speech_clean_line(const char* line, std::string& out)
{
  out.clear();
  if (!line)
    return 0;
  int has_words = 0;
  int repeat = 0;
  char previous = 0;
  for (const char* p = line; *p && (int)out.size() < tesk_speech_queue::max_line_bytes;) {
    unsigned char c = (unsigned char)*p;
    if (c == 0x1b) {
      p += escape_length(p);
      continue;
    }
    p++;
    if (c == '\t')
      c = ' ';
    if (c < 32 || c == 127 || c >= 128)
      continue;
    if (c == ' ' && (out.empty() || previous == ' '))
      continue;
    repeat = (char)c == previous ? repeat + 1 : 1;
    previous = (char)c;
    if (repeat > max_repeat)
      continue;
    if (isalnum(c))
      has_words = 1;
    out += (char)c;
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return has_words;
}

void tesk_speech_queue::add(const char* line)
{
  std::string words;
  if (!tesk_speech_clean_line(line, words))
    return;
  lines_.push_back(words);
  while ((int)lines_.size() > max_waiting_lines) {
    lines_.pop_front();
    skipped_++;
  }
}

void tesk_speech_queue::clear()
{
  lines_.clear();
  skipped_ = 0;
}

int tesk_speech_queue::take(Buffer& out)
{
  out.clear();
  if (lines_.empty())
    return 0;
  if (skipped_ > 0) {
    char note[64];
    snprintf(note, sizeof note, "%d line%s skipped. ", skipped_, skipped_ == 1 ? "" : "s");
    out.append(note);
  }
  for (size_t i = 0; i < lines_.size(); i++) {
    if (i)
      out.append(" ");
    out.append(lines_[i].c_str());
  }
  lines_.clear();
  skipped_ = 0;
  return 1;
}
