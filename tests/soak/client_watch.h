#pragma once
// A real main frame against a practice server started with extra options, run by
// the toolkit's own event loop (the frame's timer drives the connection), and a
// watch on it from outside: paints of the main output, how long a queued event
// waits, the resident size of this process and the lines the main output stores.

#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "client/output/textctrl.h"
#include "support/frame_session.h"
#include "tesk_core/tesk_time.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// Resident size of this process in KiB, from /proc/self/statm (0 when unreadable).
inline long resident_kib()
{
  FILE* file = fopen("/proc/self/statm", "r");
  if (!file)
    return 0;
  long size = 0, resident = 0;
  int read = fscanf(file, "%ld %ld", &size, &resident);
  fclose(file);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// A whole number from the environment, or fallback.
inline int env_int(const char* name, int fallback)
{
  const char* text = getenv(name);
  return text && *text ? atoi(text) : fallback;
}

// Runs a function from the toolkit's timer dispatch, the priority input events have;
// calls queued for idle time would starve while the window is busy.
class soon_timer : public wxTimer
{
public:
  explicit soon_timer(std::function<void()> run) : run_(std::move(run)) {}
  void Notify() override { run_(); }

private:
  std::function<void()> run_;
};

class client_against_server : public testing::Test
{
protected:
  static constexpr int event_probe_ms = 100;   // a queued probe event this often

  void start(const std::vector<std::string>& server_options)
  {
    ASSERT_EQ(1, session_.start_server(server_options));
    RConfig::SetSystemAudio(0);
    loop_.reset(new wxEventLoop());
    ASSERT_EQ(1, session_.open_frame());
    frame->main_output->text_control->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      paints++;
      event.Skip();
    });
  }

  void TearDown() override
  {
    soon_.clear();
    session_.close();
  }

  // Runs the event loop for ms, probing how long a queued event waits. One event
  // at a time, so a window that always has more to do cannot keep it from ending.
  void run_for(int ms)
  {
    wxEventLoopActivator active(loop_.get());
    const int64_t until = tesk_monotonic_useconds() + (int64_t)ms * 1000;
    while (tesk_monotonic_useconds() < until) {
      int64_t now = tesk_monotonic_useconds();
      if (!probe_pending_ && now >= next_probe_us_) {
        probe_pending_ = 1;
        probe_posted_us_ = now;
        later([this] {
          int64_t waited = tesk_monotonic_useconds() - probe_posted_us_;
          if (waited > longest_wait_us)
            longest_wait_us = waited;
          probe_pending_ = 0;
        });
        next_probe_us_ = now + event_probe_ms * 1000;
      }
      loop_->DispatchTimeout(5);
      wxTheApp->ProcessPendingEvents();
    }
    // A probe still queued counts for as long as it has waited so far.
    if (probe_pending_ && tesk_monotonic_useconds() - probe_posted_us_ > longest_wait_us)
      longest_wait_us = tesk_monotonic_useconds() - probe_posted_us_;
  }

  // Runs the event loop until done() or limit_ms; true once done() held.
  bool run_until(const std::function<bool()>& done, int limit_ms)
  {
    const int64_t until = tesk_monotonic_useconds() + (int64_t)limit_ms * 1000;
    while (!done()) {
      if (tesk_monotonic_useconds() >= until)
        return false;
      run_for(20);
    }
    return true;
  }

  // Runs run from the event loop as soon as it gets to it.
  void later(std::function<void()> run)
  {
    for (auto& t : soon_)
      if (!t->IsRunning()) {
        t.reset(new soon_timer(std::move(run)));
        t->StartOnce(1);
        return;
      }
    soon_.push_back(std::make_unique<soon_timer>(std::move(run)));
    soon_.back()->StartOnce(1);
  }

  // A line from the command line, queued like a key press so it waits its turn.
  void type_later(const char* line)
  {
    std::string text = line;
    later([this, text] { frame->handle_async_control_command(text.c_str(), 1); });
  }

  // Logs in as the player with any password; true once the server said welcome.
  bool log_in(const char* name)
  {
    if (!run_until([&] { return frame->connection_is_up() != 0; }, 20000))
      return false;
    type_later(name);
    run_for(300);
    type_later("practice");
    std::string title = std::string("Gloamreach - Player ") + name;
    return run_until([&] { return frame->login_state() == TESK_LOGIN_PLAYING && frame->GetTitle() == title; },
                     20000);
  }

  // "connect" as a player types it after a lost connection: only while not connected
  // when its turn comes (typed while connected it would go to the server as text).
  void reconnect_later()
  {
    later([this] {
      if (!frame->connection_is_up())
        frame->handle_async_control_command("connect", 1);
    });
  }

  int lines_stored() const { return frame->main_output->text_control->view.lines().last_line() + 1; }

  frame_session session_;
  tesk_mw*& frame = session_.frame;
  long paints = 0;
  int64_t longest_wait_us = 0;   // the longest a probe event waited in the queue

private:
  std::unique_ptr<wxEventLoopBase> loop_;
  std::vector<std::unique_ptr<soon_timer>> soon_;   // fired ones are replaced by new ones
  int probe_pending_ = 0;
  int64_t next_probe_us_ = 0;
  int64_t probe_posted_us_ = 0;
};
