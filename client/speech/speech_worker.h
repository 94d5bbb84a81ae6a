#pragma once
// The one thread that talks to the speech service. Every call into the service's client
// library is made here, so a slow, stopped or hung service never stops the window: the
// main thread only posts requests (tesk_speech_requests) and collects reports.

#include "client/speech/speech_engine.h"
#include "client/speech/speech_requests.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

enum tesk_speech_report_kind
{
  TESK_SPEECH_REPORT_OPENED = 1,      // the open of serial connected
  TESK_SPEECH_REPORT_OPEN_FAILED,     // the open of serial failed: text says why
  TESK_SPEECH_REPORT_SAY_FAILED,      // the service did not take a message (text: why); closed
  TESK_SPEECH_REPORT_VOICES,          // the service's voices
  TESK_SPEECH_REPORT_VOICES_FAILED,   // no list of voices: text says why
};

struct tesk_speech_report
{
  int kind = 0;
  int serial = 0;
  std::string text;
  std::vector<std::string> voices;
};

class tesk_speech_worker
{
public:
  // Quitting waits this long for the service; then its connection is abandoned.
  static constexpr int quit_wait_ms = 1000;
  static constexpr int max_reports = 16;   // beyond this the oldest are dropped

  explicit tesk_speech_worker(std::unique_ptr<tesk_speech_engine> engine);
  ~tesk_speech_worker();    // quits: silences, closes and joins, or abandons a hung service
  tesk_speech_worker(const tesk_speech_worker&) = delete;
  tesk_speech_worker& operator=(const tesk_speech_worker&) = delete;

  // Called on the worker's thread whenever a request is done (a report may wait).
  void set_wake(std::function<void()> wake);
  // Queues a request (the thread starts with the first); 1 when taken, 0 when full.
  int post(const tesk_speech_request& request);
  int take_report(tesk_speech_report& out);      // 1 when a report was waiting
  int has_report() const;
  int say_pending() const;    // a message waits for the worker or is being handed over
  int speaker_busy() const;   // the service is speaking a message it took
  // How long the request being carried out has taken so far; 0 when none is.
  long long held_ms() const;

private:
  struct shared;
  static void run(std::shared_ptr<shared> state);
  static void carry_out(shared& state, const tesk_speech_request& request);

  std::shared_ptr<shared> state_;
  std::thread thread_;
};
