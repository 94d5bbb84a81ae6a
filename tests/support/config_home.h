#pragma once
// A private home for one test: HOME and XDG_CONFIG_HOME point into a fresh
// temporary folder and the configuration directory is set up inside it.

#include "support/temp_dir.h"

#include <string>

class config_home
{
public:
  config_home();
  ~config_home();
  config_home(const config_home&) = delete;
  config_home& operator=(const config_home&) = delete;

  // The configuration directory chosen (empty if set-up failed).
  const std::string& config_dir() const { return config_dir_; }
  const temp_dir& root() const { return root_; }

private:
  temp_dir root_;
  std::string config_dir_;
  std::string saved_home_;
  std::string saved_xdg_;
  bool had_home_;
  bool had_xdg_;
};
