#include "client/output/text_view.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_socket/url_extract.h"
#include "tesk_wx/font.h"

#include <algorithm>
#include <cstring>

const tesk_color selected_background_color(64, 64, 64);
const tesk_color match_background_color(96, 80, 0);
const tesk_color current_match_background_color(200, 120, 0);
const tesk_color split_divider_color(96, 96, 160);

namespace {

// Floor of a / b for b > 0.
long long floor_div(long long a, long long b)
{
  long long q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

int before(int line_a, int offset_a, int line_b, int offset_b)
{
  return line_a < line_b || (line_a == line_b && offset_a < offset_b);
}

tesk_color unpack(uint32_t rgb)
{
  return tesk_color((int)(rgb >> 16) & 255, (int)(rgb >> 8) & 255, (int)rgb & 255);
}

}  // namespace

tesk_text_view::tesk_text_view()
{
  for (int& w : char_widths_)
    w = 0;
}

int tesk_text_view::line_height_ok(const char* where) const
{
  if (line_height_ > 0)
    return 1;
  tesk_log(TESK_LOG_DEBUG, "Error in tesk_textctrl::%s(), font height %d.\n", where, line_height_);
  return 0;
}

void tesk_text_view::set_display_font(tesk_font* font)
{
  font_ = font;
  int widths[256];
  int height = 0;
  for (int c = 0; c < 256; c++)
    widths[c] = 0;
  if (font) {
    for (int c = 0; c < 256; c++)
      font->GetCharacterSize(c, &widths[c], nullptr);
    font->GetCharacterSize('f', nullptr, &height);
  }
  set_metrics(widths, compact_mode_ ? height - 1 : height);
}

void tesk_text_view::set_metrics(const int* widths, int line_height)
{
  for (int c = 0; c < 256; c++)
    char_widths_[c] = widths[c];
  line_height_ = line_height;
  lines_.set_char_widths(char_widths_);
  recalc_line_sizes();
}

void tesk_text_view::get_character_pixel_sizes(int* width, int* height) const
{
  int widest = 0;
  for (int c = 32; c <= 126; c++)
    widest = std::max(widest, char_widths_[c]);
  if (width)
    *width = widest;
  if (height)
    *height = line_height_;
}

void tesk_text_view::resize(int width, int height)
{
  width_ = width;
  height_ = height;
  if (width != last_width_) {
    last_width_ = width;
    recalc_line_sizes();
  }
  host_->view_repaint();
}

void tesk_text_view::SetTextColor(const tesk_color& foreground, const tesk_color& background)
{
  foreground_ = foreground;
  background_ = background;
  base_background_ = background;
}

void tesk_text_view::AppendRawText(const char* text)
{
  if (text)
    AppendRawText(text, (int)strlen(text));
}

void tesk_text_view::AppendRawText(const char* text, int length)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  int old_last = lines_.last_line();
  lines_.append_text(text, length, foreground_);
  after_append(old_last);
}

void tesk_text_view::AppendLastingText(const char* text, int length)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  int old_last = lines_.last_line();
  lines_.append_lasting_text(text, length, foreground_);
  after_append(old_last);
}

void tesk_text_view::after_append(int old_last)
{
  if (lines_.last_line() != old_last && !scroll_locked_ && !top_anchored_)
    scroll_line_ = lines_.last_line();
}

void tesk_text_view::Clear()
{
  clear_mouse_selection();
  std::lock_guard<std::recursive_mutex> hold(lock_);
  lines_.clear();
  scroll_line_ = 0;
  copied_valid_ = 0;
  forget_current_match();
}

void tesk_text_view::recalc_line_sizes()
{
  clear_mouse_selection();
  std::lock_guard<std::recursive_mutex> hold(lock_);
  lines_.set_wrap_width(width_);
  lines_.relayout();
  forget_current_match();
  scroll_line_ = 0;
  if (!scroll_locked_ && !top_anchored_)
    scroll_line_ = lines_.last_line();
  copied_valid_ = 0;
}

