#pragma once
// Starts the built practice server on a free loopback port for one test and
// always stops it again.

#include "support/temp_dir.h"

#include <string>
#include <vector>

class practice_server_process
{
public:
  practice_server_process() = default;
  ~practice_server_process();   // kills the server if it still runs
  practice_server_process(const practice_server_process&) = delete;
  practice_server_process& operator=(const practice_server_process&) = delete;

  // Runs the server with --port 0 --port-file, --cert-out and the extra arguments,
  // and waits (at most 20 s) for the port file. true when the server listens.
  bool start(const std::vector<std::string>& extra_arguments = {});
  int port() const { return port_; }
  // PEM file with the certificate the server uses.
  const std::string& cert_path() const { return cert_path_; }
  // What the server printed on standard output so far.
  std::string printed() const;
  // SIGTERM, then SIGKILL if it has not ended within 10 s. The wait status's exit
  // code, or -1 when it had to be killed or did not run.
  int stop();

private:
  temp_dir dir_;
  std::string cert_path_;
  std::string stdout_path_;
  int pid_ = -1;
  int port_ = 0;
};
