#include "support/sound_files.h"

#include "support/child_process.h"

#include <sys/stat.h>
#include <unistd.h>

bool sound_tools_available()
{
  return access("/usr/bin/sox", X_OK) == 0;
}

bool make_ogg_tone(const std::string& path, double seconds, int rate, int channels)
{
  std::vector<std::string> command = {"sox", "-n", "-r", std::to_string(rate), "-c", std::to_string(channels),
                                      path, "synth", std::to_string(seconds), "sine", "440"};
  if (channels == 2) {
    command.push_back("sine");
    command.push_back("660");
  }
  child_process::run(command);
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}
