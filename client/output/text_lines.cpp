#include "client/output/text_lines.h"

#include <cstring>

const char eascii_lookup_table[128] = {
    'E', ' ', '\'', 'f', '"', '-', 't', 't', '^', '%', 'S', '<', 'O', ' ', 'Z', ' ',
    ' ', '\'', '\'', '"', '"', '*', '-', '-', '~', ' ', 's', '>', 'o', ' ', 'z', 'Y',
    ' ', '!', 'c', 'L', 'o', 'Y', '|', 'S', '-', 'C', 'a', '<', '!', '-', 'R', '-',
    'o', 'x', '2', '3', '\'', 'u', 'P', '.', '.', '1', 'o', '>', ' ', ' ', ' ', '?',
    'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 'x', 'O', 'U', 'U', 'U', 'U', 'Y', 'P', 'S',
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
    'o', 'n', 'o', 'o', 'o', 'o', 'o', '/', 'o', 'u', 'u', 'u', 'u', 'y', 'p', 'y',
};

namespace {

constexpr uint64_t every_byte(unsigned char b)
{
  return 0x0101010101010101ull * b;
}

// 1 when text has no tab and no byte 128..255, so it is kept as it is: eight bytes at a time.
int needs_no_change(const char* text, int length)
{
  uint64_t found = 0;
  int i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t x;
    memcpy(&x, text + i, 8);
    const uint64_t tabs = x ^ every_byte('\t');
    found |= x | ((tabs - every_byte(0x01)) & ~tabs);
  }
  for (; i < length; i++) {
    const unsigned char c = (unsigned char)text[i];
    found |= c == '\t' ? 0x80 : c;
  }
  return (found & every_byte(0x80)) == 0;
}

uint32_t pack(const tesk_color& c)
{
  return ((uint32_t)(c.red & 255) << 16) | ((uint32_t)(c.green & 255) << 8) | (uint32_t)(c.blue & 255);
}

}  // namespace

tesk_text_lines::tesk_text_lines()
{
  for (int& w : widths_)
    w = 0;
  clear();
}

void tesk_text_lines::set_char_widths(const int* widths)
{
  for (int i = 0; i < 256; i++)
    widths_[i] = widths[i];
}

void tesk_text_lines::append_text(const char* text, int length, const tesk_color& color)
{
  append_piece(text, length, pack(color), 0);
}

void tesk_text_lines::append_lasting_text(const char* text, int length, const tesk_color& color)
{
  append_piece(text, length, pack(color), 1);
}

void tesk_text_lines::append_piece(const char* text, int length, uint32_t rgb, int lasting)
{
  if (!text || length <= 0)
    return;
  if (at_start_) {
    while (length > 0 && *text == '\n') {
      text++;
      length--;
    }
    // Text that was only newlines leaves the top still empty: keep dropping them.
    if (length == 0)
      return;
    at_start_ = 0;
  }
  const int plain = needs_no_change(text, length);
  if (plain) {
    const char* newline = (const char*)memrchr(text, '\n', length);
    const char* cr = (const char*)memrchr(text, '\r', length);
    const char* last = !cr || (newline && newline > cr) ? newline : cr;
    set_column(last ? text + length - 1 - last : (long long)column_ + length);
  }
  if (plain && lasting) {
    add_run(text, (uint32_t)length, rgb);
    return;
  }
  if (plain) {
    char* target = own_.reserve(length);
    memcpy(target, text, length);
    own_.commit(target, length);
    add_run(target, (uint32_t)length, rgb);
    return;
  }
  // Expanded copies go into the own store in bounded pieces, each one contiguous.
  constexpr int piece_bytes = 4096;
  int done = 0;
  while (done < length) {
    char* target = own_.reserve(piece_bytes + tab_stop);
    int used = 0;
    while (done < length && used < piece_bytes) {
      unsigned char c = (unsigned char)text[done++];
      if (c == '\t') {
        int end = column_ / tab_stop * tab_stop + tab_stop;
        while (column_ < end) {
          target[used++] = ' ';
          column_++;
        }
        set_column(column_);
      } else if (c == '\n' || c == '\r') {
        target[used++] = (char)c;
        column_ = 0;
      } else {
        target[used++] = c >= 128 ? eascii_lookup_table[c - 128] : (char)c;
        set_column((long long)column_ + 1);
      }
    }
    own_.commit(target, used);
    add_run(target, (uint32_t)used, rgb);
  }
}

