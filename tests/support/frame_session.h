#pragma once
// The real main frame for one test, in a private home, optionally against the
// practice server: built, pointed at a server, pumped, logged in and torn down
// in order. Construction loads fresh settings; change them before open_frame()
// to have the frame start with them.

#include "client/frame/tesk_mw.h"
#include "support/config_home.h"
#include "support/practice_server_process.h"

#include <functional>
#include <string>
#include <vector>

class frame_session
{
public:
  static constexpr int wait_limit_ms = 20000;   // pump_until's limit unless told
  static constexpr int pump_pause_ms = 10;      // between two rounds of the pump

  frame_session();    // private home, themes, global fonts, fresh settings loaded
  ~frame_session();   // close()
  frame_session(const frame_session&) = delete;
  frame_session& operator=(const frame_session&) = delete;

  // The configuration directory of the private home (empty if it could not be set up).
  const std::string& config_dir() const { return home_.config_dir(); }

  // Starts the practice server with the extra options and points the frame built
  // next at it. 1 when the server listens and TLS is ready, else 0.
  int start_server(const std::vector<std::string>& options = {});
  practice_server_process& server() { return server_; }
  // Points the frame built next at a server of the test's own on 127.0.0.1:port.
  // 1 when TLS is ready, else 0.
  int point_at(int port);

  // Builds and shows the frame at its start-up size. 0 when the home is missing.
  int open_frame();
  // Destroys the frame now (the toolkit deletes it when idle); nothing if none.
  void close_frame();
  // Tears down the frame, the settings, the fonts and the server address, in that
  // order; once only. The server and the home go with the session itself.
  void close();

  // Pumps until the connection is up: the first round starts the connect, later
  // rounds finish it without blocking.
  bool connect();
  // Types the character's name and the practice password (unechoed).
  void log_in(const char* name);
  // A line typed into the command line and echoed.
  void type(const char* line);

  // Rounds of the connection pump and the toolkit's events until done() holds;
  // false when limit_ms passed first.
  bool pump_until(const std::function<bool()>& done, int limit_ms = wait_limit_ms);
  // pump_until() the main output holds text.
  bool pump_until_output(const std::string& text, int limit_ms = wait_limit_ms);
  // With 1, every round of the pump also advances the custom-drawn windows' animation.
  void animate_panels(int on) { animate_ = on; }

  // The text the main output holds so far.
  std::string output() const;

  tesk_mw* frame = nullptr;   // the frame open_frame() built, or a test's own

private:
  config_home home_;
  practice_server_process server_;
  int address_set_ = 0;
  int closed_ = 0;
  int animate_ = 0;
};
