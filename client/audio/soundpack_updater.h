#pragma once
// The sound pack's background thread: a few seconds after start, and then every
// six hours (ten minutes after a failure), it brings the sound pack folder up to
// date against the web server (RUVANE_WEB overrides it) under the folder's lock file.

#include "tesk_core/threads.h"

#include <atomic>
#include <string>

// Verbosity handed to the file updater; start-up sets 1.
extern int downloader_verbose_level;

struct tesk_soundpack_update_timing
{
  int first_delay_ms = 3000;           // before each attempt
  int success_pause_ms = 21600000;     // six hours
  int failure_pause_ms = 600000;       // ten minutes
  int transfer_time_limit_ms = 0;      // per download; 0: the downloader's own
};

class tesk_soundpack_updater
{
public:
  tesk_soundpack_updater(const char* soundpack_dir, const tesk_soundpack_update_timing& timing);
  // Ends the thread, waiting for a run in progress.
  ~tesk_soundpack_updater();
  tesk_soundpack_updater(const tesk_soundpack_updater&) = delete;
  tesk_soundpack_updater& operator=(const tesk_soundpack_updater&) = delete;

  // Starts the thread "soundpack updater"; 1 when it runs.
  int start();
  // Asks the thread to end and waits up to wait_ms (< 0: for as long as it
  // takes); 1 once it has ended. The object must outlive a thread still running.
  int stop(int wait_ms);

  int runs() const { return runs_; }               // update runs finished
  int successes() const { return successes_; }
  int last_result() const { return last_result_; }   // a tesk_update_result, -1 before any

private:
  static void thread_main(void* self);
  void loop();
  // One attempt; the pause to take after it.
  int run_once();
  // Sleeps ms unless asked to stop; 1 when asked.
  int pause(int ms);

  std::string dir_;
  tesk_soundpack_update_timing timing_;
  tesk_thread_blocker wake_;       // stop() wakes a pause
  tesk_thread_blocker finished_;   // the thread's last act
  std::atomic<int> started_{0};
  std::atomic<int> stopping_{0};
  std::atomic<int> ended_{0};
  std::atomic<int> runs_{0};
  std::atomic<int> successes_{0};
  std::atomic<int> last_result_{-1};
};
