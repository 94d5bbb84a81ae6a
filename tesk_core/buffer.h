#pragma once
// Fixed-capacity text buffer for lines, messages and paths. Appending beyond the
// capacity silently cuts the text; it never fails and never grows.

#include <cstring>

class Buffer
{
public:
  static constexpr int capacity = 6000;       // bytes, including the terminating NUL
  static constexpr int max_length = capacity - 1;

  Buffer() { clear(); }
  explicit Buffer(const char* text) { clear(); append(text); }

  void clear() { length_ = 0; text_[0] = 0; }
  void append(char c)
  {
    if (length_ >= max_length)
      return;
    text_[length_++] = c;
    text_[length_] = 0;
  }
  void append(const char* text) { if (text) append(text, (int)strlen(text)); }
  void append(const char* bytes, int count)
  {
    if (!bytes || count <= 0)
      return;
    int room = max_length - length_;
    if (count > room)
      count = room;
    memcpy(text_ + length_, bytes, count);
    length_ += count;
    text_[length_] = 0;
  }
  void append_int(long long value);
  int length() const { return length_; }
  const char* text() const { return text_; }

private:
  char text_[capacity];
  int length_;
};