int tesk_text_view::get_visible_line_count() const
{
  if (!line_height_ok("get_visible_line_count"))
    return invalid_height_lines;
  return std::max(height_ / line_height_, 1);
}

void tesk_text_view::ShowPosition(int position)
{
  int last = lines_.last_line();
  int upper = top_anchored_ ? last : last + get_visible_line_count();
  scroll_line_ = std::clamp(position, 0, std::max(upper, 0));
  host_->view_repaint();
}

int tesk_text_view::set_scrollbar_position(int position)
{
  int last = lines_.last_line();
  int result = position;
  if (top_anchored_) {
    scroll_line_ = std::clamp(position, 0, last);
  } else {
    int visible = get_visible_line_count();
    result = position + visible;
    scroll_line_ = std::clamp(result, 0, last + visible);
  }
  host_->view_repaint();
  return result;
}

void tesk_text_view::get_scrollbar_data(int* position, int* range, int* thumb) const
{
  int visible = get_visible_line_count();
  int last = lines_.last_line();
  if (thumb)
    *thumb = visible;
  if (top_anchored_) {
    if (position)
      *position = scroll_line_;
    if (range)
      *range = last + visible + 1;
  } else {
    if (position)
      *position = scroll_line_ - visible;
    if (range)
      *range = last;
  }
}

void tesk_text_view::translate_xy_to_line_and_offset(int x, int y, int* line, int* offset) const
{
  *line = 0;
  *offset = 0;
  if (!line_height_ok("translate_xy_to_line_and_offset"))
    return;
  long long h = line_height_;
  int last = lines_.last_line();
  long long index = top_anchored_ ? std::max(scroll_line_, 0) + floor_div(y, h)
                                  : scroll_line_ + floor_div((long long)y - (height_ - h), h);
  if (split_shown()) {
    const tesk_split_geometry g = split_geometry();
    if (y >= g.divider_y)
      index = std::max((long long)last - g.live_lines + 1 + floor_div((long long)y - g.live_top, h),
                       (long long)last - g.live_lines + 1);
    else
      index = scroll_line_ + floor_div((long long)y - (g.old_bottom - h), h);
  }
  index = std::clamp(index, 0LL, (long long)last);
  *line = (int)index;
  *offset = lines_.offset_at_x(*line, x);
}

void tesk_text_view::clear_mouse_selection()
{
  selection_active_ = 0;
  sel_start_line_ = sel_start_offset_ = sel_end_line_ = sel_end_offset_ = 0;
  anchor_line_ = anchor_offset_ = cursor_line_ = cursor_offset_ = 0;
  host_->view_repaint();
}

void tesk_text_view::get_selection(int* start_line, int* start_offset, int* end_line, int* end_offset) const
{
  *start_line = sel_start_line_;
  *start_offset = sel_start_offset_;
  *end_line = sel_end_line_;
  *end_offset = sel_end_offset_;
}

void tesk_text_view::normalise_selection()
{
  if (before(cursor_line_, cursor_offset_, anchor_line_, anchor_offset_)) {
    sel_start_line_ = cursor_line_;
    sel_start_offset_ = cursor_offset_;
    sel_end_line_ = anchor_line_;
    sel_end_offset_ = anchor_offset_;
  } else {
    sel_start_line_ = anchor_line_;
    sel_start_offset_ = anchor_offset_;
    sel_end_line_ = cursor_line_;
    sel_end_offset_ = cursor_offset_;
  }
}

