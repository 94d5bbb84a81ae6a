#pragma once
// The main frame's reading aids: speech of new text (the main output and the chat
// channels the player picks), the stop key, and the find bars of the main output and
// the channel window. The frame owns one, feeds it keys before any window sees them
// and ticks it with its timer.

#include "client/speech/speech.h"

class tesk_mw;

// What a key pressed anywhere in the frame asks of the reading aids.
enum tesk_reading_key
{
  TESK_READING_KEY_NONE = 0,
  TESK_READING_KEY_FIND_MAIN,       // Ctrl+F: the main output's find bar
  TESK_READING_KEY_FIND_CHANNEL,    // Ctrl+Shift+F: the current channel's find bar
  TESK_READING_KEY_STOP_SPEECH,     // Ctrl alone: silence, as screen readers do
};

// The action of a key with the toolkit's modifier bits (wxMOD_CONTROL, wxMOD_SHIFT, ...).
int tesk_reading_key_action(int key_code, int modifiers);

class tesk_mw_reading
{
public:
  explicit tesk_mw_reading(tesk_mw& frame);

  // After the frame made its panes: new lines are heard, speech starts if it is on.
  void attach();
  void tick();                                      // sends waiting speech
  int tick_needed() const { return speech_.tick_needed(); }  // speech has work for the tick
  // A key before any window sees it; 1 when it was used (the stop key passes on too).
  int handle_key(int key_code, int modifiers);
  void player_typed();                              // a command was sent
  void speech_command(const char* words);           // the words after "//speech"
  // Opens a find bar on text (may be empty): the main output's, or the channel window's.
  void find_command(const char* text, int channel);
  tesk_speech& speech() { return speech_; }

private:
  void tell(const char* text);

  tesk_mw& frame_;
  tesk_speech speech_;
};
