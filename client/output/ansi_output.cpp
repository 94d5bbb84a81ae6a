#include "client/output/ansi_output.h"

#include "client/output/ansi_palette.h"
#include "client/protocol/sgr_codes.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_client_core/timing_trace.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <random>

namespace {

// 1 while lines are being fed to a trigger hook: text written meanwhile is not fed again.
int trigger_disable = 0;

// The decimal number whose digits a value holds as hex digits (0x208 is 208); -1 if a
// digit is not decimal (a value cut at the parser's limit).
int decimal_value(int value)
{
  int decimal = 0;
  for (int scale = 1; value > 0; scale *= 10, value >>= 4) {
    if ((value & 15) > 9)
      return -1;
    decimal += (value & 15) * scale;
  }
  return decimal;
}

tesk_color unpack(uint32_t rgb)
{
  return tesk_color((int)(rgb >> 16) & 255, (int)(rgb >> 8) & 255, (int)rgb & 255);
}

}  // namespace

tesk_ansi_output::tesk_ansi_output(tesk_text_view& view) : view_(view)
{
  view_.set_owner(this);
  reset_colors();
}

tesk_ansi_output::~tesk_ansi_output()
{
  view_.set_owner(nullptr);
}

void tesk_ansi_output::display_socket_data(const char* data, int length)
{
  if (!data || length <= 0)
    return;
  changed = 1;
  auto hold = view_.hold_for_appends();
  parser_.feed(data, length, *this);
}

int tesk_ansi_output::end_server_stream()
{
  const int cut = parser_.in_escape();
  parser_.reset();
  return cut;
}

void tesk_ansi_output::write(const char* text)
{
  if (!text || !*text)
    return;
  if (tesk_trace_on)
    tesk_trace("local_text", (long long)strlen(text));
  flush_text(text, (int)strlen(text));
}

void tesk_ansi_output::ansi_text(const char* text, int length)
{
  flush_text(text, length);
}

void tesk_ansi_output::ansi_line_end()
{
  process_ansi_color();
}

void tesk_ansi_output::ansi_sgr(const int* values, int count)
{
  // One value is the game's own form and keeps its exact meaning.
  if (count == 1) {
    apply_value(values[0]);
    return;
  }
  for (int i = 0; i < count; i++) {
    const int value = values[i];
    if (value != sgr_foreground_extended && value != sgr_background_extended) {
      if (!change_state(value))
        tesk_log(TESK_LOG_DEBUG, "error in tesk_ansi_display::process_ansi_code() - bad value '%d'.\n", value);
      continue;
    }
    int rgb = 0;
    int used = read_extended(values + i + 1, count - i - 1, &rgb);
    if (!used) {
      // What follows belongs to the malformed colour: nothing more of it is read.
      tesk_log(TESK_LOG_DEBUG, "error in tesk_ansi_display::process_ansi_code() - bad colour after '%d'.\n",
               value);
      break;
    }
    // The pane has one background, so a background colour is read but not drawn.
    if (value == sgr_foreground_extended)
      explicit_rgb_ = rgb;
    i += used;
  }
  process_ansi_color();
}

int tesk_ansi_output::read_extended(const int* values, int count, int* rgb)
{
  if (count >= 2 && values[0] == extended_indexed) {
    int color = ansi_256_color(decimal_value(values[1]));
    if (color < 0)
      return 0;
    *rgb = color;
    return 2;
  }
  if (count >= 4 && values[0] == extended_rgb) {
    int color = 0;
    for (int k = 1; k <= 3; k++) {
      int level = decimal_value(values[k]);
      if (level < 0 || level > 255)
        return 0;
      color = color << 8 | level;
    }
    *rgb = color;
    return 4;
  }
  return 0;
}

void tesk_ansi_output::ansi_reset_screen()
{
  reset_colors();
  // Two pages' worth scrolls the old text out of view; after a short text only as
  // many lines as it had bytes, so a repeated reset cannot multiply the stored lines.
  int blank = 2 * view_.get_visible_line_count() + 1;
  if (reset_line_budget_ != no_reset_yet && reset_line_budget_ < blank)
    blank = reset_line_budget_;
  reset_line_budget_ = 0;
  for (int i = 0; i < blank; i++)
    store_text("\n", 1);
}

