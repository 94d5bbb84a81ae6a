#pragma once
// A bound on the text an output pane keeps, for panes the server fills without
// end (chat channels, popups): the newest text is remembered, and once more than
// the limit is held the pane is to be rebuilt from the newer half, cut at a line start.

#include <cstddef>
#include <string>

class tesk_text_budget
{
public:
  static constexpr size_t default_limit = 1 << 20;   // bytes

  explicit tesk_text_budget(size_t limit = default_limit) : limit_(limit) {}

  // Records text; 1 when the pane must now be emptied and given kept() again.
  int add(const char* text, int length);
  // The text to rebuild from.
  const std::string& kept() const { return kept_; }
  // The pane was emptied.
  void clear() { kept_.clear(); }
  // Forgets the kept text from the last byte of that value on (a sequence the stream cut off).
  void drop_from_last(char byte);
  int trims() const { return trims_; }

private:
  size_t limit_;
  std::string kept_;
  int trims_ = 0;
};
