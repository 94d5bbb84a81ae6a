#pragma once
// A real nginx serving a folder on a free 127.0.0.1 port, started for one test
// and stopped by its pid when the object goes away.

#include "support/temp_dir.h"

#include <string>
#include <sys/types.h>

class nginx_server
{
public:
  explicit nginx_server(const std::string& root);
  ~nginx_server();
  nginx_server(const nginx_server&) = delete;
  nginx_server& operator=(const nginx_server&) = delete;

  bool running() const { return pid_ > 0 && port_ > 0; }
  int port() const { return port_; }
  // Why it is not running ("" when it is).
  const std::string& problem() const { return problem_; }

  static const char* program;   // the nginx executable

private:
  void stop();

  temp_dir dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string problem_;
};