std::string tesk_text_view::selection_text() const
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  std::string out;
  if (!lines_.line_exists(sel_start_line_) || !lines_.line_exists(sel_end_line_)) {
    tesk_log(TESK_LOG_DEBUG, "Error in copy_selection_to_clipboard(), line %d NULL.\n",
                             lines_.line_exists(sel_start_line_) ? sel_end_line_ : sel_start_line_);
    return out;
  }
  if (sel_start_line_ == sel_end_line_) {
    lines_.append_line_text(sel_start_line_, sel_start_offset_, sel_end_offset_, out);
    return out;
  }
  lines_.append_line_text(sel_start_line_, sel_start_offset_, 0x7FFFFFFF, out);
  if (lines_.hard_newline(sel_start_line_))
    out += '\n';
  for (int line = sel_start_line_ + 1; line < sel_end_line_; line++) {
    lines_.append_line_text(line, 0, 0x7FFFFFFF, out);
    if (lines_.hard_newline(line))
      out += '\n';
  }
  lines_.append_line_text(sel_end_line_, 0, sel_end_offset_, out);
  return out;
}

void tesk_text_view::copy_selection_to_clipboard()
{
  host_->view_copy_text(selection_text());
  copied_valid_ = 1;
  copied_[0] = sel_start_line_;
  copied_[1] = sel_start_offset_;
  copied_[2] = sel_end_line_;
  copied_[3] = sel_end_offset_;
}

void tesk_text_view::copy_if_changed()
{
  if (copied_valid_ && copied_[0] == sel_start_line_ && copied_[1] == sel_start_offset_ &&
      copied_[2] == sel_end_line_ && copied_[3] == sel_end_offset_)
    return;
  copy_selection_to_clipboard();
}

int tesk_text_view::url_clicked_on(int line, int offset)
{
  if (!url_hotlinking_)
    return 0;
  if (!lines_.line_exists(line)) {
    if (line != 0)
      tesk_log(TESK_LOG_DEBUG, "Error in url_clicked_on(), null line %d.\n", line);
    return 0;
  }
  Buffer text;
  lines_.for_each_piece(line, [&](const char* bytes, int count, uint32_t) { text.append(bytes, count); });
  Buffer url;
  int start = 0, end = 0;
  if (!tesk_extract_url_from_string(url, text.text(), offset, &start, &end))
    return 0;
  host_->view_open_url(url.text());
  anchor_line_ = sel_start_line_ = line;
  anchor_offset_ = sel_start_offset_ = start;
  cursor_line_ = sel_end_line_ = line;
  cursor_offset_ = sel_end_offset_ = end;
  selection_active_ = 1;
  copy_if_changed();
  host_->view_repaint();
  url_click_pending_ = 1;
  return 1;
}

void tesk_text_view::start_drag_animation()
{
  if (flash_count_ <= 0) {
    flash_count_ = drag_frames;
    flash_interval_ = animation_frame_ms;
    flash_elapsed_ = 0;
    host_->view_start_animation();
  } else if (flash_count_ < drag_frames) {
    flash_count_ = drag_frames;
  }
}

