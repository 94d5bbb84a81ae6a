#include "tools/practice_server/output.h"

#include <cstring>

int practice_output::append(const char* bytes, int count)
{
  if (count < 0 || (count > 0 && !bytes) || count > room())
    return 0;
  if (count > 0)
    memcpy(bytes_ + length_, bytes, count);
  length_ += count;
  return 1;
}

int practice_output::append(const char* text)
{
  if (!text)
    return 0;
  size_t count = strlen(text);
  if (count > (size_t)room())
    return 0;
  return append(text, (int)count);
}

void practice_output::consume(int count)
{
  if (count <= 0)
    return;
  if (count >= length_) {
    length_ = 0;
    return;
  }
  memmove(bytes_, bytes_ + count, length_ - count);
  length_ -= count;
}
