#pragma once
// What waits to be spoken, and the rule that keeps speech up with the game: lines wait
// while the speaker is busy; when it is free they go out together as one message. A
// flood keeps only the newest lines and says how many were skipped, so speech never
// falls behind the text on screen; the player typing a command drops what waits.

#include "tesk_core/buffer.h"

#include <deque>
#include <string>

class tesk_speech_queue
{
public:
  static constexpr int max_waiting_lines = 4;     // beyond this the oldest are skipped
  static constexpr int max_line_bytes = 400;      // a longer line is cut here

  // A line of output as shown; lines with nothing to say (no letter or digit) are left out.
  void add(const char* line);
  // The player typed a command: what waits is dropped, nothing is counted as skipped.
  void clear();
  int waiting() const { return (int)lines_.size(); }
  int skipped() const { return skipped_; }
  // The next message for a free speaker: "N lines skipped." first when a flood dropped
  // some, then the waiting lines one after the other. 0 when nothing waits.
  int take(Buffer& out);

private:
  std::deque<std::string> lines_;
  int skipped_ = 0;
};

// The words of a shown line without what is not speech: escape sequences and other
// control bytes are dropped, and a character repeated more than three times (a ruler of
// dashes) is said three times. 1 when a letter or digit is left to say.
int tesk_speech_clean_line(const char* line, std::string& out);
