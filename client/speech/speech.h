#pragma once
// Speaking the game: new lines of the main output (and of the chat channels the player
// picks) go through the waiting-line rule of tesk_speech_queue to the speech service, one
// message at a time. The "//speech" words turn it on and off, stop it, and set rate,
// voice and channels; the settings live in RConfig and are read at the moment of use.
// Runs on the main thread, which never waits for the service: every call into it is
// made on the worker's thread (tesk_speech_worker), and tick() from the frame's timer
// sends what waits and tells the player what the worker reported.

#include "client/speech/speech_engine.h"
#include "client/speech/speech_queue.h"
#include "client/speech/speech_worker.h"

#include <functional>
#include <memory>
#include <string>

// Where the connection to the service stands, as the main thread knows it.
enum tesk_speech_link
{
  TESK_SPEECH_CLOSED = 0,
  TESK_SPEECH_OPENING,       // asked the worker to connect; no answer yet
  TESK_SPEECH_OPEN,
};

class tesk_speech
{
public:
  // A message the service never reports as ended stops blocking the next after this.
  static constexpr long long max_busy_ms = 30000;
  // A service that takes longer to answer one request is told to the player as not
  // answering (checked whenever new text or a command comes).
  static constexpr long long answer_limit_ms = 5000;

  explicit tesk_speech(std::unique_ptr<tesk_speech_engine> engine);
  tesk_speech(const tesk_speech&) = delete;
  tesk_speech& operator=(const tesk_speech&) = delete;

  std::function<void(const char*)> tell;      // a message for the player (the main output)
  // Called on the worker's thread when tick() has a report to collect: wakes the main
  // thread's timer. Set it before the first command.
  void set_wake(std::function<void()> wake) { worker_.set_wake(std::move(wake)); }

  void start();                               // at start-up: connects when the setting is on
  // A complete line of the main output / of a chat channel, as shown (no tags).
  void output_line(const char* line);
  void channel_line(const char* channel, const char* line);
  void player_typed();                        // a command was sent: what waits is dropped
  void stop();                                // the stop key: silence now, drop what waits
  void tick(long long now_ms);                // reports to the player; sends what waits
  void command(const char* words);            // the words after "//speech"

  int speaking() const;                       // 1 when on and connected
  int link() const { return link_; }
  // 1 while tick() has work: a report to tell, or lines waiting for a free speaker. Not
  // while the worker is held by the service: its report wakes the timer.
  int tick_needed() const;
  // 1 while a message waits for the worker, is being handed over or is being spoken.
  int busy() const { return worker_.say_pending() || worker_.speaker_busy(); }
  int channel_spoken(const char* channel) const;
  const tesk_speech_queue& queue() const { return queue_; }

private:
  void connect();                             // asks for a connection unless there is one
  void post(int kind);
  void collect_reports();
  void send_waiting(long long now_ms);
  void apply_voice_settings();
  void say_status();
  void list_voices();
  void toggle_channel(const char* name);
  void told(const char* text);
  void tell_failure(const char* why);         // "Speech is unavailable", once
  void check_held();                          // tells a service that does not answer

  tesk_speech_worker worker_;
  tesk_speech_queue queue_;
  int link_ = TESK_SPEECH_CLOSED;
  int open_serial_ = 0;                       // of the newest open asked for
  int announce_open_ = 0;                     // "Speech on." when the open succeeds
  int voices_asked_ = 0;                      // "Voices: ..." when the list comes
  int failure_told_ = 0;
  int held_told_ = 0;                         // the service not answering was told
  std::string error_;                         // why the service is unavailable
  int posted_rate_ = 0;                       // what the worker was asked to set
  std::string posted_voice_;
  long long said_at_ = 0;
  int said_once_ = 0;
};