// Only the column's place between tab stops matters, so a very long line keeps it small.
void tesk_text_lines::set_column(long long column)
{
  if (column > max_column)
    column = max_column - tab_stop + column % tab_stop;
  column_ = (int)column;
}

namespace {

int only_newlines(const char* text, uint32_t length)
{
  for (uint32_t i = 0; i < length; i++)
    if (text[i] != '\n')
      return 0;
  return 1;
}

}  // namespace

// A newline's colour is never shown, so newlines join the run before them whatever its
// colour: a line's closing newline costs no run of its own.
void tesk_text_lines::add_run(const char* text, uint32_t length, uint32_t rgb)
{
  if (length == 0)
    return;
  if (follows_last_chunk(text)) {
    text_chunk& chunk = chunks_.back();
    const tesk_text_run& last = runs_.back();
    uint32_t from = chunk.end - last.offset;
    if ((last.rgb == rgb || only_newlines(text, length)) && length <= max_run_bytes - from &&
        length <= max_chunk_bytes - chunk.end) {
      chunk.end += length;
      layout((uint32_t)runs_.size() - 1, chunk.text + last.offset, from, from + length);
      return;
    }
  }
  while (length > max_run_bytes) {
    add_run(text, max_run_bytes, rgb);
    text += max_run_bytes;
    length -= max_run_bytes;
  }
  if (follows_last_chunk(text) && length <= max_chunk_bytes - chunks_.back().end) {
    text_chunk& chunk = chunks_.back();
    runs_.push_back(tesk_text_run{chunk.end, rgb});
    chunk.end += length;
  } else {
    chunks_.push_back(text_chunk{text, (uint32_t)runs_.size(), length});
    runs_.push_back(tesk_text_run{0, rgb});
  }
  layout((uint32_t)runs_.size() - 1, text, 0, length);
}

int tesk_text_lines::follows_last_chunk(const char* text) const
{
  return !chunks_.empty() && chunks_.back().text + chunks_.back().end == text;
}

uint32_t tesk_text_lines::chunk_of(uint32_t run) const
{
  uint32_t low = 0;
  uint32_t high = (uint32_t)chunks_.size();
  while (high - low > 1) {
    uint32_t middle = low + (high - low) / 2;
    if (chunks_[middle].first_run <= run)
      low = middle;
    else
      high = middle;
  }
  return low;
}

uint32_t tesk_text_lines::run_end(uint32_t run, uint32_t chunk) const
{
  uint32_t next_chunk_run = chunk + 1 < chunks_.size() ? chunks_[chunk + 1].first_run : (uint32_t)runs_.size();
  return run + 1 < next_chunk_run ? runs_[run + 1].offset : chunks_[chunk].end;
}

void tesk_text_lines::new_line(uint32_t run, uint32_t offset)
{
  lines_.push_back(line_start{run, offset});
  width_ = 0;
  bytes_ = 0;
  unbreakable_ = 0;
  has_space_ = 0;
}

