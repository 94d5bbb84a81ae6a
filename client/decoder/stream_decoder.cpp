#include "client/decoder/stream_decoder.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char byte_bell = 0x07;
constexpr unsigned char byte_carriage_return = 0x0D;
constexpr unsigned char byte_escape = ';';
constexpr unsigned char telnet_iac = 255;
constexpr unsigned char telnet_will = 251;
constexpr unsigned char telnet_wont = 252;
constexpr unsigned char telnet_do = 253;
constexpr unsigned char telnet_dont = 254;
constexpr unsigned char telnet_option_echo = 1;

// Tag names escaped for the log: four bytes per input byte at most.
constexpr int escaped_name_capacity = 4 * (tesk_stream_decoder::max_tag_name_length + 1) + 1;

const char* escape_name(const char* name, char (&out)[escaped_name_capacity])
{
  return tesk_log_escape(name, out, escaped_name_capacity);
}

// Bytes of a chunk shown with a stray-semicolon warning: enough to see the fault,
// bounded so that a stream full of them cannot swell the log.
constexpr int max_logged_excerpt = 256;
constexpr int escaped_excerpt_capacity = 4 * max_logged_excerpt + 1;

// The first count bytes (at most max_logged_excerpt) escaped for the log; embedded
// NUL bytes are shown as \x00 instead of ending the text.
const char* escape_chunk(const char* bytes, int count, char* out, int capacity)
{
  char raw[max_logged_excerpt + 1];
  int length = count < max_logged_excerpt ? count : max_logged_excerpt;
  memcpy(raw, bytes, length);
  raw[length] = 0;
  int used = 0;
  out[0] = 0;
  for (int i = 0;;) {
    tesk_log_escape(raw + i, out + used, capacity - used);
    used += (int)strlen(out + used);
    i += (int)strlen(raw + i);
    if (i >= length || used + 4 > capacity - 1)
      break;
    memcpy(out + used, "\\x00", 5);
    used += 4;
    i++;
  }
  return out;
}

// First byte in [p, end) equal to a, b or c, or end. Sixteen bytes per step
// where the processor allows: the text and tag data paths rest on this.
const unsigned char* find_any_of(const unsigned char* p, const unsigned char* end, unsigned char a,
                                 unsigned char b, unsigned char c)
{
#if defined(__SSE2__)
  const __m128i wanted_a = _mm_set1_epi8((char)a);
  const __m128i wanted_b = _mm_set1_epi8((char)b);
  const __m128i wanted_c = _mm_set1_epi8((char)c);
  while (end - p >= 16) {
    __m128i block = _mm_loadu_si128((const __m128i*)p);
    __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, wanted_a),
                                             _mm_cmpeq_epi8(block, wanted_b)),
                                _mm_cmpeq_epi8(block, wanted_c));
    int mask = _mm_movemask_epi8(hits);
    if (mask)
      return p + __builtin_ctz((unsigned)mask);
    p += 16;
  }
#endif
  for (; p < end; p++)
    if (*p == a || *p == b || *p == c)
      return p;
  return end;
}

}  // namespace

// The text collected during one call; handed to the display in runs of at most
// max_text_run bytes and always emptied before the call returns.
class tesk_stream_decoder::text_run
{
public:
  explicit text_run(tesk_stream_executor& executor) : executor_(executor) {}

  void append(const char* bytes, int count)
  {
    while (count > 0) {
      int room = max_text_run - length_;
      int piece = count < room ? count : room;
      memcpy(bytes_ + length_, bytes, piece);
      length_ += piece;
      bytes += piece;
      count -= piece;
      if (length_ == max_text_run)
        flush();
    }
  }
  void append(char c) { append(&c, 1); }
  void flush()
  {
    if (length_ == 0)
      return;
    bytes_[length_] = 0;
    int length = length_;
    length_ = 0;
    executor_.display_socket_data(bytes_, length);
  }

private:
  tesk_stream_executor& executor_;
  char bytes_[max_text_run + 1];
  int length_ = 0;
};

tesk_stream_decoder::tesk_stream_decoder(tesk_stream_executor& executor) : executor_(executor) {}

void tesk_stream_decoder::reset()
{
  state_ = state_text;
  empty_names();
  count_ = 0;
}

void tesk_stream_decoder::resume_text()
{
  state_ = state_text;
}