void tesk_ansi_output::flush_text(const char* text, int length)
{
  if (reset_line_budget_ != no_reset_yet && reset_line_budget_ < max_reset_budget)
    reset_line_budget_ += length;
  store_text(text, length);
}

void tesk_ansi_output::store_text(const char* text, int length)
{
  const int code = applied_explicit_rgb_ != no_explicit_rgb ? tesk_render_list::explicit_color
                   : applied_color_code_ < 0                ? 0
                                                            : applied_color_code_;
  const char* stored =
      runs_.append(text, length, current_rgb_, applied_attribute_ < 0 ? 0 : applied_attribute_, code);
  if (!suspended_ && stored)
    view_.AppendLastingText(stored, length);
  if (!trigger_disable)
    feed_trigger(text, length);
}

void tesk_ansi_output::feed_trigger(const char* text, int length)
{
  trigger_disable = 1;
  while (length > 0) {
    const char* newline = (const char*)memchr(text, '\n', length);
    int part = newline ? (int)(newline - text) : length;
    trigger_line_.append(text, part);
    if (!newline)
      break;
    if (tesk_trace_on) {
      int mark = tesk_trace_mark_index(trigger_line_.text(), trigger_line_.length());
      if (mark >= 0)
        tesk_trace("mark", mark);
    }
    host_->output_line_trigger(trigger_line_);
    trigger_line_.clear();
    text += part + 1;
    length -= part + 1;
  }
  trigger_disable = 0;
}

void tesk_ansi_output::force_trigger_line()
{
  if (!trigger_pending())
    return;
  trigger_disable = 1;
  host_->output_line_trigger(trigger_line_);
  trigger_line_.clear();
  trigger_disable = 0;
}

void tesk_ansi_output::apply_value(int value)
{
  if (!change_state(value))
    tesk_log(TESK_LOG_DEBUG, "error in tesk_ansi_display::process_ansi_code() - bad value '%d'.\n", value);
  process_ansi_color();
}

int tesk_ansi_output::change_state(int value)
{
  switch (value) {
    case 0:
      attribute_ = 0;
      color_code_ = 0;
      explicit_rgb_ = no_explicit_rgb;
      break;
    case 1:
      attribute_ = attribute_bold;
      break;
    case 2:
      attribute_ = attribute_dim;
      break;
    case 5:
      attribute_ = attribute_blink;
      break;
    case 7:
      attribute_ = attribute_reverse;
      break;
    case 0x22:
      attribute_ = 0;
      break;
    default:
      if (value < 0x31 || value > 0x37)
        return 0;
      color_code_ = value;
      explicit_rgb_ = no_explicit_rgb;
      break;
  }
  return 1;
}

void tesk_ansi_output::set_color(int code1, int code2)
{
  apply_value(code1);
  apply_value(code2);
}

void tesk_ansi_output::reset_colors()
{
  attribute_ = 0;
  explicit_rgb_ = no_explicit_rgb;
  color_code_ = TESK_SGR_YELLOW;
  process_ansi_color();
  color_code_ = TESK_SGR_WHITE;
  process_ansi_color();
}

void tesk_ansi_output::set_view_color(uint32_t rgb, int attribute)
{
  view_.SetTextColor(unpack(rgb), (attribute & attribute_reverse) ? tesk_color(64, 64, 64) : tesk_color());
}

void tesk_ansi_output::process_ansi_color()
{
  int group = ansi_color_group(color_code_);
  if (group < 0) {
    tesk_log(TESK_LOG_DEBUG, "error in tesk_ansi_display::process_ansi_color() - bad color '%d'?\n",
             color_code_);
    return;
  }
  int shade = (attribute_ & attribute_bold) ? 2 : (attribute_ & attribute_dim) ? 0 : 1;
  if (attribute_ == applied_attribute_ && color_code_ == applied_color_code_ &&
      explicit_rgb_ == applied_explicit_rgb_)
    return;
  current_rgb_ = (uint32_t)(explicit_rgb_ != no_explicit_rgb ? explicit_rgb_ : ansi_palette[group * 3 + shade]);
  if (!suspended_)
    set_view_color(current_rgb_, attribute_);
  applied_attribute_ = attribute_;
  applied_color_code_ = color_code_;
  applied_explicit_rgb_ = explicit_rgb_;
}

