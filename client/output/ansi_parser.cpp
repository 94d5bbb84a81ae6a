#include "client/output/ansi_parser.h"

#include "tesk_client_core/debug_log.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t every_byte(unsigned char b)
{
  return 0x0101010101010101ull * b;
}

// Length of the stretch of printable bytes (32..126) at the start of p, at most limit:
// eight bytes at a time while none of them stops it.
int printable_stretch(const unsigned char* p, int limit)
{
  int n = 0;
  for (; n + 8 <= limit; n += 8) {
    uint64_t x;
    memcpy(&x, p + n, 8);
    const uint64_t high = x & every_byte(0x80);
    const uint64_t below_space = (x - every_byte(0x20)) & ~x & every_byte(0x80);
    const uint64_t y = x ^ every_byte(0x7f);
    const uint64_t is_del = (y - every_byte(0x01)) & ~y & every_byte(0x80);
    if (high | below_space | is_del)
      break;
  }
  while (n < limit && p[n] >= 32 && p[n] < 127)
    n++;
  return n;
}

}  // namespace

void tesk_ansi_parser::reset()
{
  state_ = text_state;
  csi_ = 0;
  count_ = 0;
  dropped_ = 0;
  fill_ = 0;
}

void tesk_ansi_parser::flush(tesk_ansi_executor& executor)
{
  if (fill_ == 0)
    return;
  run_[fill_] = 0;
  int n = fill_;
  fill_ = 0;
  executor.ansi_text(run_, n);
}

void tesk_ansi_parser::feed(const char* data, int length, tesk_ansi_executor& executor)
{
  if (!data)
    return;
  for (int i = 0; i < length; i++) {
    unsigned char c = (unsigned char)data[i];
    if (state_ == text_state && c >= 32 && c < 127) {
      // The common case: a stretch of printable bytes is collected in one go.
      const int room = run_bytes - fill_;
      const int n = printable_stretch((const unsigned char*)data + i, length - i < room ? length - i : room);
      memcpy(run_ + fill_, data + i, n);
      fill_ += n;
      i += n - 1;
      if (fill_ >= run_bytes)
        flush(executor);
      continue;
    }
    if (state_ == text_state) {
      if (c == 27) {
        flush(executor);
        state_ = escape_state;
        csi_ = 0;
        count_ = 0;
        dropped_ = 0;
        continue;
      }
      if (c == '\n') {
        run_[fill_++] = '\n';
        flush(executor);
        executor.ansi_line_end();
        continue;
      }
      if (c != '\t' && (c < 27 || c == 127))
        continue;
      run_[fill_++] = c >= 128 ? '.' : (char)c;
      if (fill_ >= run_bytes)
        flush(executor);
      continue;
    }
    if (csi_ == 0) {
      state_ = text_state;
      if (c == '[') {
        state_ = escape_state;
        csi_ = 1;
        params_[0] = 0;
        count_ = 1;
      } else if (c == 'c') {
        executor.ansi_reset_screen();
      } else {
        tesk_log(TESK_LOG_DEBUG, "process_ansi_code(1) - got unhandled code %d.\n", c);
      }
      continue;
    }
    if (c >= '0' && c <= '9') {
      // The digits are read as hex digits: "31" becomes 0x31, the character '1'.
      if (dropped_)
        continue;
      int& param = params_[count_ - 1];
      param = param > (max_param - 9) / 16 ? max_param : param * 16 + (c - '0');
      continue;
    }
    if (c == ';') {
      // After the stream decoder has turned ";;" into ";", values are separated by it.
      if (count_ < max_params)
        params_[count_++] = 0;
      else if (dropped_ < max_param)
        dropped_++;
      continue;
    }
    state_ = text_state;
    if (c == 'm') {
      if (dropped_)
        tesk_log(TESK_LOG_DEBUG, "process_ansi_code(3) - dropped %d values past the first %d.\n", dropped_,
                 max_params);
      executor.ansi_sgr(params_, count_);
    } else {
      tesk_log(TESK_LOG_DEBUG, "process_ansi_code(2) - ignoring unhandled code %d.\n", c);
    }
  }
  flush(executor);
}
