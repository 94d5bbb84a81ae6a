// The engine that talks to the desktop's speech service through its client library. The
// service reports the end of each message on the library's own thread; the engine keeps
// only atomic counters for it, so busy() may be asked from any thread.

#include "client/speech/speech_engine.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/log_escape.h"

#include <libspeechd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr int error_capacity = 300;

class speechd_engine;

// The library's callbacks carry no user pointer: they reach the one open engine here.
std::mutex engine_lock;
speechd_engine* open_engine = nullptr;

class speechd_engine : public tesk_speech_engine
{
public:
  ~speechd_engine() override { close(); }

  int open() override
  {
    if (connection_)
      return 1;
    char* reason = nullptr;
    // The desktop's own service is started on demand; one named by SPEECHD_ADDRESS is
    // expected to run already.
    const int autospawn = getenv("SPEECHD_ADDRESS") ? 0 : 1;
    connection_ = spd_open2("ruvane", "output", nullptr, SPD_MODE_THREADED, nullptr, autospawn, &reason);
    if (!connection_) {
      set_error(reason ? reason : "could not connect to the speech service");
      tesk_log(TESK_LOG_ERROR, "Error in tesk_speech_engine::open(), %s\n", tesk_escaped(error_).text());
      free(reason);
      return 0;
    }
    free(reason);
    {
      std::lock_guard<std::mutex> hold(engine_lock);
      open_engine = this;
    }
    connection_->callback_end = message_finished;
    connection_->callback_cancel = message_finished;
    if (spd_set_notification_on(connection_, SPD_END) || spd_set_notification_on(connection_, SPD_CANCEL)) {
      // Without end reports busy() could never clear: the service is of no use.
      set_error("the speech service refused to report when messages end");
      tesk_log(TESK_LOG_ERROR, "Error in tesk_speech_engine::open(), %s.\n", error_);
      close();
      return 0;
    }
    return 1;
  }

  int is_open() const override { return connection_ != nullptr; }

  void close() override
  {
    if (!connection_)
      return;
    {
      std::lock_guard<std::mutex> hold(engine_lock);
      if (open_engine == this)
        open_engine = nullptr;
    }
    spd_close(connection_);
    connection_ = nullptr;
    said_ = 0;
    finished_ = 0;
  }

  int say(const char* text) override
  {
    if (!connection_ || !text || !*text)
      return 0;
    int id = spd_say(connection_, SPD_TEXT, text);
    if (id <= 0) {
      set_error("the speech service did not take the message");
      tesk_log(TESK_LOG_ERROR, "Error in tesk_speech_engine::say(), %s.\n", error_);
      return 0;
    }
    said_ = id;
    return 1;
  }

  void cancel() override
  {
    if (connection_)
      spd_cancel(connection_);
  }

  int busy() const override { return finished_.load() < said_.load(); }

  int set_rate(int rate) override
  {
    if (!connection_ || rate < min_rate || rate > max_rate)
      return 0;
    if (spd_set_voice_rate(connection_, rate)) {
      set_error("the speech service refused the rate");
      return 0;
    }
    return 1;
  }

  int set_voice(const char* name) override
  {
    if (!connection_ || !name || !*name)
      return 0;
    if (spd_set_synthesis_voice(connection_, name)) {
      set_error("the speech service refused the voice");
      return 0;
    }
    return 1;
  }

  int voices(std::vector<std::string>& names) override
  {
    names.clear();
    if (!connection_)
      return 0;
    SPDVoice** list = spd_list_synthesis_voices(connection_);
    if (!list) {
      set_error("the speech service listed no voices");
      return 0;
    }
    for (SPDVoice** v = list; *v; v++)
      if ((*v)->name)
        names.push_back((*v)->name);
    free_spd_voices(list);
    return 1;
  }

  const char* error() const override { return error_; }

private:
  static void message_finished(size_t msg_id, size_t, SPDNotificationType)
  {
    std::lock_guard<std::mutex> hold(engine_lock);
    if (!open_engine)
      return;
    long long id = (long long)msg_id;
    if (id > open_engine->finished_.load())
      open_engine->finished_ = id;
  }

  void set_error(const char* text)
  {
    strncpy(error_, text, error_capacity - 1);
    error_[error_capacity - 1] = 0;
  }

  SPDConnection* connection_ = nullptr;
  std::atomic<long long> said_{0};
  std::atomic<long long> finished_{0};
  char error_[error_capacity] = "";
};

}  // namespace

int tesk_speech_built_in()
{
  return 1;
}

std::unique_ptr<tesk_speech_engine> tesk_speech_engine_create()
{
  return std::make_unique<speechd_engine>();
}
