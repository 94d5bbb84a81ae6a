#include "support/kept_text.h"

#include <cstring>

namespace {

// Appends, dropping the oldest bytes once limit is passed.
void append_bounded(std::string& kept, const char* text, int length, size_t limit)
{
  if (!text || length <= 0)
    return;
  kept.append(text, (size_t)length);
  if (kept.size() > limit)
    kept.erase(0, kept.size() - limit);
}

}  // namespace

void tesk_kept_text::write_text(const char* t, int length)
{
  append_bounded(text, t, length, max_kept_bytes);
}
