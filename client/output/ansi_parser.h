#pragma once
// The escape-sequence reader for server text. It only splits bytes into text runs and
// sequences; what a sequence means is up to the executor it calls. Its state survives
// between calls, so a sequence may be split anywhere.

// Receives what the parser finds, in stream order.
class tesk_ansi_executor
{
public:
  virtual ~tesk_ansi_executor() = default;
  virtual void ansi_text(const char* text, int length) = 0;   // printable run (may end in "\n")
  virtual void ansi_line_end() = 0;                          // after a run that ended a line
  // ESC [ v1 ; v2 ; ... m: count >= 1 values, each with its decimal digits read as
  // hexadecimal digits ("31" is 0x31); an empty value is 0.
  virtual void ansi_sgr(const int* values, int count) = 0;
  virtual void ansi_reset_screen() = 0;                      // ESC c
};

class tesk_ansi_parser
{
public:
  static constexpr int run_bytes = 256;            // text is handed on at least this often
  static constexpr int max_param = 0x0FFFFFFF;     // longer parameters stay at this value
  static constexpr int max_params = 16;            // values past this many are dropped

  // Runs length bytes through the state machine.
  void feed(const char* data, int length, tesk_ansi_executor& executor);
  int in_escape() const { return state_ == escape_state; }
  void reset();                                    // back to text, nothing collected

private:
  static constexpr int text_state = 1;
  static constexpr int escape_state = 2;
  void flush(tesk_ansi_executor& executor);

  int state_ = text_state;
  int csi_ = 0;                                    // 0 just after ESC, 1 after "["
  int params_[max_params];                         // decimal digits read as hex digits
  int count_ = 0;                                  // values begun, the last one in progress
  int dropped_ = 0;                                // values past max_params in this sequence
  char run_[run_bytes + 1];
  int fill_ = 0;
};