void tesk_stream_decoder::empty_names()
{
  start_name_[0] = 0;
  end_name_[0] = 0;
  end_without_start_ = 0;
}

void tesk_stream_decoder::process_socket_data(const char* bytes, int count)
{
  if (!bytes || count <= 0)
    return;
  executor_.clear_all_displays_changed_flag();
  text_run run(executor_);
  const unsigned char* begin = (const unsigned char*)bytes;
  const unsigned char* end = begin + count;
  const unsigned char* p = begin;
  while (p < end) {
    if (state_ == state_text) {
      const unsigned char* stop = find_any_of(p, end, byte_escape, byte_bell, telnet_iac);
      run.append((const char*)p, (int)(stop - p));
      p = stop;
      if (p < end)
        on_text_special(*p++, run);
      continue;
    }
    if (state_ == state_tag_data) {
      const unsigned char* stop = find_any_of(p, end, byte_escape, byte_carriage_return,
                                              byte_carriage_return);
      int room = max_tag_data_length - count_;
      int collected = (int)(stop - p);
      if (collected > room) {
        p += room + 1;  // the byte after the last that fits is the one that overflows
        discard_data();
        continue;
      }
      memcpy(data_ + count_, p, collected);
      count_ += collected;
      p = stop;
      if (p < end && *p++ == byte_escape)
        on_data_end();
      continue;
    }
    unsigned char b = *p++;
    switch (state_) {
    case state_telnet_verb:
      telnet_verb_ = b;
      state_ = (b >= telnet_will && b <= telnet_dont) ? state_telnet_option : state_text;
      break;
    case state_telnet_option:
      on_telnet_option(b, run);
      break;
    case state_escape:
      on_escape(b, run, bytes, count);
      break;
    case state_start_name:
      on_start_name(b);
      break;
    case state_end_name:
      on_end_name(b);
      break;
    case state_dataless_name:
      on_dataless_name(b);
      break;
    default:
      state_ = state_text;
      break;
    }
  }
  run.flush();
  executor_.update_all_displays_changed_flag();
}

void tesk_stream_decoder::on_text_special(unsigned char b, text_run& run)
{
  if (b == byte_bell) {
    executor_.ring_bell();
    return;
  }
  run.flush();
  state_ = b == byte_escape ? state_escape : state_telnet_verb;
}

void tesk_stream_decoder::on_telnet_option(unsigned char b, text_run& run)
{
  state_ = state_text;
  if (b != telnet_option_echo)
    return;
  run.flush();
  if (telnet_verb_ == telnet_do) {
    executor_.enable_local_echo();
  } else if (telnet_verb_ == telnet_dont) {
    executor_.display_socket_data("\n", 1);
    executor_.disable_local_echo();
  }
}

void tesk_stream_decoder::warn_if_start_pending()
{
  if (start_name_[0] && tesk_log_enabled(TESK_LOG_DEBUG)) {
    char escaped[escaped_name_capacity];
    tesk_client_debug_log_function(
        "Warning in tesk_mw::process_socket_data(), double start tags?  Previous was '%s'.\n",
        escape_name(start_name_, escaped));
  }
}

void tesk_stream_decoder::on_escape(unsigned char b, text_run& run, const char* chunk,
                                    int chunk_length)
{
  switch (b) {
  case byte_escape:
    run.append(';');
    state_ = state_text;
    break;
  case 's':
  case 't':
    warn_if_start_pending();
    empty_names();
    count_ = 0;
    state_ = b == 's' ? state_start_name : state_dataless_name;
    break;
  case 'e':
    if (end_name_[0] && tesk_log_enabled(TESK_LOG_DEBUG)) {
      char escaped[escaped_name_capacity];
      tesk_client_debug_log_function(
          "Warning in tesk_mw::process_socket_data(), double end tags?  Previous was '%s'.\n",
          escape_name(end_name_, escaped));
    }
    // Reported once the end name is read, so the warning can show it.
    end_without_start_ = start_name_[0] == 0;
    end_name_[0] = 0;
    count_ = 0;
    state_ = state_end_name;
    break;
  default:
    state_ = state_text;
    // One message for both lines: a flood of stray semicolons is counted, and the
    // excerpt is prepared only for the ones written.
    static const char stray_format[] = "Warning in tesk_mw::process_socket_data(), semicolon found?\n"
                                       "Current string data ->%s<-\n";
    if (tesk_log_admit(TESK_LOG_DEBUG, stray_format)) {
      char escaped[escaped_excerpt_capacity];
      tesk_log_admitted(stray_format, escape_chunk(chunk, chunk_length, escaped, sizeof escaped));
    }
    run.append(';');
    run.append((char)b);
    break;
  }
}

