#pragma once
// The speech service as the client uses it: open a connection, speak one message, cancel
// what is spoken, set rate and voice, list voices. One implementation talks to the
// desktop's speech service; a build without its client library has one that is never
// available. Messages are spoken one at a time: the caller waits until the engine is idle.
// Calls may block as long as the service takes to answer: one thread makes them all
// (tesk_speech_worker); only busy() may be asked from another.

#include <memory>
#include <string>
#include <vector>

class tesk_speech_engine
{
public:
  static constexpr int min_rate = -100;
  static constexpr int max_rate = 100;

  virtual ~tesk_speech_engine() = default;
  // Connects to the service; 1 on success, else 0 with the reason in error().
  virtual int open() = 0;
  virtual int is_open() const = 0;
  virtual void close() = 0;
  // Starts speaking text; 1 when the service took it.
  virtual int say(const char* text) = 0;
  // Stops what is being spoken now.
  virtual void cancel() = 0;
  // 1 from a say() until the service reports the message ended or was cancelled, or the
  // engine was closed. Safe on any thread.
  virtual int busy() const = 0;
  virtual int set_rate(int rate) = 0;                 // min_rate..max_rate; 1 on success
  virtual int set_voice(const char* name) = 0;        // a name from voices(); 1 on success
  virtual int voices(std::vector<std::string>& names) = 0;   // 1 on success
  virtual const char* error() const = 0;              // why the last call failed
};

// The engine of this build.
std::unique_ptr<tesk_speech_engine> tesk_speech_engine_create();
// 1 when this build talks to the speech service; 0 when it was built without speech.
int tesk_speech_built_in();