void tesk_text_view::mouse_event(const tesk_text_mouse& mouse)
{
  autoscroll_speed_ = 0;
  if (!mouse.any_down && !mouse.wheel_rotation && !mouse.left_released)
    return;
  if (url_click_pending_) {
    if (mouse.left_released)
      url_click_pending_ = 0;
    return;
  }
  if (mouse.wheel_rotation) {
    if (owner_) {
      owner_->disable_scrolling();
      if (mouse.wheel_rotation > 0)
        owner_->scroll_up(3);
      else
        owner_->scroll_down(3);
    }
    return;
  }
  if (mouse.other_down) {
    if (owner_)
      owner_->enable_scrolling();
    return;
  }
  if (!mouse.left_down && !mouse.left_released)
    return;
  int x = mouse.x, y = mouse.y;
  if (x < 0) {
    x = width_;
    y -= line_height_;
  }
  int line = 0, offset = 0;
  translate_xy_to_line_and_offset(x, y, &line, &offset);

  if (mouse.left_pressed) {
    if (url_clicked_on(line, offset))
      return;
    selection_active_ = 0;
    anchor_line_ = cursor_line_ = line;
    anchor_offset_ = cursor_offset_ = offset;
    if (!mouse_captured_) {
      mouse_captured_ = 1;
      host_->view_capture_mouse(1);
    }
    host_->view_repaint();
    return;
  }
  if (mouse.motion && mouse.any_down) {
    cursor_line_ = line;
    cursor_offset_ = offset;
    if (mouse.y < 0 && height_ > 0) {
      autoscroll_speed_ = (int)((long long)mouse.y * line_height_ * 2 / height_);
      start_drag_animation();
      translate_xy_to_line_and_offset(0, 0, &cursor_line_, &cursor_offset_);
    } else if (mouse.y > height_ && height_ > 0) {
      autoscroll_speed_ = (int)(((long long)mouse.y - height_) * line_height_ * 2 / height_);
      start_drag_animation();
      translate_xy_to_line_and_offset(0, 2 * height_, &cursor_line_, &cursor_offset_);
    } else if ((anchor_line_ != cursor_line_ || anchor_offset_ != cursor_offset_) && owner_) {
      owner_->disable_scrolling();
    }
  }
  if (mouse.left_released && mouse_captured_) {
    mouse_captured_ = 0;
    cursor_line_ = line;
    cursor_offset_ = offset;
    host_->view_capture_mouse(0);
  }
  if (anchor_line_ != cursor_line_ || anchor_offset_ != cursor_offset_)
    selection_active_ = 1;
  else if (!selection_active_)
    return;
  normalise_selection();
  copy_if_changed();
  host_->view_repaint();
}

void tesk_text_view::mouse_capture_lost()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_textctrl::mouse_event_handler()\n");
  if (selection_active_) {
    normalise_selection();
    copy_if_changed();
    host_->view_repaint();
  }
  mouse_captured_ = 0;
  selection_active_ = 0;
}

void tesk_text_view::parse_colorflash(const char* args)
{
  int total = flashes_.parse(args);
  if (total <= 0)
    return;
  background_ = flashes_.evaluate(base_background_);
  int old = flash_count_;
  if (flash_count_ <= 0) {
    flash_count_ = total;
    flash_interval_ = animation_frame_ms;
    flash_elapsed_ = 0;
    host_->view_start_animation();
  } else if (flash_count_ < total) {
    flash_count_ = total;
  }
  if (flash_count_ != old)
    host_->view_repaint();
}

int tesk_text_view::animation_callback(int elapsed_ms)
{
  flash_elapsed_ += elapsed_ms;
  if (flash_elapsed_ >= flash_interval_) {
    if (flash_count_ > 0)
      flash_count_--;
    flash_elapsed_ = elapsed_ms < flash_interval_ ? flash_elapsed_ - flash_interval_ : 0;
  }
  if (flashes_.running())
    background_ = flashes_.evaluate(base_background_);
  if (autoscroll_speed_ != 0 && flash_count_ % 4 == 1) {
    if (flash_count_ <= 3) {
      flash_count_ = 4;
      flash_interval_ = animation_frame_ms;
    }
    if (owner_)
      owner_->disable_scrolling();
    if (autoscroll_speed_ < 0) {
      if (owner_)
        owner_->scroll_up(-autoscroll_speed_);
      translate_xy_to_line_and_offset(0, 0, &cursor_line_, &cursor_offset_);
    } else {
      if (owner_)
        owner_->scroll_down(autoscroll_speed_);
      translate_xy_to_line_and_offset(0, 4 * height_, &cursor_line_, &cursor_offset_);
    }
    if (anchor_line_ != cursor_line_ || anchor_offset_ != cursor_offset_)
      selection_active_ = 1;
    normalise_selection();
    copy_if_changed();
    host_->view_repaint();
  }
  if (flash_count_ != flash_shown_) {
    flash_shown_ = flash_count_;
    host_->view_repaint();
  }
  return flash_count_ > 0 ? 1 : 0;
}

int tesk_text_view::split_shown() const
{
  return split_enabled_ && !top_anchored_ && scroll_locked_ && scroll_line_ < lines_.last_line() &&
         split_geometry().split;
}

