#pragma once
// The requests the main thread hands to the speech worker, and the small queue that
// holds them while the service is slow. The queue keeps only what still matters: a newer
// message replaces one not yet said, a stop drops every message not yet said, a newer
// rate or voice replaces the older, and quitting drops everything else.

#include <string>

enum tesk_speech_request_kind
{
  TESK_SPEECH_REQUEST_OPEN = 1,     // connect to the service
  TESK_SPEECH_REQUEST_CLOSE,        // let the connection go
  TESK_SPEECH_REQUEST_SAY,          // speak text
  TESK_SPEECH_REQUEST_STOP,         // silence what is spoken now
  TESK_SPEECH_REQUEST_RATE,         // set the rate
  TESK_SPEECH_REQUEST_VOICE,        // set the voice named by text
  TESK_SPEECH_REQUEST_VOICES,       // list the voices
  TESK_SPEECH_REQUEST_QUIT,         // silence, close and end the worker
};

struct tesk_speech_request
{
  int kind = 0;
  int serial = 0;            // given back in the report of an open, to match it
  int rate = 0;              // TESK_SPEECH_REQUEST_RATE
  std::string text;          // what to say, or the voice's name
};

class tesk_speech_requests
{
public:
  static constexpr int capacity = 8;   // more is only a player toggling a hung service

  // 1 when the request is queued or merged into one waiting; 0 when the queue is full.
  // A quit is always taken.
  int add(const tesk_speech_request& request);
  // The oldest request into out; 0 when none waits.
  int take(tesk_speech_request& out);
  int size() const { return count_; }
  int has(int kind) const;                  // 1 when a request of this kind waits

private:
  void remove(int index);

  tesk_speech_request items_[capacity];
  int count_ = 0;
};
