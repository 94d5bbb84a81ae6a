#pragma once
// A private speech service for tests: the desktop's speech service started on a socket
// in a temporary folder, with one output module that writes each message it is given to
// a file ("text|rate|voice" per line) and takes speak_ms to "speak" it. SPEECHD_ADDRESS
// points the client library at it while the fixture lives. A paused service is resumed
// before it is stopped.

#include "support/child_process.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

class speech_service
{
public:
  static constexpr const char* program = "speech-dispatcher";
  static constexpr int start_limit_ms = 10000;

  explicit speech_service(int speak_ms);
  ~speech_service();   // stops the service, restores SPEECHD_ADDRESS

  // 1 when the program is installed on this machine.
  static int installed();
  // 1 when the service answers on its socket.
  int running() const { return running_; }
  const std::string& socket_path() const { return socket_; }
  // Messages spoken so far, in order, as "text|rate|voice".
  std::vector<std::string> spoken() const;
  // Output of the service's log, for a failing test's message.
  std::string log() const;
  // Freezes the service with SIGSTOP, as a hung service that never answers; resume()
  // lets it go on with SIGCONT. 1 when the signal was sent.
  int pause();
  int resume();
  // Ends the service now, as one that crashed or was stopped by the desktop.
  void end();

private:
  int service_pid() const;

  temp_dir dir_;
  std::string socket_;
  std::unique_ptr<child_process> process_;
  int running_ = 0;
  int paused_ = 0;
  std::string old_address_;
  int had_address_ = 0;
};
