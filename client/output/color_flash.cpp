#include "client/output/color_flash.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/hex_digit.h"
#include "tesk_core/words.h"

#include <algorithm>

namespace {

// The duration word as a frame count of at least 1; 0 when it is not an integer.
int read_duration(const char* word, int* frames)
{
  int value = 0;
  if (!word || !is_int(word, &value))
    return 0;
  *frames = std::clamp(value, 1, tesk_color_flash_list::max_duration);
  return 1;
}

}  // namespace

tesk_color GetColorFromHexString(const char* word)
{
  int digits[6];
  for (int i = 0; i < 6; i++) {
    if (!word || !word[i] || is_word_separator(word[i])) {
      tesk_log(TESK_LOG_DEBUG, "tesk_textctrl::GetColorFromHexString() - string too short.\n");
      return tesk_color();
    }
    digits[i] = tesk_hex_digit_value(word[i]);
  }
  for (int d : digits)
    if (d < 0) {
      tesk_log(TESK_LOG_DEBUG, "tesk_textctrl::GetColorFromHexString() - string doesn't appear to be hex.\n");
      return tesk_color();
    }
  return tesk_color(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
}

int tesk_color_flash_list::parse(const char* args)
{
  if (!args)
    return 0;
  const char* start_word = args;
  while (is_word_separator(*start_word))
    start_word++;
  const char* first_word = *start_word ? next_arg(start_word) : nullptr;
  if (!first_word)
    return 0;
  const char* duration_word = next_arg(first_word);
  int frames = 0;
  if (!read_duration(duration_word, &frames)) {
    tesk_log(TESK_LOG_DEBUG, "tesk_textctrl::parse_colorflash() - bad duration.\n");
    return 0;
  }
  flash f;
  f.current = GetColorFromHexString(start_word);
  f.segments.push_back(segment{GetColorFromHexString(first_word), frames});
  long long total = frames + 1;
  const char* word = next_arg(duration_word);
  while (word && (int)f.segments.size() < max_segments) {
    const char* next_duration = next_arg(word);
    if (!read_duration(next_duration, &frames)) {
      tesk_log(TESK_LOG_DEBUG, "tesk_textctrl::parse_colorflash() - bad subsequent duration.\n");
      break;
    }
    f.segments.push_back(segment{GetColorFromHexString(word), frames});
    total += frames + 1;
    word = next_arg(next_duration);
  }
  flashes_.push_front(f);
  while ((int)flashes_.size() > max_flashes)
    flashes_.pop_back();
  return (int)std::min(total, (long long)0x7FFFFFFF);
}

tesk_color tesk_color_flash_list::evaluate(const tesk_color& base)
{
  int channel[3] = {0, 0, 0};
  int evaluated = 0;
  for (auto it = flashes_.begin(); it != flashes_.end();) {
    flash& f = *it;
    if (f.segments.empty()) {
      it = flashes_.erase(it);
      break;
    }
    const segment& s = f.segments.front();
    const long long d = s.duration, e = f.elapsed;
    const int from[3] = {f.current.red, f.current.green, f.current.blue};
    const int to[3] = {s.target.red, s.target.green, s.target.blue};
    for (int i = 0; i < 3; i++)
      channel[i] = std::max(channel[i], (int)((from[i] * (d - e) + to[i] * e) / d));
    evaluated = 1;
    if (d - e <= 0) {
      f.current = s.target;
      f.elapsed = 0;
      f.segments.pop_front();
    } else {
      f.elapsed++;
    }
    if (f.segments.empty()) {
      flashes_.erase(it);
      break;
    }
    ++it;
  }
  return evaluated ? tesk_color(channel[0], channel[1], channel[2]) : base;
}
