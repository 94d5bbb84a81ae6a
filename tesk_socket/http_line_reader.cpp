#include "tesk_socket/http_line_reader.h"

void tesk_http_line_reader::clear()
{
  line_[0] = 0;
  length_ = 0;
  overflow_ = 0;
  done_ = 0;
  previous_char_ = 0;
}

int tesk_http_line_reader::feed(const char* data, int length, int* used)
{
  *used = 0;
  if (done_) {
    // The caller has taken the previous line; start a fresh one.
    line_[0] = 0;
    length_ = 0;
    overflow_ = 0;
    done_ = 0;
  }
  for (int i = 0; i < length; i++) {
    char c = data[i];
    if (previous_char_) {
      char first = previous_char_;
      previous_char_ = 0;
      done_ = 1;
      if ((first == '\r' && c == '\n') || (first == '\n' && c == '\r'))
        *used = i + 1;
      else
        *used = i;
      return 1;
    }
    if (c == '\r' || c == '\n') {
      previous_char_ = c;
      continue;
    }
    if (length_ < tesk_http_max_line_length) {
      line_[length_++] = c;
      line_[length_] = 0;
    } else {
      overflow_ = 1;
    }
  }
  *used = length;
  return 0;
}