void tesk_ansi_output::force_color_reapply()
{
  applied_attribute_ = -1;
  applied_color_code_ = -1;
  process_ansi_color();
}

void tesk_ansi_output::enable_scrolling()
{
  if (following_)
    return;
  following_ = 1;
  view_.set_scroll_locked(0);
  scroll_to_bottom();
  host_->output_repaint();
  host_->output_scrollbar_update();
  host_->output_following_changed();
}

void tesk_ansi_output::disable_scrolling()
{
  if (!following_)
    return;
  if (!never_freeze_) {
    following_ = 0;
    view_.set_scroll_locked(1);
    scroll_to_bottom();
  }
  host_->output_repaint();
  host_->output_scrollbar_update();
  host_->output_following_changed();
}

void tesk_ansi_output::scroll_to_bottom()
{
  scroll_position_ = view_.last_line();
  if (view_.top_anchored())
    scroll_position_ -= view_.get_visible_line_count() - 1;
  view_.ShowPosition(scroll_position_);
}

void tesk_ansi_output::scroll_amount(int lines)
{
  const int last = view_.last_line();
  const int visible = view_.get_visible_line_count();
  // While split, the oldest lines are reached above the divider.
  const int lower = view_.top_anchored() ? 0 : std::min(visible, view_.split_old_line_count()) - 1;
  const int upper = view_.top_anchored() ? last + 1 - visible : last;
  long long position = (long long)scroll_position_ + lines;
  position = std::max(position, (long long)lower);
  position = std::min(position, (long long)upper);
  scroll_position_ = (int)position;
  if (scroll_position_ == upper && !following_)
    enable_scrolling();
  view_.ShowPosition(scroll_position_);
  host_->output_scrollbar_update();
}

int tesk_ansi_output::find(int forward)
{
  int line = 0;
  if (!view_.find_match(forward, &line))
    return 0;
  if (view_.line_on_screen(line)) {
    host_->output_repaint();
    return 1;
  }
  disable_scrolling();
  int target;
  if (view_.top_anchored())
    target = line - view_.get_visible_line_count() / 2;
  else
    target = line + view_.split_old_line_count() / 2;
  scroll_amount(target - scroll_position_);
  host_->output_repaint();
  return 1;
}

void tesk_ansi_output::scroll_up(int lines)
{
  int half = view_.get_visible_line_count() * 50 / 100;
  scroll_amount(-std::max(std::min(lines, half), 1));
}

void tesk_ansi_output::scroll_down(int lines)
{
  int half = view_.get_visible_line_count() * 50 / 100;
  scroll_amount(std::max(std::min(lines, half), 1));
}

void tesk_ansi_output::scroll_up()
{
  scroll_amount(-std::max(view_.get_visible_line_count() * 50 / 100, 1));
}

void tesk_ansi_output::scroll_down()
{
  scroll_amount(std::max(view_.get_visible_line_count() * 50 / 100, 1));
}

void tesk_ansi_output::disable_and_set_scroll_position(int position)
{
  host_->output_repaint();
  scroll_position_ = view_.set_scrollbar_position(position);
  host_->output_scrollbar_update();
}

void tesk_ansi_output::scrollbar_moved(int position)
{
  const int visible = view_.get_visible_line_count();
  const int bottom = view_.last_line() + (view_.top_anchored() ? visible : 0);
  if (bottom > visible) {
    scroll_position_ = view_.set_scrollbar_position(position);
    if (scroll_position_ < bottom && following_) {
      if (!never_freeze_) {
        following_ = 0;
        view_.set_scroll_locked(1);
        host_->output_following_changed();
      }
      host_->output_repaint();
    } else if (scroll_position_ >= bottom) {
      enable_scrolling();
    }
  } else {
    scroll_position_ = position;
    enable_scrolling();
  }
}

