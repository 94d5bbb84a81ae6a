#pragma once
// Splits the game server's byte stream into text runs, telnet echo negotiation
// and semicolon-escaped tags; the state survives from chunk to chunk.

#include "client/decoder/stream_executor.h"

class tesk_stream_decoder
{
public:
  static constexpr int max_text_run = 2560;          // text bytes per display call
  static constexpr int max_tag_name_length = 63;     // the 64th byte drops the name
  static constexpr int max_tag_data_length = 14999;  // the 15000th byte drops the tag

  // Decoder states (their numbers show in state()).
  enum state_kind
  {
    state_text = 1,
    state_telnet_verb = 10,
    state_telnet_option = 11,
    state_escape = 20,
    state_start_name = 21,
    state_end_name = 22,
    state_tag_data = 23,
    state_dataless_name = 30,
  };

  explicit tesk_stream_decoder(tesk_stream_executor& executor);
  tesk_stream_decoder(const tesk_stream_decoder&) = delete;
  tesk_stream_decoder& operator=(const tesk_stream_decoder&) = delete;

  // Decodes one received chunk of count bytes; any byte values, any split.
  void process_socket_data(const char* bytes, int count);
  // Back to text with both tag names empty (the output was reset under a partial tag).
  void reset();
  // Back to text keeping the tag names (connecting and disconnecting).
  void resume_text();

  int state() const { return state_; }                       // one of state_kind
  const char* start_tag_name() const { return start_name_; } // "" when none is pending
  const char* end_tag_name() const { return end_name_; }     // "" when none is pending

private:
  class text_run;

  void on_text_special(unsigned char b, text_run& run);
  void on_telnet_option(unsigned char b, text_run& run);
  void on_escape(unsigned char b, text_run& run, const char* chunk, int chunk_length);
  void on_start_name(unsigned char b);
  void on_end_name(unsigned char b);
  void on_dataless_name(unsigned char b);
  void on_data_end();
  void discard_data();
  void warn_if_start_pending();
  void empty_names();

  tesk_stream_executor& executor_;
  int state_ = state_text;
  unsigned char telnet_verb_ = 0;
  char start_name_[max_tag_name_length + 2] = {};   // up to 64 bytes, for the warning
  char end_name_[max_tag_name_length + 2] = {};
  int count_ = 0;                                   // bytes in the name or data being read
  int end_without_start_ = 0;                       // ";e" came with no start name pending
  char data_[max_tag_data_length + 1] = {};
};
