#include "support/config_home.h"

#include "tesk_client_core/config_directory.h"

#include <cstdlib>

config_home::config_home()
{
  const char* home = getenv("HOME");
  const char* xdg = getenv("XDG_CONFIG_HOME");
  had_home_ = home != nullptr;
  had_xdg_ = xdg != nullptr;
  saved_home_ = home ? home : "";
  saved_xdg_ = xdg ? xdg : "";
  setenv("HOME", root_.path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root_.path() + "/config").c_str(), 1);
  tesk_client_forget_config_directory();
  if (tesk_client_set_up_config_directory("Gloamreach"))
    config_dir_ = tesk_client_get_config_directory_path();
}

config_home::~config_home()
{
  tesk_client_forget_config_directory();
  if (had_home_)
    setenv("HOME", saved_home_.c_str(), 1);
  else
    unsetenv("HOME");
  if (had_xdg_)
    setenv("XDG_CONFIG_HOME", saved_xdg_.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}