void tesk_ansi_output::resume_updates()
{
  if (!suspended_) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_ansi_display::resume_updates(), updates were not suspended?\n");
    return;
  }
  suspended_ = 0;
  rerender();
  host_->output_repaint();
}

void tesk_ansi_output::rerender()
{
  runs_.close_run();
  view_.Clear();
  retired_.clear();
  runs_.for_each([&](const char* text, const tesk_render_list& run) {
    set_view_color(run.rgb, run.attribute());
    view_.AppendLastingText(text, run.length);
  });
  // New text continues in the colour state of now, not in that of the last run.
  set_view_color(current_rgb_, applied_attribute_ < 0 ? 0 : applied_attribute_);
  scroll_to_bottom();
}

void tesk_ansi_output::clear_scrollback()
{
  if (suspended_) {
    if (retired_.count() == 0)
      runs_.move_to(retired_);
    else
      runs_.clear();
  } else {
    view_.Clear();
    runs_.clear();
    retired_.clear();
  }
  applied_attribute_ = -1;
  applied_color_code_ = -1;
  reset_line_budget_ = no_reset_yet;
  reset_colors();
}

void tesk_ansi_output::rebuild_without_oldest(const char* text, int length, int new_bytes)
{
  length = std::max(length, 0);
  new_bytes = std::clamp(new_bytes, 0, length);
  const int old_bytes = length - new_bytes;
  const int old_last = view_.last_line();
  tesk_text_place match;
  const int had_match = view_.current_match(&match);
  const int frozen = !following_;
  const int position = scroll_position_;
  clear_scrollback();
  // Those lines reached the hook when they first came.
  const int was_disabled = trigger_disable;
  trigger_disable = 1;
  display_socket_data(text, old_bytes);
  trigger_disable = was_disabled;
  // The rebuilt text lays out as its old lines did: all lines moved up by the same count.
  const int dropped = old_last - view_.last_line();
  if (had_match && match.line >= dropped) {
    match.line -= dropped;
    view_.restore_match(match);
  }
  if (frozen) {
    scroll_position_ = position - dropped;
    scroll_amount(0);
  }
  display_socket_data(text + old_bytes, new_bytes);
}

void tesk_ansi_output::set_line_wrap_enable(int on)
{
  view_.set_word_wrap(on);
  rerender();
}

int tesk_ansi_output::render_html_to_file(FILE* file)
{
  runs_.close_run();
  return runs_.write_html(file);
}

int tesk_ansi_output::render_text_to_file(FILE* file)
{
  runs_.close_run();
  return runs_.write_text(file);
}

long long tesk_ansi_output::generate_debug_fill_data(int lines, unsigned seed)
{
  std::minstd_rand random(seed ? seed : (unsigned)time(nullptr));
  auto below = [&](int n) { return (int)(random() % (unsigned)n); };
  long long characters = 0;
  char word[16];
  for (int line = 0; line < lines; line++) {
    int words = below(50);
    for (int w = 0; w < words; w++) {
      int size = below(10) + 2;
      for (int i = 0; i < size; i++)
        word[i] = (char)('a' + size - 1 - i);
      word[size] = ' ';
      word[size + 1] = 0;
      view_.SetTextColor(tesk_color(below(256), below(256), below(256)),
                         tesk_color(below(256), below(256), below(256)));
      view_.AppendRawText(word, size + 1);
      characters += size + 1;
    }
    view_.AppendRawText("\n", 1);
    characters++;
  }
  char summary[128];
  snprintf(summary, sizeof summary, "%lld characters written (%lld kb).\n", characters, characters / 1000);
  view_.AppendRawText(summary);
  printf("size of tesk_textctrl_chunk %5d\n", (int)sizeof(tesk_text_run));
  printf("size of tesk_textctrl_line  %5d\n", 8);
  printf("size of tesk_render_list    %5d\n", (int)sizeof(tesk_render_list));
  printf("entries in render list   %8lld\n", runs_.count());
  printf("bytes held by this pane  %8lld\n", memory_bytes());
  return characters;
}
