#include "client/speech/speech_worker.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/log_escape.h"

#include <chrono>
#include <csignal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>

// What the main thread and the worker share. The worker holds it too, so a worker left
// behind with a hung service still has it after its owner is gone.
struct tesk_speech_worker::shared
{
  std::mutex lock;
  std::condition_variable changed;        // a request came, or the worker ended
  tesk_speech_requests requests;
  int running = 0;                        // the kind being carried out, 0 when none
  std::chrono::steady_clock::time_point running_since;
  int done = 0;                           // the thread has ended
  std::deque<tesk_speech_report> reports;
  std::function<void()> wake;
  std::unique_ptr<tesk_speech_engine> engine;   // used on the worker's thread only

  void report(tesk_speech_report r)
  {
    std::lock_guard<std::mutex> hold(lock);
    if ((int)reports.size() >= max_reports)
      reports.pop_front();
    reports.push_back(std::move(r));
  }
};

tesk_speech_worker::tesk_speech_worker(std::unique_ptr<tesk_speech_engine> engine)
    : state_(std::make_shared<shared>())
{
  state_->engine = std::move(engine);
}

tesk_speech_worker::~tesk_speech_worker()
{
  if (!thread_.joinable())
    return;
  std::unique_lock<std::mutex> hold(state_->lock);
  tesk_speech_request quit;
  quit.kind = TESK_SPEECH_REQUEST_QUIT;
  state_->requests.add(quit);
  state_->wake = nullptr;
  state_->changed.notify_all();
  const int ended = state_->changed.wait_for(hold, std::chrono::milliseconds(quit_wait_ms),
                                             [this] { return state_->done != 0; });
  hold.unlock();
  if (ended) {
    thread_.join();
    return;
  }
  // The service holds the worker in a call that may never return: leave it behind with
  // its connection rather than hang the client's exit.
  thread_.detach();
  tesk_log(TESK_LOG_ERROR,
           "Error in tesk_speech_worker::~tesk_speech_worker(), the speech service did not answer within "
           "%d ms; its connection is abandoned.\n",
           quit_wait_ms);
}

void tesk_speech_worker::set_wake(std::function<void()> wake)
{
  std::lock_guard<std::mutex> hold(state_->lock);
  state_->wake = std::move(wake);
}

int tesk_speech_worker::post(const tesk_speech_request& request)
{
  std::lock_guard<std::mutex> hold(state_->lock);
  if (!state_->requests.add(request)) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_speech_worker::post(), the speech service is busy with %d "
                             "requests; request %d dropped.\n",
             state_->requests.size(), request.kind);
    return 0;
  }
  if (!thread_.joinable())
    thread_ = std::thread(run, state_);
  state_->changed.notify_all();
  return 1;
}

int tesk_speech_worker::take_report(tesk_speech_report& out)
{
  std::lock_guard<std::mutex> hold(state_->lock);
  if (state_->reports.empty())
    return 0;
  out = std::move(state_->reports.front());
  state_->reports.pop_front();
  return 1;
}

int tesk_speech_worker::has_report() const
{
  std::lock_guard<std::mutex> hold(state_->lock);
  return !state_->reports.empty();
}

int tesk_speech_worker::say_pending() const
{
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->running == TESK_SPEECH_REQUEST_SAY || state_->requests.has(TESK_SPEECH_REQUEST_SAY);
}

int tesk_speech_worker::speaker_busy() const
{
  return state_->engine->busy();
}

long long tesk_speech_worker::held_ms() const
{
  std::lock_guard<std::mutex> hold(state_->lock);
  if (!state_->running)
    return 0;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               state_->running_since)
      .count();
}

void tesk_speech_worker::run(std::shared_ptr<shared> state)
{
  // A service that went away must not end the client through the library's next write:
  // on this thread (and the library's, started from here) such a write just fails.
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
  for (;;) {
    tesk_speech_request request;
    {
      std::unique_lock<std::mutex> hold(state->lock);
      state->changed.wait(hold, [&] { return state->requests.size() > 0; });
      state->requests.take(request);
      state->running = request.kind;
      state->running_since = std::chrono::steady_clock::now();
    }
    if (request.kind == TESK_SPEECH_REQUEST_QUIT)
      break;
    carry_out(*state, request);
    std::lock_guard<std::mutex> hold(state->lock);
    state->running = 0;
    if (state->wake)
      state->wake();
  }
  if (state->engine->is_open()) {
    state->engine->cancel();
    state->engine->close();
  }
  std::lock_guard<std::mutex> hold(state->lock);
  state->done = 1;
  state->changed.notify_all();
}

void tesk_speech_worker::carry_out(shared& state, const tesk_speech_request& request)
{
  tesk_speech_engine& engine = *state.engine;
  tesk_speech_report report;
  report.serial = request.serial;
  switch (request.kind) {
    case TESK_SPEECH_REQUEST_OPEN:
      report.kind = engine.open() ? TESK_SPEECH_REPORT_OPENED : TESK_SPEECH_REPORT_OPEN_FAILED;
      if (report.kind == TESK_SPEECH_REPORT_OPEN_FAILED)
        report.text = engine.error();
      state.report(std::move(report));
      return;
    case TESK_SPEECH_REQUEST_CLOSE:
      engine.close();
      return;
    case TESK_SPEECH_REQUEST_SAY:
      if (!engine.is_open())
        return;
      if (!engine.say(request.text.c_str())) {
        report.kind = TESK_SPEECH_REPORT_SAY_FAILED;
        report.text = engine.error();
        engine.close();
        state.report(std::move(report));
      }
      return;
    case TESK_SPEECH_REQUEST_STOP:
      if (engine.is_open())
        engine.cancel();
      return;
    case TESK_SPEECH_REQUEST_RATE:
      if (engine.is_open() && !engine.set_rate(request.rate))
        tesk_log(TESK_LOG_DEBUG, "Error in tesk_speech_worker::carry_out(), rate %d: %s.\n", request.rate,
                 engine.error());
      return;
    case TESK_SPEECH_REQUEST_VOICE:
      if (engine.is_open() && !engine.set_voice(request.text.c_str()))
        tesk_log(TESK_LOG_DEBUG, "Error in tesk_speech_worker::carry_out(), voice '%s': %s.\n",
                 tesk_escaped(request.text.c_str()).text(), engine.error());
      return;
    case TESK_SPEECH_REQUEST_VOICES:
      report.kind = engine.voices(report.voices) ? TESK_SPEECH_REPORT_VOICES : TESK_SPEECH_REPORT_VOICES_FAILED;
      if (report.kind == TESK_SPEECH_REPORT_VOICES_FAILED)
        report.text = engine.error();
      state.report(std::move(report));
      return;
    default:
      tesk_log(TESK_LOG_ERROR, "Error in tesk_speech_worker::carry_out(), unknown request %d.\n", request.kind);
      return;
  }
}
