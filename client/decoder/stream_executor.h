#pragma once
// What the server stream decoder does with what it finds: the main frame
// implements this; the decoder itself only splits bytes.

class tesk_stream_executor
{
public:
  virtual ~tesk_stream_executor() = default;

  // Called once before a chunk is decoded: forget which displays changed.
  virtual void clear_all_displays_changed_flag() = 0;
  // Called once after a chunk is decoded: refresh the displays that changed.
  virtual void update_all_displays_changed_flag() = 0;
  // A run of 1..2560 text bytes (ANSI sequences included) for the output routing;
  // not NUL-terminated, and text before a tag always arrives before the tag.
  virtual void display_socket_data(const char* text, int length) = 0;
  // A complete tag: name (at most 63 bytes) and data (at most 14999 bytes, length
  // of them, NUL-terminated, no carriage returns); data is "" and length 0 for ";t".
  virtual void process_tagged_data(const char* name, const char* data, int length) = 0;
  // The server sent BEL (0x07).
  virtual void ring_bell() = 0;
  // The server sent IAC DO ECHO: switch the input line's echo on.
  virtual void enable_local_echo() = 0;
  // The server sent IAC DONT ECHO (a "\n" has already been displayed): echo off.
  virtual void disable_local_echo() = 0;
};
