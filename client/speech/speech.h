#pragma once
// Speaking the game: new lines of the main output (and of the chat channels the player
// picks) go through the waiting-line rule of tesk_speech_queue to the speech engine, one
// message at a time. The "//speech" words turn it on and off, stop it, and set rate,
// voice and channels; the settings live in RConfig and are read at the moment of use.
// Runs on the main thread: tick() from the frame's timer sends what waits.

#include "client/speech/speech_engine.h"
#include "client/speech/speech_queue.h"

#include <functional>
#include <memory>

class tesk_speech
{
public:
  // A message the service never reports as ended stops blocking the next after this.
  static constexpr long long max_busy_ms = 30000;

  explicit tesk_speech(std::unique_ptr<tesk_speech_engine> engine);
  tesk_speech(const tesk_speech&) = delete;
  tesk_speech& operator=(const tesk_speech&) = delete;

  std::function<void(const char*)> tell;      // a message for the player (the main output)

  void start();                               // at start-up: connects when the setting is on
  // A complete line of the main output / of a chat channel, as shown (no tags).
  void output_line(const char* line);
  void channel_line(const char* channel, const char* line);
  void player_typed();                        // a command was sent: what waits is dropped
  void stop();                                // the stop key: silence now, drop what waits
  void tick(long long now_ms);                // sends what waits when the speaker is free
  void command(const char* words);            // the words after "//speech"

  int speaking() const;                       // 1 when on and connected
  int has_waiting() const { return speaking() && queue_.waiting() > 0; }  // tick() has work
  int channel_spoken(const char* channel) const;
  const tesk_speech_queue& queue() const { return queue_; }
  tesk_speech_engine& engine() { return *engine_; }

private:
  int connect();                              // 1 when the engine is open (tells a failure once)
  void apply_voice_settings();
  void say_status();
  void list_voices();
  void toggle_channel(const char* name);
  void told(const char* text);

  std::unique_ptr<tesk_speech_engine> engine_;
  tesk_speech_queue queue_;
  int failure_told_ = 0;
  int applied_rate_ = 0;
  char applied_voice_[64] = "";
  long long said_at_ = 0;
  int said_once_ = 0;
};