int tesk_text_view::old_text_line_count() const
{
  return split_shown() ? split_old_line_count() : get_visible_line_count();
}

int tesk_text_view::split_old_line_count() const
{
  const tesk_split_geometry g = split_geometry();
  if (split_enabled_ && !top_anchored_ && g.split)
    return std::max(g.old_bottom / line_height_, 1);
  return get_visible_line_count();
}

int tesk_text_view::line_on_screen(int line) const
{
  const int last = lines_.last_line();
  if (line < 0 || line > last)
    return 0;
  if (top_anchored_)
    return line >= scroll_line_ && line < scroll_line_ + get_visible_line_count();
  if (split_shown() && line > last - split_geometry().live_lines)
    return 1;
  return line <= scroll_line_ && line > scroll_line_ - old_text_line_count();
}

void tesk_text_view::forget_current_match()
{
  match_valid_ = 0;
  match_marks_.clear();
}

void tesk_text_view::set_search(const char* pattern, int match_case)
{
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    search_.set_pattern(pattern, match_case);
    forget_current_match();
  }
  host_->view_repaint();
}

void tesk_text_view::set_search_skip(tesk_text_search::line_filter skip)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  search_.set_skip(skip);
  forget_current_match();
}

void tesk_text_view::mark_current_match(tesk_text_place start)
{
  const int last = lines_.last_line();
  match_ = start;
  match_valid_ = 1;
  int remaining = search_.length();
  for (int l = start.line, offset = start.offset; remaining > 0 && l <= last; l++, offset = 0) {
    int take = std::min(remaining, lines_.line_length(l) - offset);
    if (take > 0)
      match_marks_.push_back({l, offset, offset + take});
    remaining -= std::max(take, 0);
  }
}

void tesk_text_view::restore_match(tesk_text_place start)
{
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    forget_current_match();
    if (search_.active() && lines_.line_exists(start.line) && start.offset >= 0 &&
        start.offset < lines_.line_length(start.line))
      mark_current_match(start);
  }
  host_->view_repaint();
}

int tesk_text_view::current_match(tesk_text_place* start) const
{
  if (!match_valid_)
    return 0;
  *start = match_;
  return 1;
}

int tesk_text_view::find_match(int forward, int* line)
{
  int found_any = 0;
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    const int last = lines_.last_line();
    tesk_text_place from = match_;
    if (!match_valid_) {
      // A new search starts from what the player sees: upwards from the old text's last
      // line on screen, or downwards from its first.
      int bottom = top_anchored_ ? scroll_line_ + get_visible_line_count() - 1 : scroll_line_;
      bottom = std::clamp(bottom, 0, std::max(last, 0));
      int top = top_anchored_ ? scroll_line_ : scroll_line_ - old_text_line_count() + 1;
      top = std::clamp(top, 0, std::max(last, 0));
      from.line = forward ? top : bottom;
      from.offset = forward ? -1 : 0x7FFFFFFF;
    }
    tesk_text_place found;
    forget_current_match();
    if (search_.find(lines_, from, forward, &found)) {
      found_any = 1;
      mark_current_match(found);
      *line = found.line;
    }
  }
  // Outside the lock: a host may paint at once.
  host_->view_repaint();
  return found_any;
}

