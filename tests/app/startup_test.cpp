#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct run_result
{
  int exit_status;
  std::string output;
};

// Runs the built client with a shell-prepared environment and collects its output.
run_result run_client(const std::string& environment)
{
  std::string command = environment + " " RUVANE_BINARY_DIR "/ruvane 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  run_result result{-1, ""};
  if (!pipe)
    return result;
  char chunk[256];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
    result.output.append(chunk, n);
  int status = pclose(pipe);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

TEST(Startup, UnsetHomeEndsWithStatusOneAndTheBootFailureText)
{
  temp_dir dir;
  run_result result = run_client("cd " + dir.path() + " && env -u HOME XDG_CONFIG_HOME=" + dir.path());
  EXPECT_EQ(1, result.exit_status);
  // Before the log has a file, notices go to standard output ahead of the failure line.
  const std::string last_line = "Boot failed, unable to get at system config directory.\n";
  ASSERT_GE(result.output.size(), last_line.size());
  EXPECT_EQ(last_line, result.output.substr(result.output.size() - last_line.size())) << result.output;
}