// Breaking follows the first byte at which the line reaches the wrap width: after the
// last space or tab before it, else right before it; a line whose first character alone
// is too wide is never broken.
void tesk_text_lines::layout(uint32_t run, const char* text, uint32_t from, uint32_t to)
{
  const int wrapping = word_wrap_ && wrap_width_ > 0;
  const long long limit = wrap_width_;
  constexpr long long never = 0x7FFFFFFFFFFFFFFFll;
  // The last line's state lives in locals while the bytes are walked: stores through
  // this would otherwise be redone for every byte, as the text could alias them.
  long long width = width_;
  long long bytes = bytes_;
  int unbreakable = unbreakable_;
  int has_space = has_space_;
  line_start after_space = after_space_;
  long long space_width = space_width_;
  long long space_bytes = space_bytes_;
  // The width at which the line must break: never while it cannot be broken.
  long long break_at = wrapping && !unbreakable ? limit : never;
  for (uint32_t i = from; i < to; i++) {
    unsigned char c = (unsigned char)text[i];
    if (c == '\n') {
      lines_.back().offset |= hard_bit;
      lines_.push_back(line_start{run, i + 1});
      width = 0;
      bytes = 0;
      unbreakable = 0;
      has_space = 0;
      break_at = wrapping ? limit : never;
      continue;
    }
    long long w = widths_[c];
    width += w;
    bytes++;
    if (width >= break_at) {
      if (has_space) {
        lines_.push_back(after_space);
        width -= space_width;
        bytes -= space_bytes;
        has_space = 0;
      }
      if (width >= limit) {
        if (bytes == 1) {
          unbreakable = 1;
        } else {
          lines_.push_back(line_start{run, i});
          has_space = 0;
          width = w;
          bytes = 1;
          unbreakable = w >= limit;
        }
      }
      break_at = unbreakable ? never : limit;
    }
    if (c == ' ' || c == '\t') {
      has_space = 1;
      after_space = line_start{run, i + 1};
      space_width = width;
      space_bytes = bytes;
    }
  }
  width_ = width;
  bytes_ = bytes;
  unbreakable_ = unbreakable;
  has_space_ = has_space;
  after_space_ = after_space;
  space_width_ = space_width;
  space_bytes_ = space_bytes;
}

void tesk_text_lines::clear()
{
  runs_.clear();
  chunks_.clear();
  lines_.clear();
  own_.clear();
  column_ = 0;
  at_start_ = 1;
  new_line(0, 0);
}

void tesk_text_lines::relayout()
{
  lines_.clear();
  new_line(0, 0);
  uint32_t chunks = (uint32_t)chunks_.size();
  for (uint32_t c = 0; c < chunks; c++) {
    const text_chunk& chunk = chunks_[c];
    uint32_t next_run = c + 1 < chunks ? chunks_[c + 1].first_run : (uint32_t)runs_.size();
    for (uint32_t r = chunk.first_run; r < next_run; r++) {
      uint32_t offset = runs_[r].offset;
      layout(r, chunk.text + offset, 0, run_end(r, c) - offset);
    }
  }
}

void tesk_text_lines::line_bounds(int line, line_start* start, line_start* end) const
{
  *start = lines_[line];
  start->offset &= ~hard_bit;
  if (line + 1 < (int)lines_.size()) {
    *end = lines_[line + 1];
    end->offset &= ~hard_bit;
  } else {
    *end = line_start{(uint32_t)runs_.size(), 0};
  }
}

int tesk_text_lines::hard_newline(int line) const
{
  return line_exists(line) && (lines_[line].offset & hard_bit) ? 1 : 0;
}

int tesk_text_lines::line_length(int line) const
{
  long long total = 0;
  for_each_piece(line, [&](const char*, int count, uint32_t) { total += count; });
  return total > 0x7FFFFFFF ? 0x7FFFFFFF : (int)total;
}

int tesk_text_lines::offset_at_x(int line, int x) const
{
  long long target = x > 0 ? x : 0;
  long long width = 0;
  long long index = 0;
  long long found = -1;
  for_each_piece(line, [&](const char* bytes, int count, uint32_t) {
    for (int i = 0; i < count && found < 0; i++, index++) {
      width += widths_[(unsigned char)bytes[i]];
      if (width >= target)
        found = index;
    }
  });
  long long result = found >= 0 ? found : index;
  return result > 0x7FFFFFFF ? 0x7FFFFFFF : (int)result;
}

void tesk_text_lines::append_line_text(int line, int from, int to, std::string& out) const
{
  if (from < 0)
    from = 0;
  long long index = 0;
  for_each_piece(line, [&](const char* bytes, int count, uint32_t) {
    long long a = from > index ? from - index : 0;
    long long b = to - index + 1 < count ? to - index + 1 : count;
    if (b > a)
      out.append(bytes + a, (size_t)(b - a));
    index += count;
  });
}

std::string tesk_text_lines::all_text() const
{
  std::string out;
  for (const text_chunk& chunk : chunks_)
    out.append(chunk.text, chunk.end);
  return out;
}

long long tesk_text_lines::memory_bytes() const
{
  return (long long)runs_.size() * sizeof(tesk_text_run) + (long long)chunks_.size() * sizeof(text_chunk) +
         (long long)lines_.size() * sizeof(line_start) + own_.bytes_allocated();
}