void tesk_text_view::paint(tesk_bitmap& bitmap)
{
  bitmap.Clear(background_);
  if (!line_height_ok("repaint_internal"))
    return;
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const int h = line_height_;
  const int height = bitmap.GetHeight();
  const int last = lines_.last_line();
  std::vector<tesk_text_mark> marks;
  if (top_anchored_) {
    int first = std::max(scroll_line_, 0);
    search_.marks_in(lines_, first, first + height / h + 1, marks);
    int y = 0;
    for (int line = first; line <= last && y < height; line++, y += h)
      draw_line(bitmap, line, y, marks);
    return;
  }
  if (height <= 1)
    return;
  int bottom_y = height - h - 1;
  if (split_shown()) {
    const tesk_split_geometry g = split_geometry();
    const int live_first = last - g.live_lines + 1;
    search_.marks_in(lines_, live_first, last, marks);
    for (int line = std::max(live_first, 0), y = g.live_top + (std::max(live_first, 0) - live_first) * h;
         line <= last; line++, y += h)
      draw_line(bitmap, line, y, marks);
    bitmap.DrawFilledRectangle(0, g.divider_y, bitmap.GetWidth() - 1, g.divider_y + g.divider_height - 1,
                               split_divider_color);
    bottom_y = g.old_bottom - h;
  }
  search_.marks_in(lines_, scroll_line_ - bottom_y / h - 1, scroll_line_, marks);
  int y = bottom_y;
  for (int line = scroll_line_; line >= 0; line--, y -= h) {
    if (line <= last)
      draw_line(bitmap, line, y, marks);
    if (y <= 0)
      break;
  }
}

int tesk_text_view::x_of(int line, int offset) const
{
  int x = 1;
  long long index = 0;
  lines_.for_each_piece(line, [&](const char* bytes, int count, uint32_t) {
    for (int i = 0; i < count && index < offset; i++, index++)
      x += char_widths_[(unsigned char)bytes[i]];
  });
  return x;
}

void tesk_text_view::draw_marks(tesk_bitmap& bitmap, int line, int y, const std::vector<tesk_text_mark>& marks,
                                const tesk_color& colour)
{
  for (const tesk_text_mark& mark : marks) {
    if (mark.line != line || mark.to <= mark.from)
      continue;
    int x1 = x_of(line, mark.from), x2 = x_of(line, mark.to);
    bitmap.DrawFilledRectangle(x1, y, x2 - 1, y + line_height_ - 1, colour);
  }
}

void tesk_text_view::draw_line(tesk_bitmap& bitmap, int line, int y, const std::vector<tesk_text_mark>& marks)
{
  draw_marks(bitmap, line, y, marks, match_background_color);
  draw_marks(bitmap, line, y, match_marks_, current_match_background_color);
  // Selected bytes of this line: [from, to], both inclusive; none when from > to.
  long long from = 1, to = 0;
  if (selection_active_ && line >= sel_start_line_ && line <= sel_end_line_) {
    from = line == sel_start_line_ ? sel_start_offset_ : 0;
    to = line == sel_end_line_ ? sel_end_offset_ : 0x7FFFFFFFLL;
  }
  int x = 1;
  long long index = 0;
  const int right = bitmap.GetWidth();
  lines_.for_each_piece(line, [&](const char* bytes, int count, uint32_t rgb) {
    if (x >= right)
      return;
    tesk_color colour = unpack(rgb);
    long long a = std::clamp(from - index, 0LL, (long long)count);
    long long b = std::clamp(to - index + 1, a, (long long)count);
    if (from > to)
      a = b = count;
    draw_piece(bitmap, bytes, (int)a, &x, y, colour, 0);
    draw_piece(bitmap, bytes + a, (int)(b - a), &x, y, colour, 1);
    draw_piece(bitmap, bytes + b, (int)(count - b), &x, y, colour, 0);
    index += count;
  });
}

void tesk_text_view::draw_piece(tesk_bitmap& bitmap, const char* bytes, int count, int* x, int y,
                                const tesk_color& colour, int selected)
{
  char work[paint_piece_bytes + 1];
  const int right = bitmap.GetWidth();
  while (count > 0 && *x < right) {
    int n = std::min(count, paint_piece_bytes);
    memcpy(work, bytes, n);
    work[n] = 0;
    if (font_) {
      if (selected)
        bitmap.RenderText(font_, work, *x, y, colour, selected_background_color);
      else
        bitmap.RenderTextTransparent(font_, work, *x, y, colour);
    }
    for (int i = 0; i < n; i++)
      *x += char_widths_[(unsigned char)work[i]];
    bytes += n;
    count -= n;
  }
}
