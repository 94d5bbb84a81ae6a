#include "client/output/text_budget.h"

int tesk_text_budget::add(const char* text, int length)
{
  if (!text || length <= 0)
    return 0;
  kept_.append(text, (size_t)length);
  if (kept_.size() <= limit_)
    return 0;
  size_t start = kept_.size() - limit_ / 2;
  const size_t line = kept_.find('\n', start);
  if (line != std::string::npos)
    start = line + 1;
  kept_.erase(0, start);
  trims_++;
  return 1;
}

void tesk_text_budget::drop_from_last(char byte)
{
  const size_t at = kept_.rfind(byte);
  if (at != std::string::npos)
    kept_.erase(at);
}
