#pragma once
// Text from the network or from files made safe for a log line.

// Copies text into out (capacity bytes) with control bytes and backslashes
// escaped, so network text cannot forge log lines. Returns out.
const char* tesk_log_escape(const char* text, char* out, int capacity);

// text escaped into a bounded buffer of its own, for a "%s" in a log format.
class tesk_escaped
{
public:
  static constexpr int capacity = 4 * 1024 + 1;   // a longer excerpt is cut

  explicit tesk_escaped(const char* text) { tesk_log_escape(text, text_, capacity); }
  const char* text() const { return text_; }

private:
  char text_[capacity];
};