void tesk_stream_decoder::on_start_name(unsigned char b)
{
  if (b == byte_escape) {
    start_name_[count_] = 0;
    count_ = 0;
    state_ = state_tag_data;
    return;
  }
  start_name_[count_++] = (char)b;
  start_name_[count_] = 0;
  if (count_ <= max_tag_name_length)
    return;
  if (tesk_log_enabled(TESK_LOG_DEBUG)) {
    char escaped[escaped_name_capacity];
    tesk_client_debug_log_function("Warning in tesk_mw::process_socket_data(), rvs tag '%s' too long?\n",
                                   escape_name(start_name_, escaped));
  }
  start_name_[0] = 0;
  count_ = 0;
  state_ = state_text;
}

void tesk_stream_decoder::on_data_end()
{
  data_[count_] = 0;
  // The handler gets a copy of the name: it may reset the decoder by writing to the
  // output. The end tag that follows is still expected afterwards, so that it is
  // consumed rather than shown as text.
  char name[sizeof start_name_];
  memcpy(name, start_name_, sizeof name);
  executor_.process_tagged_data(name, data_, count_);
  state_ = state_escape;
}

void tesk_stream_decoder::discard_data()
{
  if (tesk_log_enabled(TESK_LOG_DEBUG))
    tesk_client_debug_log_function(
        "Warning in tesk_mw::process_socket_data(), tagged data was too long, discarding.\n");
  data_[0] = 0;
  end_name_[0] = 0;
  count_ = 0;
  state_ = state_text;
}

void tesk_stream_decoder::on_end_name(unsigned char b)
{
  if (b == byte_escape) {
    end_name_[count_] = 0;
    state_ = state_text;
    if (tesk_log_enabled(TESK_LOG_DEBUG)) {
      char end_escaped[escaped_name_capacity];
      char start_escaped[escaped_name_capacity];
      if (end_without_start_)
        tesk_client_debug_log_function(
            "Warning in tesk_mw::process_socket_data(), end tag '%s' without start tag.\n",
            escape_name(end_name_, end_escaped));
      if (strcmp(end_name_, start_name_) != 0)
        tesk_client_debug_log_function(
            "Warning tesk_mw::process_socket_data(), rve tag '%s' does not match rvs tag '%s'.\n",
            escape_name(end_name_, end_escaped), escape_name(start_name_, start_escaped));
    }
    empty_names();
    count_ = 0;
    return;
  }
  end_name_[count_++] = (char)b;
  end_name_[count_] = 0;
  if (count_ <= max_tag_name_length)
    return;
  if (tesk_log_enabled(TESK_LOG_DEBUG)) {
    char escaped[escaped_name_capacity];
    tesk_client_debug_log_function("Warning in tesk_mw::process_socket_data(), rve tag '%s' too long?\n",
                                   escape_name(end_name_, escaped));
  }
  end_name_[0] = 0;
  end_without_start_ = 0;
  count_ = 0;
  state_ = state_text;
}

void tesk_stream_decoder::on_dataless_name(unsigned char b)
{
  if (b == byte_escape) {
    start_name_[count_] = 0;
    char name[sizeof start_name_];
    memcpy(name, start_name_, sizeof name);
    start_name_[0] = 0;
    count_ = 0;
    state_ = state_text;
    executor_.process_tagged_data(name, "", 0);
    return;
  }
  start_name_[count_++] = (char)b;
  start_name_[count_] = 0;
  if (count_ <= max_tag_name_length)
    return;
  if (tesk_log_enabled(TESK_LOG_DEBUG)) {
    char escaped[escaped_name_capacity];
    tesk_client_debug_log_function("Warning in tesk_mw::process_socket_data(), rvt tag '%s' too long?\n",
                                   escape_name(start_name_, escaped));
  }
  start_name_[0] = 0;
  count_ = 0;
  state_ = state_text;
}
